#include "astro/Finsternis.h"

#include <cmath>

#include "astro/Kern.h"
#include "astro/Rechenfehler.h"

namespace kel {

namespace {

// Eclipse seasons recur about every 173 days and nearly every one holds a
// full and a new moon within the limits; over the whole range of instants a
// search passes at most eight lunations. The bound only ends a search whose start is no instant at
// all (NaN), which the guard then raises.
constexpr int HOECHSTENS = 100;

// From full moon to full moon (or new to new) until the latitude passes.
double suchen(double jd, double phase, double grenze) {
    double t = jd;
    for (int lunation = 0; lunation < HOECHSTENS && !std::isnan(t); ++lunation) {
        t = kern::naechste_mondphase(t, phase);
        if (std::fabs(kern::mondbreite(t)) <= grenze) break;
    }
    return t;
}

} // namespace

double naechste_Mondfinsternis(double jd) {
    return geschuetzt("naechste_Mondfinsternis", [&] { return suchen(jd, 180, 24.0 / 60 + 1); });
}

double naechste_Sonnenfinsternis(double jd) {
    return geschuetzt("naechste_Sonnenfinsternis", [&] { return suchen(jd, 0, 34.0 / 60 + 1); });
}

} // namespace kel
