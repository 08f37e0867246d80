/*
 * Evaluates the sun's geocentric longitude, latitude and distance for a Julian day from truncated
 * trigonometric series. Helpers in the anonymous namespace turn T, the Julian centuries from
 * T1900, into fundamental arguments in degrees. The kern functions combine those arguments with no
 * fault check, and Sonnenlaenge, Sonnenbreite and Sonnenabstand run them through geschuetzt, so a
 * floating-point fault or a non-finite result raises Rechenfehler. Each kern function rebuilds its
 * own arguments from jd, so they share no state and may be called in any order.
 */
#include "astro/Sonne.h"

#include <cmath>

#include "astro/Kern.h"
#include "astro/Rechenfehler.h"
#include "astro/Zeit.h"

namespace kel {

namespace {

using kern::cg;
using kern::sg;

// Fundamental arguments in degrees, counted from 1900 January 0.5 and never
// reduced to one turn; the sines take them as they are.

// Long-period terms, degrees.
double lang(double T) {
    // Three terms in arcseconds, divided by 3600 into degrees; the sum is added both to the mean
    // anomaly and to the mean longitude.
    return ((1.882 - 0.016 * T) * sg(57.24 + 150.27 * T) + 6.4 * sg(231.19 + 20.2 * T) +
            0.266 * sg(31.8 + 119 * T)) / 3600;
}

// P is lang(T), and all three kern functions pass it, so they see the same anomaly for the same
// instant.
double anomalie(double T, double P) { return 358.4758333 + 35999.04975 * T - 0.00015 * T * T + P; }
double venus(double T) { return 212.45 + 58517.493 * T; }
double mars(double T) { return 319.58 + 19139.977 * T; }
// The extra term is 1300 arcseconds in degrees; writing 1300.0 keeps the division from being an
// integer one that would give 0.
double jupiter(double T) { return 225.28 + 3034.583 * T + (1300.0 / 3600) * sg(133.775 + 39.804 * T); }
double saturn(double T) { return 175.6 + 1221.794 * T; }
double elongation(double T) { return 350.737486 + 445267.114217 * T; }
double mondanomalie(double T) { return 296.104608 + 477198.849108 * T; }
double breitenargument(double T) { return 11.250889 + 483202.02515 * T; }

} // namespace

namespace kern {

double sonnenlaenge(double jd) {
    const double T = T1900(jd);
    const double P = lang(T);
    const double M = anomalie(T, P);
    const double V = venus(T);
    const double A = mars(T);
    const double J = jupiter(T);
    const double D = elongation(T);

    // Mean longitude in degrees, including a small arcsecond term converted by / 3600 and the
    // long-period P.
    const double L = 279.6966778 + 36000.768925 * T + 0.0003025 * T * T + (0.202 / 3600) * sg(315.6 + 893.3 * T) + P;
    // The third coefficient grows with T; it is not a constant.
    const double C = (1.919460278 - 0.004788888 * T) * sg(M) + (0.020093889 - 0.000100278 * T) * sg(2 * M) +
                     0.000292778 * T * sg(3 * M);

    // Perturbations, arcseconds.
    const double venus_ = 4.838 * cg(V + 299.102 - M) + 5.526 * cg(2 * V + 148.313 - 2 * M) +
                          2.497 * cg(2 * V + 315.943 - 3 * M) + 1.559 * cg(3 * V + 345.253 - 4 * M) +
                          1.024 * cg(3 * V + 318.15 - 5 * M);
    const double mars_ = 2.043 * cg(343.888 - 2 * A + 2 * M) + 1.77 * cg(200.402 - 2 * A + M);
    const double jupiter_ = 7.208 * cg(179.532 - J + M) + 2.6 * cg(263.217 - J) + 2.731 * cg(87.145 - 2 * J + 2 * M);
    const double mond_ = 6.454 * sg(D);

    // The arcsecond perturbations become degrees and the total becomes turns. Keeping the fraction
    // and subtracting one above 0.5 gives (-0.5, 0.5] turns, that is (-180, 180] degrees: a total
    // of 370.5 becomes 10.5, 200 becomes -160, and exactly 180 stays 180.
    double x = ((mars_ + venus_ + jupiter_ + mond_) / 3600 + C + L) / 360;
    x = x - std::floor(x);
    if (x > 0.5) x -= 1;
    return 360 * x;
}

// Three arcsecond terms divided by 3600, left unreduced because the result is a latitude of well
// under a degree.
double sonnenbreite(double jd) {
    const double T = T1900(jd);
    const double M = anomalie(T, lang(T));
    const double V = venus(T);
    const double J = jupiter(T);
    const double F = breitenargument(T);
    return (-0.166 * cg(265.5 - 2 * J + M) - 0.21 * cg(3 * V + 151.8 - 4 * M) + 0.576 * sg(F)) / 3600;
}

double sonnenabstand(double jd) {
    const double T = T1900(jd);
    const double M = anomalie(T, lang(T));
    const double V = venus(T);
    const double A = mars(T);
    const double J = jupiter(T);
    const double S = saturn(T);
    const double D = elongation(T);
    const double N = mondanomalie(T);

    // Decimal logarithm of the unperturbed distance.
    const double g = 0.00003057 - 0.00000015 * T + (-0.00727412 + 0.00001814 * T) * cg(M) +
                     (-0.00009138 + 0.00000046 * T) * cg(2 * M) - 0.00000145 * cg(3 * M);

    // Perturbations of the logarithm, units of 1e-9.
    const double venus_ = (2359 * cg(V + 209.08 - M) + 160 * cg(2 * V + 58.4 - M) + 6842 * cg(2 * V + 58.318 - 2 * M) +
                           869 * cg(2 * V + 226.7 - 3 * M) + 1045 * cg(3 * V + 87.57 - 3 * M) +
                           1497 * cg(3 * V + 255.25 - 4 * M) + 194 * cg(3 * V + 49.5 - 5 * M) +
                           376 * cg(4 * V + 116.28 - 4 * M) + 196 * cg(4 * V + 105.2 - 5 * M) +
                           163 * cg(5 * V + 145.4 - 5 * M) + 141 * cg(5 * V + 105.4 - 7 * M)) / 1e9;
    const double mars_ = (150 * cg(127.7 - A + M) + 2057 * cg(253.828 - 2 * A + 2 * M) + 151 * cg(295 - 2 * A + M) +
                          168 * cg(203.5 - 3 * A + 3 * M) + 215 * cg(249 - 3 * A + 2 * M) +
                          478 * cg(15.17 - 4 * A + 3 * M) + 105 * cg(65.9 - 4 * A + 2 * M) +
                          107 * cg(324.6 - 5 * A + 4 * M) + 139 * cg(137.3 - 6 * A + 4 * M)) / 1e9;
    const double jupiter_ = (208 * cg(112 - J + 2 * M) + 7067 * cg(89.545 - J + M) + 244 * cg(338.6 - J) +
                             103 * cg(350.5 - 2 * J + 3 * M) + 4026 * cg(357.108 - 2 * J + 2 * M) +
                             1459 * cg(19.467 - 2 * J + M) + 281 * cg(81.2 - 3 * J + 3 * M) +
                             803 * cg(352.56 - 3 * J + 2 * M) + 174 * cg(8.6 - 3 * J + M) +
                             113 * cg(347.7 - 4 * J + 2 * M)) / 1e9;
    const double saturn_ = (429 * cg(10.6 - S + M) + 162 * cg(200.6 - 2 * S + 2 * M) + 112 * cg(203.1 - 2 * S + M)) / 1e9;
    const double mond_ = (13360 * cg(D) + 370 * cg(D + N) - 1330 * cg(D - N) - 140 * cg(M + D) + 360 * cg(D - M)) / 1e9;

    // The perturbations are added to the logarithm g, so they scale the distance by factors; g
    // alone at -0.00727 would give 10^-0.00727 ≈ 0.9834.
    return std::pow(10.0, g + venus_ + mars_ + jupiter_ + saturn_ + mond_);
}

} // namespace kern

// The guarded entry points; kern::sonnenlaenge and its siblings stay callable without the guard.
double Sonnenlaenge(double jd) {
    return geschuetzt("Sonnenlaenge", [&] { return kern::sonnenlaenge(jd); });
}

double Sonnenbreite(double jd) {
    return geschuetzt("Sonnenbreite", [&] { return kern::sonnenbreite(jd); });
}

double Sonnenabstand(double jd) {
    return geschuetzt("Sonnenabstand", [&] { return kern::sonnenabstand(jd); });
}

} // namespace kel
