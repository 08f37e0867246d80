#include "calendar/Kalender.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "text/Ganzzahl.h"

namespace kel {

namespace {

// Dates are computed for instants within JD_DATUMSGRENZE days of JD 0; one
// beyond is taken at the bound, and one that is not a number as JD 0.
double im_Datumsbereich(double jd) {
    if (std::isnan(jd)) return 0;
    return std::clamp(jd, -JD_DATUMSGRENZE, JD_DATUMSGRENZE);
}

} // namespace

double JD_aus_Datum(std::int32_t jahr, int monat, int tag, double bruchteil, bool gregorianisch) {
    double y = jahr;
    double m = monat;
    if (m <= 2) {
        y -= 1;
        m += 12;
    }
    const double b = gregorianisch ? std::floor(y / 400) - std::floor(y / 100) : -2.0;
    // Added in this order: floor(365.25 Y) + floor(30.6001 (M+1)) + B + 1720996.5 + D + F.
    double jd = std::floor(365.25 * y);
    jd += std::floor(30.6001 * (m + 1));
    jd += b;
    jd += 1720996.5;
    jd += tag;
    jd += bruchteil;
    return jd;
}

Datum Datum_aus_JD(double jd, bool gregorianisch) {
    jd = im_Datumsbereich(jd);
    Datum d;
    const double z = std::floor(jd + 0.5);
    // Within the bound every whole number below fits; the fallbacks only
    // keep the fields in their ranges.
    const std::int64_t zi = Ganzzahl<std::int64_t>(z, 0);
    d.wochentag = static_cast<int>(((zi + 1) % 7 + 7) % 7 + 1);
    d.bruchteil = jd - z + 0.5;
    double a;
    if (gregorianisch) {
        const double alpha = std::floor((z - 1867216.25) / 36524.25);
        a = z + alpha - std::floor(alpha / 4) + 1525;
    } else {
        a = z + 1524;
    }
    const double c = std::floor((a - 122.1) / 365.25);
    const double dd = std::floor(365.25 * c);
    const double e = std::floor((a - dd) / 30.6001);
    d.tag = Ganzzahl<int>((a - dd) - std::floor(30.6001 * e), 1);
    d.monat = Ganzzahl<int>(e - 1 - 12 * std::floor(e / 14), 1);
    d.jahr = Ganzzahl<int>(c - 4715 - std::floor((d.monat + 7) / 10.0), 0);
    return d;
}

int Wochentag(double jd) {
    const std::int64_t z = Ganzzahl<std::int64_t>(std::floor(im_Datumsbereich(jd) + 1.5), 0);
    return static_cast<int>((z % 7 + 7) % 7 + 1);
}

bool Kalender_setzen(double jd, unsigned char art, bool bisher) {
    switch (art) {
    case KALENDER_AUTOMATISCH: return jd >= JD_KALENDERREFORM;
    case KALENDER_GREGORIANISCH: return true;
    case KALENDER_JULIANISCH: return false;
    default: return bisher;
    }
}

} // namespace kel
