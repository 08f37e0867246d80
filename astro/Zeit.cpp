/*
 * Degree sine and cosine plus the sidereal-time and equation-of-time procedures, each run through
 * geschuetzt so that a fault becomes Rechenfehler. Zeitgleichung builds on Sternzeit_Greenwich.
 */
#include "astro/Zeit.h"

#include <cmath>

#include "astro/Rechenfehler.h"

namespace kel {

double SinGrad(double x) {
    return geschuetzt("SinGrad", [&] { return std::sin(x * GRAD); });
}

double CosGrad(double x) {
    return geschuetzt("CosGrad", [&] { return std::cos(x * GRAD); });
}

double Sternzeit_Greenwich(double jd) {
    return geschuetzt("Sternzeit_Greenwich", [&] {
        const double t = T2000(jd);
        const double s = 0.093104 * t * t + (8640184.812866 * t + 24110.54841) - 0.0000062 * t * t * t;
        const double x = s / 24 / 3600;
        return x - std::floor(x);
    });
}

double Ortssternzeit(double jd, double laenge) {
    return geschuetzt("Ortssternzeit", [&] {
        const double d = std::floor(jd - 2445700.5);
        const double u = (jd - 2445700.5 - d) * 24;
        const double g = 0.0657098242 * d + 6.656306 + 1.0027379093 * u;
        const double x = g / 24 - laenge / 360;
        return x - std::floor(x);
    });
}

double Zeitgleichung(double jd, double rektaszension) {
    return geschuetzt("Zeitgleichung", [&] {
        // The angle is folded by half turns, not full ones: a GMST angle of 100 and RA 50 give e =
        // -130, then 50, so 50/360 ≈ 0.139 days.
        double e = 360 * Sternzeit_Greenwich(jd) - rektaszension - 180;
        while (e < -90) e += 180;
        while (e > 90) e -= 180;
        return e / 360;
    });
}

} // namespace kel
