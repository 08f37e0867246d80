#pragma once
// One clock tick: the instant to show, the calendar in force and the text of
// every field of the main window, computed from the application state. The
// windows only put these texts into their widgets.
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Zustand.h"
#include "places/Ortszeilen.h"

namespace kel {

// Texts of the main window's fields, one member per field.
struct Feldtexte {
    std::string Ortszeit, UTC, Julianisches_Datum, lok_St;
    std::string Frame13, Frame20, Frame48;
    std::string EklSonnenLaenge, EklSonnenBreite, AeqSonnenLaenge, AeqSonnenBreite;
    std::string SonnenAzimut, SonnenElevation, Sonne_Abstand, SonnenGeschwindigkeit, Sonne_Zeitgleichung, SoFi;
    std::string EklMondLaenge, EklMondBreite, AeqMondLaenge, AeqMondBreite;
    std::string MondAzimut, MondElevation, Mond_Abstand, MondGeschwindigkeit, MoFi, Phase;
    std::string SA, SK, SU, SonnenHoehe, MA, MK, MU, MondHoehe;
    std::string Fruehling, Sommer, Herbst, Winter;
    std::string erstes_Viertel, Vollmond, letztes_Viertel, Neumond;
    std::string Osterdatum, Monddatum, Ortsbezeichnung, Laenge, Breite;
};

// The fields in the window's order, with the names the window and the
// almanac show them under.
const std::vector<std::pair<const char*, std::string Feldtexte::*>>& Feldliste();

// Captions the tick reads from hidden labels (replaceable by the caption file).
struct Takt_Beschriftungen {
    std::string Label27 = "Universalzeit Gregorianisch";
    std::string Label28 = "Universalzeit Julianisch";
    std::string Label29 = "Phase (Fläche)";
    std::string Label30 = "Phase (Winkel)";
};

// What the rare update asks of the picture windows.
struct Bildauftrag {
    bool sonnenbild = false;    // redraw the solar disc for `jd`
    bool mondschatten = false;  // redraw the moon's shadow for `phase`
    double jd = 0;
    double phase = 0;           // phase as angle form, -1..1
};

// Everything one tick reads and writes besides the application state.
struct Taktumgebung {
    Ortszeilen& zeilen;             // the places' zone status (the application object's)
    const Takt_Beschriftungen& beschriftungen;
    Feldtexte& felder;
    Bildauftrag auftrag{};          // set when the rare update ran
    bool selten_gelaufen = false;
    bool zone_geaendert = false;    // the minute's re-evaluation changed the place's offset text
};

// One tick. `systemzeit_jd` is the present instant (Systemzeit_JD); a stored
// instant replaces it when one is shown. Runs the rare update on every fifth
// tick, while a stored instant is shown, or when `Neuberechnung` asks for it.
void Timer1_Timer(Anwendungszustand& z, double systemzeit_jd, Taktumgebung& u);

// The rare update: rise and set, seasons, phases, Easter, lunar date, place.
void selten(Anwendungszustand& z, Taktumgebung& u);

// The selected place's coordinates as numbers (the place list holds them as
// locale texts), and the offset in days its zone row shows.
double Ortslaenge(const Anwendungszustand& z);
double Ortsbreite(const Anwendungszustand& z);
double Zonenoffset_der_Zeile(const Anwendungszustand& z, const Ortszeilen& zeilen);

// Rise, culmination and set of body `k` at the selected place on the local
// day that starts at `jd0` (local clock scale), with the offset in force
// `z.Zonenoffset`, as the rare update finds them; the culmination's height at
// the culmination second as shown, none when the culmination is a word.
struct Tageslauf {
    Tagesereignis auf, kulmination, unter;
    std::optional<double> kulminationshoehe;
};
Tageslauf Tageslauf_von(const Anwendungszustand& z, Koerper k, double jd0);

// The four seasons of the year of instant `jd` in the calendar in force
// (spring, summer, autumn, winter), and the phases of the lunation that ends
// with the next new moon (first quarter, full moon, last quarter, new moon),
// each search chained from the one before, as the rare update shows them.
std::array<double, 4> Jahreszeiten_des_Jahres(const Anwendungszustand& z, double jd);
std::array<double, 4> Phasen_der_Lunation(const Ephemeride& e, double jd);
// The same four chained from instant `j`: Phasen_der_Lunation starts them a
// month before the next new moon.
std::array<double, 4> Phasen_ab(const Ephemeride& e, double j);

// The state half of applying the view texts: unknown texts fall back to
// "Fläche", "sexagesimal", "gregorianisch"; with the live clock shown the
// calendar kind follows the calendar view; a recomputation is requested.
void Ansicht_einstellen(Anwendungszustand& z);

// The switch of the time machine to what z.Zeitspeichernummer names: a
// stored instant (1..9), whose calendar kind then applies, or the live clock
// (0), read anew at `jetzt` with the view applied, the calendar in force for
// that instant and the selected place's zone evaluated for it before the
// tick. After the first tick on the live clock the window asks for a
// recomputation (z.Neuberechnung), so the rare update follows the switch.
struct Zeitmaschinenwechsel {
    bool live = false;           // the tick runs; otherwise it stands on the stored instant
    bool gregorianisch = false;  // the calendar in force at the instant shown
    bool zone_geaendert = false; // the selected row's zone status changed
};
Zeitmaschinenwechsel Zeitmaschine_stellen(Anwendungszustand& z, Ortszeilen& zeilen, double jetzt);

// What the first tick at a stored instant asks of the ephemeris besides the
// instant: the ephemeris and its settings, the stored instants, the place.
struct Zeitmaschinenschluessel {
    const Ephemeride* ephemeride = nullptr;
    Ephemeridenwahl wahl;
    std::array<Zeitpunktdaten, 9> zeitpunkte{};
    int ortsnummer = 0;
    Ortsdaten ort;
    bool operator==(const Zeitmaschinenschluessel&) const = default;
};

// Lets the ephemeris find, before the user switches, what the first tick at
// each of the nine stored instants asks of it (eclipses, the day's rise and
// set, phases, seasons), by running that tick on copies of the state: a
// precise ephemeris searches for eclipses for a millisecond, and keeps what
// it found. Runs only when `zuletzt`, what it last ran for, differs from the
// state now, and then keeps that. The state and the zone rows are left as
// they are. Returns whether it ran.
bool Zeitmaschine_vorbereiten(const Anwendungszustand& z, const Ortszeilen& zeilen, double jetzt,
                              Zeitmaschinenschluessel& zuletzt);

} // namespace kel
