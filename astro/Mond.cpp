#include "astro/Mond.h"

#include <cmath>

#include "astro/Kern.h"
#include "astro/Rechenfehler.h"
#include "astro/Zeit.h"

namespace kel {

namespace {

using kern::cg;
using kern::sg;

// Fundamental arguments in degrees, not reduced. Their constants differ in the
// last digits from the sun's own series, and the sun's anomaly here has no
// long-period terms: the moon series were fitted with these values.
struct Argumente {
    double T, Lm, N, O, Ls, M, D, F;
    explicit Argumente(double jd)
        : T(T1900(jd)),
          Lm(270.434164 + 481267.883142 * T - 0.001133 * T * T),
          N(296.104608 + 477198.849108 * T + 0.009192 * T * T),
          O(259.183275 - 1934.142008 * T + 0.002078 * T * T),
          Ls(279.696678 + 36000.768925 * T + 0.000303 * T * T),
          M(358.475833 + 35999.04975 * T - 0.00015 * T * T),
          D(Lm - Ls),
          F(Lm - O) {}
};

// Sum of the longitude terms, arcseconds.
double laengenterme(const Argumente& a) {
    const double N = a.N, D = a.D, M = a.M, F = a.F;
    const auto& k = kern::MONDLAENGE_TERME;
    return k[0] * sg(N) + k[1] * sg(2 * N) + k[2] * sg(3 * N) + k[3] * sg(D) + k[4] * sg(2 * D) + k[5] * sg(M) +
           k[6] * sg(2 * F) + k[7] * sg(2 * D - 2 * N) + k[8] * sg(2 * D - N) + k[9] * sg(2 * D + N) +
           k[10] * sg(2 * D - M) + k[11] * sg(2 * D - N - M) + k[12] * sg(M + N) + k[13] * sg(N - M);
}

} // namespace

namespace kern {

double mondlaenge(double jd) {
    const Argumente a(jd);
    double x = (laengenterme(a) / 3600 + a.Lm) / 360;
    x = x - std::floor(x);
    if (x > 0.5) x -= 1;
    return 360 * x;
}

double mondbreite(double jd) {
    const Argumente a(jd);
    const double N = a.N, M = a.M, F = a.F;
    // The true longitude stays unreduced, so the latitude is continuous where
    // the reduced longitude wraps.
    const double l = a.Lm + laengenterme(a) / 3600;
    const auto& u = BREITENARGUMENT_TERME;
    const double U = (l - a.O) + (u[0] / 3600) * sg(2 * F) + (u[1] / 3600) * sg(M);
    const double h = 2 * a.Ls - a.Lm - a.O; // F - 2D
    const auto& k = MONDBREITE_TERME;
    const double B = MONDBREITE_HAUPTTERM * sg(U) + k[0] * sg(h) + k[1] * sg(h + N) + k[2] * sg(h - N) +
                     k[3] * sg(h + M) + k[4] * sg(h - M) + k[5] * sg(F - 2 * N) + k[6] * sg(F - N);
    return B / 3600;
}

double mondbreitenargument(double jd) { return Argumente(jd).F; }

double mondparallaxe(double jd) {
    const double T = T1900(jd);
    const double Lm = 270.434164 + 481267.883142 * T - 0.001133 * T * T;
    const double N = 296.104608 + 477198.849108 * T + 0.009192 * T * T;
    const double Ls = 279.696678 + 36000.768925 * T + 0.000303 * T * T;
    const double D2 = 2 * (Lm - Ls);
    return 3423.0 / 3600 + (187.0 / 3600) * cg(N) + (10.0 / 3600) * cg(2 * N) + (34.0 / 3600) * cg(D2 - N) +
           (28.0 / 3600) * cg(D2) + (3.0 / 3600) * cg(D2 + N);
}

} // namespace kern

double Mondlaenge(double jd) {
    return geschuetzt("Mondlaenge", [&] { return kern::mondlaenge(jd); });
}

double Mondbreite(double jd) {
    return geschuetzt("Mondbreite", [&] { return kern::mondbreite(jd); });
}

double Mondparallaxe(double jd) {
    return geschuetzt("Mondparallaxe", [&] { return kern::mondparallaxe(jd); });
}

double Mondabstand(double jd) {
    // 6378.14 km: the earth's equatorial radius.
    return geschuetzt("Mondabstand", [&] { return 6378.14 / kern::sg(kern::mondparallaxe(jd)); });
}

} // namespace kel
