#include "astro/Phasen.h"

#include <cmath>

#include "astro/Kern.h"
#include "astro/Rechenfehler.h"
#include "astro/Zeit.h"

namespace kel {

namespace {

constexpr double SYNODISCHER_MONAT = 29.5306;
constexpr double TROPISCHES_JAHR = 365.242199;
// The searches start this much after their argument (0.432 s), so feeding a
// result back finds the following event.
constexpr double VORLAUF = 0.000005;
// A pass that moves the estimate by at most this fraction of a turn ends it.
constexpr double GENAUIGKEIT = 0.000001;
// The mean rates make the searches converge in two to seven passes from any
// start. The bound only guarantees an end for arguments that are no instant
// at all (NaN, which the guard then raises, or absurd angles); the estimate
// reached is returned.
constexpr int HOECHSTENS = 100;

// One correction each way into [-0.5, 0.5], not a loop.
double einrichten(double x) {
    if (x < -0.5) x += 1;
    if (x > 0.5) x -= 1;
    return x;
}

} // namespace

namespace {

double phase(double sonnenlaenge, double mondlaenge, bool winkel) {
    double x = (sonnenlaenge + 360 - mondlaenge) / 360;
    x = x - std::floor(x);
    if (x > 0.5) x -= 1;
    // x is minus the elongation in turns.
    const double c = -2 * x;
    if (winkel) return c;
    return (1 - std::cos(c * PI_KURZ)) / 2 * kern::vorzeichen(-x);
}

} // namespace

double Mondphase(double jd, bool winkel) {
    return geschuetzt("Mondphase", [&] { return phase(kern::sonnenlaenge(jd), kern::mondlaenge(jd), winkel); });
}

double Mondphase_aus_Laengen(double sonnenlaenge, double mondlaenge, bool winkel) {
    return geschuetzt("Mondphase", [&] { return phase(sonnenlaenge, mondlaenge, winkel); });
}

namespace kern {

double naechste_mondphase(double jd, double w) {
    const double t0 = jd + VORLAUF;
    double x = (sonnenlaenge(t0) - mondlaenge(t0) - w) / 360;
    // The difference falls at the mean rate from its present value to w.
    double t = t0 + (x - std::floor(x)) * SYNODISCHER_MONAT;
    for (int pass = 0; pass < HOECHSTENS; ++pass) {
        x = einrichten((sonnenlaenge(t) - mondlaenge(t) - w) / 360);
        t = t + (x - std::trunc(x)) * SYNODISCHER_MONAT;
        if (std::fabs(x) <= GENAUIGKEIT) break;
    }
    return t;
}

} // namespace kern

double naechste_Mondphase(double jd, double w) {
    return geschuetzt("naechste_Mondphase", [&] { return kern::naechste_mondphase(jd, w); });
}

double naechste_Jahreszeit(double jd, double w) {
    return geschuetzt("naechste_Jahreszeit", [&] {
        const double t0 = jd + VORLAUF;
        double x = (w - kern::sonnenlaenge(t0)) / 360;
        double t = t0 + (x - std::floor(x)) * TROPISCHES_JAHR;
        for (int pass = 0; pass < HOECHSTENS; ++pass) {
            x = einrichten((w - kern::sonnenlaenge(t)) / 360);
            t = t + (x - std::trunc(x)) * TROPISCHES_JAHR;
            if (std::fabs(x) <= GENAUIGKEIT) break;
        }
        return t;
    });
}

} // namespace kel
