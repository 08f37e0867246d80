#pragma once
// The one way from a floating-point value to a whole number in this program.
//
// C++ leaves the conversion undefined for a value that is not finite or whose
// whole part lies outside the target type: NaN from a damaged file, a window
// position of 1e39 or an instant beyond the calendar would otherwise end in
// whatever the machine makes of it. Every such conversion goes through here
// and gets the caller's fallback instead.
//
// The whole part is taken by truncation toward zero, as a cast does; a caller
// that wants floor, nearest or half-to-even rounds first (std::floor,
// std::round, std::nearbyint) and hands the rounded value in.
#include <cmath>
#include <concepts>
#include <limits>
#include <optional>

namespace kel {

// The whole part of `x` as T, or no value when x is not finite or its whole
// part does not fit T.
template <std::integral T, std::floating_point F>
std::optional<T> Ganzzahl(F x) {
    // 2^digits is the first value above T's range and, as a power of two,
    // exact in a double; for a signed T its negative is T's minimum.
    constexpr double grenze = static_cast<double>(std::numeric_limits<T>::max() / 2 + 1) * 2.0;
    constexpr double unten = std::numeric_limits<T>::is_signed ? -grenze : 0.0;
    const double ganz = std::trunc(static_cast<double>(x));
    if (!(ganz >= unten && ganz < grenze)) return std::nullopt; // NaN fails both
    return static_cast<T>(ganz);
}

// The same with the caller's fallback for a value that has no such whole part.
template <std::integral T, std::floating_point F>
T Ganzzahl(F x, T ersatz) {
    return Ganzzahl<T>(x).value_or(ersatz);
}

} // namespace kel
