/*
 * Rotates ecliptic coordinates into equatorial ones, and turns equatorial coordinates into
 * elevation and azimuth for a place and instant. Declination and right ascension have unguarded
 * kern versions wrapped by geschuetzt, while Hoehe and Azimut run their bodies inside the guard
 * directly. Deklination must come before Rektaszension and Hoehe before Azimut, since each second
 * call takes the first one's result.
 */
#include "astro/Transformation.h"

#include <cmath>

#include "astro/Kern.h"
#include "astro/Rechenfehler.h"
#include "astro/Zeit.h"

namespace kel {

using kern::arcsin_grad;
using kern::cg;
using kern::sg;

namespace kern {

double deklination(double l, double b, double e) {
    return arcsin_grad(sg(e) * cg(b) * sg(l) + cg(e) * sg(b));
}

double rektaszension(double l, double b, double e, double d) {
    double r = arcsin_grad((cg(e) * cg(b) * sg(l) - sg(e) * sg(b)) / cg(d));
    // The quadrant comes from the longitude alone, brought into [-180, 180]
    // with at most one correction each way.
    double q = l;
    if (q < -180) q += 360;
    if (q > 180) q -= 360;
    // Outside the central half-turn the angle is mirrored: with l = -130 and an arcsine of -52, r
    // becomes 232 and the loop below brings it to -128.
    if (q < -90 || q > 90) r = 180 - r;
    while (r < -180) r += 360;
    while (r > 180) r -= 360;
    return r;
}

} // namespace kern

double Deklination(double l, double b, double e) {
    return geschuetzt("Deklination", [&] { return kern::deklination(l, b, e); });
}

double Rektaszension(double l, double b, double e, double d) {
    return geschuetzt("Rektaszension", [&] { return kern::rektaszension(l, b, e, d); });
}

double Hoehe(double jd, double laenge, double p, double d, double a) {
    return geschuetzt("Hoehe", [&] {
        // Hour angle in degrees, deliberately not reduced.
        const double H = 360 * Ortssternzeit(jd, laenge) - a;
        return arcsin_grad(sg(p) * sg(d) + cg(p) * cg(d) * cg(H));
    });
}

double Azimut(double jd, double laenge, double p, double h, double d, double a) {
    return geschuetzt("Azimut", [&] {
        const double H = 360 * Ortssternzeit(jd, laenge) - a;
        const double s = sg(H) * cg(d) / cg(h);
        const double c = (sg(p) * cg(H) * cg(d) - cg(p) * sg(d)) / cg(h);
        double A0;
        // The clamps keep the square root and the division defined for |c| ≥ 1; otherwise
        // atan(-c/√(1-c²)) + π/2 equals arccos c, so c = 0 gives 90 degrees.
        if (c >= 1) A0 = 0;
        else if (c <= -1) A0 = 180;
        else A0 = (std::atan(-c / std::sqrt(1 - c * c)) + PI_KURZ / 2) / GRAD;
        return A0 * kern::vorzeichen(s);
    });
}

} // namespace kel
