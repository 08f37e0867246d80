#pragma once
// The settings file Kelvara.ini: "key=value" lines with the window position,
// the view choices, the ten places, the selected place and the nine stored
// instants. Numbers in the file are written with "." whatever the locale.
#include <array>
#include <cstddef>
#include <filesystem>
#include <string>

#include "app/text/Muster.h"
#include "calendar/Zeitpunkt.h"
#include "places/Ort.h"
#include "files/Meldungen.h"

namespace kel {

inline constexpr const char* EINSTELLUNGSDATEI = "Kelvara.ini";

// The main window's position as read from the file, in twips.
struct Fensterposition {
    float links = 0;
    float oben = 0;
    bool gelesen = false; // the file was read and applied
};

// Everything the settings file holds. The reader starts from the values it
// is handed (the program's defaults), so a key the file lacks keeps them.
struct Einstellungsdaten {
    Fensterposition position;
    std::string Vordergrund;
    std::string Winkeldarstellung;
    std::string Kalenderdarstellung;
    std::string Mondphasendarstellung;
    std::array<Ortsdaten, 10> Ortsliste{};
    int Ortsnummer = 1;
    std::array<Zeitpunktdaten, 9> Zeitpunkte{};
};

// Reads `ordner`/Kelvara.ini into `d`. Place lines are checked against a
// zone table of `zonenanzahl` zones; coordinates become text in locale `g`.
// A missing file or a fault while reading is reported through `meldungen`;
// after a fault `d` is left as it was. Returns whether the file was applied.
bool Einstellungen_lesen(const std::filesystem::path& ordner, Einstellungsdaten& d, std::size_t zonenanzahl,
                         const Gebietsschema& g, Meldungen& meldungen);

// A stored instant "JD;name;kind" (consumed): the JD is clamped to the range
// above, the kind is the code of the third field's first character in
// Windows-1252. False when the third field is empty; the fields set before
// stay set.
bool Zeitpunkt_zerlegen(std::string& zeile, Zeitpunktdaten& zp);

// Reads stored instant k (1..9) back from the file into `zp`; silent on any
// fault (a missing file included). Returns whether it was found and complete.
bool Zeitpunkte_lesen(const std::filesystem::path& ordner, int k, Zeitpunktdaten& zp);

} // namespace kel
