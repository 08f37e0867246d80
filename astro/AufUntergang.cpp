#include "astro/AufUntergang.h"

#include <cmath>

#include "text/Ganzzahl.h"
#include "text/Muster.h"
#include "astro/Kern.h"
#include "astro/Rechenfehler.h"
#include "astro/Transformation.h"
#include "astro/Zeit.h"

namespace kel {

namespace {

using kern::cg;
using kern::sg;

enum class Antwort { Zeit, Immer, Nie, Nicht, Was };

// The iteration usually settles in two to five passes. Within a few degrees of
// a pole, where the half-arc swings wildly with the moon's declination, it can
// leap about the day for hundreds or (very rarely) some ten thousand passes
// before it settles. The bound keeps such a call from running on for ever;
// it lies far above every count seen, so settled results are unchanged.
constexpr int HOECHSTENS = 100000;

} // namespace

Tagesereignis Auf_Untergang_Ereignis(std::string_view ereignis, std::string_view koerper, double laenge,
                                     double breite, double jd0, double h0, double zone) {
    const bool sonne = koerper == "Sonne";
    if (!sonne && koerper != "Mond") return {"wer ?", {}};
    const bool auf = ereignis == "auf";
    const bool unter = ereignis == "unter";
    const bool meridian = ereignis == "Meridian";

    Antwort antwort = Antwort::Zeit;
    const double tag = geschuetzt("Auf_Untergang", [&] {
        // The obliquity of the day, fixed for the call.
        const double e = Schiefe_kubisch(jd0);

        double t = 0.5; // day fraction of the estimate, starting at local noon
        bool unten_frei = true, oben_frei = true; // one wrap over each end of the day
        double H0 = 0;  // half-arc in turns
        double beste = t, kleinste = 1.0; // estimate with the smallest correction so far
        for (int pass = 0; pass < HOECHSTENS; ++pass) {
            const double J = t + jd0 - zone;
            const double b = sonne ? kern::sonnenbreite(J) : kern::mondbreite(J);
            const double l = sonne ? kern::sonnenlaenge(J) : kern::mondlaenge(J);
            const double d = kern::deklination(l, b, e);
            const double a = kern::rektaszension(l, b, e, d) / 360;

            if (!meridian) {
                const double k = (sg(h0) - sg(breite) * sg(d)) / (cg(breite) * cg(d));
                if (std::fabs(k) > 1) {
                    // k < -1: above h0 all day; k > 1: below h0 all day.
                    if (auf) antwort = k < -1 ? Antwort::Immer : Antwort::Nie;
                    else if (unter) antwort = k < -1 ? Antwort::Nie : Antwort::Immer;
                    else antwort = Antwort::Immer;
                    return 0.0;
                }
                // The arccosine through the arctangent; at k = +-1 exactly the
                // quotient would divide by zero, so the ends are taken as they are.
                if (k == 1) H0 = 0;
                else if (k == -1) H0 = 0.5;
                else H0 = (std::atan(-k / std::sqrt(1 - k * k)) / GRAD + 90) / 360;
            }

            const double s = Ortssternzeit(J, laenge);
            double v;
            if (auf) v = -H0 - s;
            else if (unter) v = H0 - s;
            else if (meridian) v = -s;
            else {
                antwort = Antwort::Was;
                return 0.0;
            }

            // A fraction of a sidereal turn, added to the day fraction as it
            // is: the passes absorb the difference of the rates.
            const double D = v + a;
            const double c = D - std::floor(D + 0.5);
            if (std::isnan(c)) return c; // a NaN argument: raised by the guard
            t = t + c;

            if (t < 0 && unten_frei) {
                t += 1;
                unten_frei = false;
            }
            if (t < 0) {
                antwort = Antwort::Nicht;
                return 0.0;
            }
            if (t > 1 && oben_frei) {
                t -= 1;
                oben_frei = false;
            }
            if (t > 1) {
                antwort = Antwort::Nicht;
                return 0.0;
            }
            if (std::fabs(c) <= 0.00001) return (jd0 - std::floor(jd0)) + t + 0.5;
            if (std::fabs(c) < kleinste) {
                kleinste = std::fabs(c);
                beste = t;
            }
        }
        // Not settled: the best estimate met.
        return (jd0 - std::floor(jd0)) + beste + 0.5;
    });

    switch (antwort) {
    case Antwort::Immer: return {"immer", {}};
    case Antwort::Nie: return {"nie", {}};
    case Antwort::Nicht: return {"nicht", {}};
    case Antwort::Was: return {"was ?", {}};
    case Antwort::Zeit: break;
    }
    // The second of the day as the time text rounds it: the text is written
    // from this number, so the two cannot disagree.
    const double bruch = tag - std::floor(tag);
    long long sekunde = Ganzzahl<long long>(std::round(bruch * 86400.0), 0);
    if (sekunde >= 86400) sekunde -= 86400;
    static const Gebietsschema schema = Gebietsschema::deutsch();
    return {Format_Datum(static_cast<double>(sekunde) / 86400.0, "hh:mm:ss", schema), sekunde};
}

std::string Auf_Untergang(std::string_view ereignis, std::string_view koerper, double laenge, double breite,
                          double jd0, double h0, double zone) {
    return Auf_Untergang_Ereignis(ereignis, koerper, laenge, breite, jd0, h0, zone).text;
}

} // namespace kel
