/*
 * Sets up the start state, converts system time to a Julian day, and evaluates the zone rows
 * against the instant the state shows; Uhr_stellen ties these together for the live clock.
 */
#include "app/Zustand.h"

#include <cmath>

#include "calendar/Kalender.h"

namespace kel {

void Grundzustand(Anwendungszustand& z, const Gebietsschema& g, const std::string& programmordner) {
    // Resets every field first, so nothing from a previous state survives into the defaults.
    z = Anwendungszustand{};
    z.gebiet = g;
    z.Programmordner = programmordner;
    z.Zeitzonen = {UTC_Zone()};
    z.Ortsnummer = 1;
    z.Ort(1) = Standardort(g);
    z.Zeitspeichernummer = 0;
    z.Zonenoffset = 0;
}

double Systemzeit_JD(double unix_sekunden) {
    // Flooring keeps the seconds of the day non-negative before 1970: -3600 gives day -1 and 82800
    // seconds.
    const double tage = std::floor(unix_sekunden / 86400);
    const double sekunden = unix_sekunden - tage * 86400;
    // Single precision rounds the fraction by up to a few milliseconds. Unix second 0 gives 0 +
    // 25569 + 2415018.5 = 2440587.5.
    const float bruchteil = static_cast<float>(sekunden / 24 / 60 / 60);
    // Day number from 30 December 1899 (1970-01-01 is day 25569), then to JD.
    return (tage + 25569 + static_cast<double>(bruchteil)) + 2415018.5;
}

double Bezugszeitpunkt(const Anwendungszustand& zustand) {
    const int n = zustand.Zeitspeichernummer;
    // The live clock passes no stored instant; slots 1..9 pass theirs.
    return Bezugszeitpunkt(zustand.JD_Anzeige, n == 0 ? nullptr : &zustand.Zeitpunkt(n));
}

bool Zeitzone_aktualisieren(Ortszeilen& zeilen, int i, const Anwendungszustand& zustand) {
    return Zeitzone_aktualisieren(zeilen, i, zustand.Zeitzonen, Bezugszeitpunkt(zustand), zustand.gregorianisch_gilt,
                                  zustand.gebiet);
}

void Zonen_aus_Ortsliste(Ortszeilen& zeilen, const Anwendungszustand& zustand) {
    Zonen_aus_Ortsliste(zeilen, zustand.Ortsliste, zustand.gebiet);
}

void Uhr_stellen(Anwendungszustand& z, Ortszeilen& zeilen, double jd) {
    z.Zeitspeichernummer = 0;
    z.JD_Anzeige = jd;
    z.Zonenoffset = 0;
    // The calendar is settled before the rows are evaluated, since each row is evaluated under
    // `gregorianisch_gilt`.
    z.gregorianisch_gilt = Kalender_setzen(jd, z.Kalenderart, z.gregorianisch_gilt);
    Zonen_aus_Ortsliste(zeilen, z);
    for (int i = 1; i <= 10; ++i) Zeitzone_aktualisieren(zeilen, i, z);
}

} // namespace kel
