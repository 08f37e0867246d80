#include "timememory/Zeitschritt.h"

#include <algorithm>
#include <cmath>

#include "text/Ganzzahl.h"
#include "calendar/Zeitpunkt.h"

namespace kel {

namespace {

constexpr double MS_PRO_TAG = 86400000.0;
// Beyond about ±1e9 days the whole day number no longer fits the date
// arithmetic's integers; stored instants never come near it.
constexpr double JD_RECHENGRENZE = 1e9;
// A tenth of a millisecond, as in the clock's time fields.
constexpr double SPIELRAUM = 1e-4 / 86400;

} // namespace

std::optional<double> Zeitschritt(double jd, int art, bool hoch, bool gregorianisch) {
    if (art < SCHRITT_SEKUNDE || art > SCHRITT_MONDMONAT) return std::nullopt;
    if (!std::isfinite(jd) || std::fabs(jd) > JD_RECHENGRENZE) return std::nullopt;

    const Datum d = Datum_aus_JD(jd, gregorianisch);
    const int richtung = hoch ? 1 : -1;
    int dy = 0, dm = 0;
    double f = d.bruchteil;
    if (art <= SCHRITT_JAHR) {
        // 1/86400 has no exact double: adding it to the fraction as it is
        // lets the error pile up until the shown second slips. Whole
        // milliseconds do not drift.
        static constexpr long long SCHRITT_MS[] = {1000, 60000, 3600000, 86400000, 0, 0};
        long long ms = Ganzzahl<long long>(std::round(f * MS_PRO_TAG), 0) + richtung * SCHRITT_MS[art];
        f = static_cast<double>(ms) / MS_PRO_TAG;
        if (art == SCHRITT_MONAT) dm = richtung;
        if (art == SCHRITT_JAHR) dy = richtung;
    } else if (art == SCHRITT_STERNTAG) {
        f += richtung * (365.242199 / 366.242199);
    } else {
        f += richtung * 29.53059;
    }
    const double neu = JD_aus_Datum(d.jahr + dy, d.monat + dm, d.tag, f, gregorianisch);
    if (!std::isfinite(neu)) return std::nullopt;
    return JD_begrenzen(neu);
}

Zeitfelder Zeitfelder_aus_JD(double jd, bool gregorianisch) {
    Zeitfelder z;
    if (!std::isfinite(jd) || std::fabs(jd) > JD_RECHENGRENZE) return z;
    z.datum = Datum_aus_JD(jd + SPIELRAUM, gregorianisch);
    const int sekunden = std::clamp(Ganzzahl<int>(std::floor(z.datum.bruchteil * 86400), 0), 0, 86399);
    z.stunde = sekunden / 3600;
    z.minute = sekunden / 60 % 60;
    z.sekunde = sekunden % 60;
    return z;
}

} // namespace kel
