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

} // namespace

// The latitude series (kern::mondbreite) is 18520'' sin U plus seven terms of
// at most 681'' together. U is the mean argument of latitude F plus the
// longitude terms (at most 32639'') and two more (412'' and 541''): at most
// 9.34 degrees from F. So where F lies more than 9.34 degrees plus the
// arcsine of (limit + 681'' + 1'') / 18520'' from the nearest node, the
// computed latitude is beyond the limit by more than an arcsecond, far more
// than any rounding of the series. Returns that distance in degrees.
double Knotenabstand_sicher(double grenze) {
    constexpr double AMPLITUDE = kern::MONDBREITE_HAUPTTERM;                 // ''
    constexpr double REST = kern::betragssumme(kern::MONDBREITE_TERME);         // ''
    constexpr double ABWEICHUNG =                                               // degrees
        (kern::betragssumme(kern::MONDLAENGE_TERME) + kern::betragssumme(kern::BREITENARGUMENT_TERME)) / 3600;
    static_assert(AMPLITUDE == 18520 && REST == 681 && ABWEICHUNG == (32639.0 + 412 + 541) / 3600,
                  "the comment above states the bound's numbers");
    const double s = (grenze * 3600 + REST + 1) / AMPLITUDE;
    // A limit the series never exceeds leaves no syzygy certainly beyond it.
    if (!(s < 1)) return 1000;
    return ABWEICHUNG + kern::arcsin_grad(s);
}

// Whether the latitude at `t` lies certainly beyond the limit whose
// distance Knotenabstand_sicher gave: F farther than `abstand` from a node. Instants far beyond any calendar (or no number) are never skipped:
// there F is too coarse a double for the bound.
bool Breite_sicher_jenseits(double t, double abstand) {
    const double F = kern::mondbreitenargument(t);
    if (!(std::fabs(F) < 1e9)) return false;
    return std::fabs(F - 180 * std::round(F / 180)) > abstand;
}

namespace {

// From full moon to full moon (or new to new) until the latitude passes.
double suchen(double jd, double phase, double grenze) {
    const double abstand = Knotenabstand_sicher(grenze);
    double t = jd;
    for (int lunation = 0; lunation < HOECHSTENS && !std::isnan(t); ++lunation) {
        t = kern::naechste_mondphase(t, phase);
        // Two syzygies in three lie far from a node; the series is needed only near one.
        if (Breite_sicher_jenseits(t, abstand)) continue;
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
