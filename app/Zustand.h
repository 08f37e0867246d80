#pragma once
// The application's state: one object, owned by the application and handed
// to the windows, holding everything that lives for the whole run.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/Bauangaben.h"
#include "astro/Ephemeride.h"
#include "astro/GenaueEphemeride.h"
#include "files/Einstellungen.h"
#include "text/Muster.h"
#include "calendar/Zeitpunkt.h"
#include "files/Einstellungen.h"
#include "places/Ort.h"
#include "places/Ortszeilen.h"
#include "places/Zeitzone.h"

namespace kel {

inline constexpr const char* PRODUKTNAME = "Kelvara";

// The settings file's record (Einstellungssatz: the places, the stored
// instants, the view choices) is part of it, read and written as a whole.
struct Anwendungszustand : Einstellungssatz {
    std::string Programmordner;
    Gebietsschema gebiet;
    // The locale writes decimals with "." (else ","): the angle reader needs
    // to know. The locale value is its one source.
    bool Dezimalpunkt() const { return gebiet.dezimalpunkt(); }

    std::vector<Zeitzonendaten> Zeitzonen;   // zone n at index n-1; never empty after start-up
    int Zeitspeichernummer = 0;               // 0 = live clock, 1..9 = stored instant

    // Where the sky's values come from; the series unless a precise
    // ephemeris is chosen. Never null.
    const Ephemeride* ephemeride = &Reihenephemeride();
    // The precise ephemeris while it is in use (Ephemeride_anwenden puts the
    // stored choice, Ephemeridenauswahl, into effect).
    std::shared_ptr<Genaue_Ephemeride> genaue_ephemeride;

    double JD_Anzeige = 0;
    double Zonenoffset = 0;            // days, local clock time minus UT
    unsigned char Kalenderart = 0;
    bool gregorianisch_gilt = false;
    bool Neuberechnung = false;

    // Counters of the main window: ticks modulo 5, rare updates modulo 60.
    int Taktzaehler = 0;
    int Schattenzaehler = 0;

    Ortsdaten& Ort(int n) { return Ortsliste.at(static_cast<std::size_t>(n - 1)); }
    const Ortsdaten& Ort(int n) const { return Ortsliste.at(static_cast<std::size_t>(n - 1)); }
    Zeitpunktdaten& Zeitpunkt(int n) { return Zeitpunkte.at(static_cast<std::size_t>(n - 1)); }
    const Zeitpunktdaten& Zeitpunkt(int n) const { return Zeitpunkte.at(static_cast<std::size_t>(n - 1)); }
    const Zeitzonendaten& Zone(int n) const { return Zeitzonen.at(static_cast<std::size_t>(n - 1)); }
};

// The defaults of a start: separator test, zone 1 = "UTC", place 1 =
// Greenwich, live clock.
void Grundzustand(Anwendungszustand& z, const Gebietsschema& g, const std::string& programmordner);

// The present instant as a Julian day in UT, from seconds since the Unix
// epoch. The day fraction is kept in single precision.
double Systemzeit_JD(double unix_sekunden);

// The zone rows read from the state: the instant the rows are evaluated for
// (the shown stored instant or the live one), and the evaluation of row i.
double Bezugszeitpunkt(const Anwendungszustand& zustand);
bool Zeitzone_aktualisieren(Ortszeilen& zeilen, int i, const Anwendungszustand& zustand);
void Zonen_aus_Ortsliste(Ortszeilen& zeilen, const Anwendungszustand& zustand);

// Sets the live clock to instant `jd`: no stored instant shown, the calendar
// in force at `jd` (by the calendar kind the view texts chose, so
// Ansicht_einstellen comes first), and all ten zone rows taken from the place
// list and evaluated at `jd`. The window's start, the almanac, the tests and
// the benchmarks start a clock this way, so that no row is evaluated for
// another instant or calendar than the one shown.
void Uhr_stellen(Anwendungszustand& z, Ortszeilen& zeilen, double jd);

} // namespace kel
