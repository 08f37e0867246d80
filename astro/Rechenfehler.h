#pragma once
// One mechanism for the whole astronomy module: a floating-point fault
// (division by zero, invalid operation, overflow) inside a computation is
// raised to the caller as a `Rechenfehler`, never handed back as an infinite
// or undefined value.
//
// Usage: every public procedure runs its body through `geschuetzt`:
//     double Mondlaenge(double jd) { return geschuetzt("Mondlaenge", [&] { ... }); }
// The fault flags of an enclosing computation are saved and restored, so
// nested protected calls neither lose nor invent faults of their caller.
#include <cfenv>
#include <cmath>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace kel {

class Rechenfehler : public std::runtime_error {
public:
    explicit Rechenfehler(const std::string& wo)
        : std::runtime_error("Rechenfehler in " + wo) {}
};

inline constexpr int RECHENFEHLER_FLAGS = FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW;

namespace detail {
inline bool endlich(double x) { return std::isfinite(x); }
inline bool endlich(float x) { return std::isfinite(x); }
template <class T> bool endlich(const T&) { return true; }
} // namespace detail

template <class F>
auto geschuetzt(const char* wo, F&& f) -> decltype(f()) {
    // The usual path only tests the flags twice; saving, clearing and
    // restoring is left to the rare case that a caller's flags are set.
    const int vorher = std::fetestexcept(RECHENFEHLER_FLAGS);
    std::fexcept_t gespeichert{};
    if (vorher) {
        std::fegetexceptflag(&gespeichert, RECHENFEHLER_FLAGS);
        std::feclearexcept(RECHENFEHLER_FLAGS);
    }
    auto ergebnis = f();
    const bool fehler = std::fetestexcept(RECHENFEHLER_FLAGS) != 0;
    if (vorher) std::fesetexceptflag(&gespeichert, RECHENFEHLER_FLAGS);
    else if (fehler) std::feclearexcept(RECHENFEHLER_FLAGS);
    // A quiet NaN handed in as an argument raises no flag; it is a fault all the same.
    if (fehler || !detail::endlich(ergebnis)) throw Rechenfehler(wo);
    return ergebnis;
}

} // namespace kel
