#pragma once
// The settings file Kelvara.ini: "key=value" lines with the window position,
// the view choices, the ten places, the selected place and the nine stored
// instants. Numbers in the file are written with "." whatever the locale.
#include <filesystem>
#include <string>

#include "app/Zustand.h"
#include "files/Meldungen.h"

namespace kel {

inline constexpr const char* EINSTELLUNGSDATEI = "Kelvara.ini";

// The stored instants the program can hold: -32767-01-01 0:00 and
// 32766-12-31 23:59:59 in the proleptic Gregorian calendar.
inline constexpr double JD_KLEINSTER = -10246840.4999999;
inline constexpr double JD_GROESSTER = 13688960.4999885;

// The main window's position as read from the file, in twips.
struct Fensterposition {
    float links = 0;
    float oben = 0;
    bool gelesen = false; // the file was read and applied
};

// Reads `ordner`/Kelvara.ini and applies it to `z` (and `pos`, if given).
// A missing file or a fault while reading is reported through `meldungen`;
// after a fault nothing of the file is applied. Returns whether it was applied.
bool Einstellungen_lesen(const std::filesystem::path& ordner, Anwendungszustand& z, Meldungen& meldungen,
                         Fensterposition* pos);

// A stored instant "JD;name;kind" (consumed): the JD is clamped to the range
// above, the kind is the code of the third field's first character in
// Windows-1252. False when the third field is empty; the fields set before
// stay set.
bool Zeitpunkt_zerlegen(std::string& zeile, Zeitpunktdaten& zp);

// Reads stored instant k (1..9) back from the file into `z`; silent on any
// fault (a missing file included). Returns whether it was found and complete.
bool Zeitpunkte_lesen(const std::filesystem::path& ordner, int k, Anwendungszustand& z);

} // namespace kel
