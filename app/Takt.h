#pragma once
// One clock tick: the instant to show, the calendar in force and the text of
// every field of the main window, computed from the application state. The
// windows only put these texts into their widgets.
#include <string>
#include <utility>
#include <vector>

#include "app/Zustand.h"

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
// almanac print them under.
const std::vector<std::pair<const char*, std::string Feldtexte::*>>& Feldliste();

// Captions the tick reads from hidden labels (replaceable by the caption file).
struct Takt_Beschriftungen {
    std::string Label27 = "Universalzeit Gregorianisch";
    std::string Label28 = "Universalzeit Julianisch";
};

// One tick. `systemzeit_jd` is the present instant (Systemzeit_JD); a stored
// instant replaces it when one is shown.
void Timer1_Timer(Anwendungszustand& z, double systemzeit_jd, const Takt_Beschriftungen& b, Feldtexte& f);

} // namespace kel
