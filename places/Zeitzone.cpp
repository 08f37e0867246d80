#include "places/Zeitzone.h"

#include <cmath>

#include "text/Ganzzahl.h"
#include "calendar/Kalender.h"

namespace kel {

Zeitzonendaten UTC_Zone() {
    Zeitzonendaten z;
    z.Winterzeitname = "UTC";
    return z;
}

double Umschaltung(int monat, int wochentag, int woche, int stunde, int minute,
                   double bezug, bool gregorianisch) {
    if (monat == 0) return 0;
    const int jahr = Datum_aus_JD(bezug, gregorianisch).jahr;
    const double erster = JD_aus_Datum(jahr, monat, 1, 0, gregorianisch);
    const int w1 = Wochentag(erster); // 1 = Sunday
    // The first day of the month on weekday `wochentag`, then the n-th one.
    double j = (w1 - 1 <= wochentag) ? erster + wochentag - w1 + 1 : erster + wochentag - w1 + 8;
    j += (woche - 1) * 7.0;
    // Past the month's end (week 5 in a month with four such weekdays): one back.
    if (j >= JD_aus_Datum(jahr, monat + 1, 1, 0, gregorianisch)) j -= 7;
    return j + (stunde * 60.0 + minute) / 1440.0;
}

double Winter(const Zeitzonendaten& z, double bezug, bool gregorianisch) {
    return Umschaltung(z.Winter_Monat, z.Winter_Wochentag, z.Winter_Woche, z.Winter_Stunde,
                       z.Winter_Minute, bezug, gregorianisch);
}

double Sommer(const Zeitzonendaten& z, double bezug, bool gregorianisch) {
    return Umschaltung(z.Sommer_Monat, z.Sommer_Wochentag, z.Sommer_Woche, z.Sommer_Stunde,
                       z.Sommer_Minute, bezug, gregorianisch);
}

Zonenauswertung Zone_auswerten(const Zeitzonendaten& z, double t, bool gregorianisch) {
    Zonenauswertung a;
    // Offsets in hours, kept in single precision as the offset text shows them.
    const float s = static_cast<float>(z.Grundabstand / -60.0);
    const float d = static_cast<float>(z.Sommerabstand / -60.0 + static_cast<double>(s));
    a.sommer = Sommer(z, t, gregorianisch);
    a.winter = Winter(z, t, gregorianisch);
    // The switches in UT: the summer switch is read on the winter clock, the
    // winter switch on the summer clock.
    const double ab = a.sommer - static_cast<double>(s) / 24;
    const double bis = a.winter - static_cast<double>(d) / 24;
    if (a.sommer != 0 && a.winter != 0 && a.sommer > a.winter)
        a.sommerzeit = ab <= t || t < bis;
    else
        a.sommerzeit = ab <= t && t < bis;
    a.offset = a.sommerzeit ? d : s;
    a.zonenname = a.sommerzeit ? z.Sommerzeitname : z.Winterzeitname;
    return a;
}

std::string Umschalttext(double tag, bool gregorianisch, const Gebietsschema& g) {
    const Datum d = Datum_aus_JD(tag, gregorianisch);
    const long long sekunden = Ganzzahl<long long>(std::round(d.bruchteil * 86400), 0);
    const long long stunden = sekunden / 3600 % 24;
    const long long minuten = sekunden / 60 % 60;
    return g.tag_kurz.at(static_cast<std::size_t>(d.wochentag - 1)) + " " +
           Format_Zahl(d.tag, "00", g) + "." + Format_Zahl(d.monat, "00", g) + "." +
           Format_Zahl(d.jahr, "0000", g) + " " + Format_Zahl(static_cast<double>(stunden), "00", g) +
           ":" + Format_Zahl(static_cast<double>(minuten), "00", g);
}

} // namespace kel
