#pragma once
// Internal to the astronomy module: the unprotected series and the plain
// degree sine and cosine they are built from.
//
// The public procedures each run through `geschuetzt`, which saves, clears and
// tests the floating-point flags. Doing that for every one of the forty sines
// of a series, or for every pass of a search, would cost more than the
// arithmetic itself, so the series and the searches call these kernels and the
// public procedure guards the whole computation once. The values are the same
// bit for bit: `sg`/`cg` are exactly `SinGrad`/`CosGrad` without the guard.
#include <array>
#include <cmath>

#include "astro/Zeit.h"

namespace kel::kern {

inline double sg(double x) { return std::sin(x * GRAD); }
inline double cg(double x) { return std::cos(x * GRAD); }

// Arcsine in degrees through the arctangent, exactly +-90 once rounding
// pushes the argument to or past 1 in size.
inline double arcsin_grad(double x) {
    if (std::fabs(x) >= 1) return x > 0 ? 90.0 : -90.0;
    return std::atan(x / std::sqrt(1 - x * x)) / GRAD;
}

// Sign as -1, 0 or +1.
inline double vorzeichen(double x) { return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0); }

double sonnenlaenge(double jd);
double sonnenbreite(double jd);
double sonnenabstand(double jd);

double mondlaenge(double jd);
double mondbreite(double jd);
double mondparallaxe(double jd);
// The mean argument of latitude F of the latitude series, degrees, unreduced.
double mondbreitenargument(double jd);

// The amplitudes of the moon series, arcseconds, in the order the series add
// them: the longitude terms, the two terms that take the latitude's argument
// U from the true longitude, and the latitude's main term with the rest. The
// eclipse search bounds the latitude from these very numbers.
inline constexpr std::array<double, 14> MONDLAENGE_TERME{22640, 769,  36,  -125, 2370, -668, -412,
                                                        212,   4586, 192, 165,  206,  -110, 148};
inline constexpr std::array<double, 2> BREITENARGUMENT_TERME{412, 541};
inline constexpr double MONDBREITE_HAUPTTERM = 18520;
inline constexpr std::array<double, 7> MONDBREITE_TERME{-526, 44, -31, -23, 11, -25, 21};

// The sum of the amplitudes' sizes: the most their terms can add up to.
template <std::size_t N>
constexpr double betragssumme(const std::array<double, N>& terme) {
    double summe = 0;
    for (double t : terme) summe += t < 0 ? -t : t;
    return summe;
}

double deklination(double l, double b, double e);
double rektaszension(double l, double b, double e, double d);

double naechste_mondphase(double jd, double w);

} // namespace kel::kern
