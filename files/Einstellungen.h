#pragma once
// The settings file Kelvara.ini: "key=value" lines with the window position,
// the view choices, the ten places, the selected place and the nine stored
// instants. Numbers in the file are written with "." whatever the locale.
#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "text/Muster.h"
#include "calendar/Zeitpunkt.h"
#include "places/Ort.h"
#include "files/Meldungen.h"

namespace kel {

inline constexpr const char* EINSTELLUNGSDATEI = "Kelvara.ini";

// The main window's position in twips. A coordinate the file lacks stays
// empty, and the window keeps where it would open anyway; one that is empty
// when writing (a window system that does not tell positions) leaves its
// line out. A value too large for a single is infinite; the window ignores
// a position that is not finite and moves one that lies off every screen
// back onto one.
struct Fensterposition {
    std::optional<float> links;
    std::optional<float> oben;
    bool gelesen = false; // the file was read and applied
};

// The user's choice of ephemeris: the precise one or the series, a Delta T
// in seconds that replaces the library's model, and the moon's and the sun's
// heights with standard refraction. The default is the series, the model
// and the true height.
struct Ephemeridenwahl {
    bool genau = false;
    std::optional<double> deltat;
    bool refraktion = false;
    bool operator==(const Ephemeridenwahl&) const = default;
};

// What the settings file keeps of the application's state, as one record.
// The application state is made of it (app/Zustand.h), so a new setting is a
// member here, and its key, a line in Einstellungen_lesen and one in
// Einstellungen_schreiben in files/Einstellungen.cpp.
struct Einstellungssatz {
    std::array<Ortsdaten, 10> Ortsliste{};      // place n at index n-1
    int Ortsnummer = 1;                         // 1..10
    std::array<Zeitpunktdaten, 9> Zeitpunkte{}; // stored instant n at index n-1

    std::string Winkeldarstellung;     // "dezimal" | "sexagesimal"
    std::string Kalenderdarstellung;   // "gregorianisch" | "julianisch"
    std::string Mondphasendarstellung; // "Winkel" | "Fläche"
    std::string Vordergrund;           // "ja" | "nein"
    Ephemeridenwahl Ephemeridenauswahl;
};

// The file's contents: the record, and the main window's position, which
// the window keeps.
struct Einstellungsdaten : Einstellungssatz {
    Fensterposition position;
};

// How a save went. `grund` says why it failed, in words for the message.
struct Speicherergebnis {
    bool ok = false;
    std::string grund;
    bool name_geaendert = false;       // the writer had to change a name (see below)
    bool fehlerhaft_gesichert = false; // the old file was kept as Kelvara.ini.fehlerhaft
};

inline constexpr const char* FEHLERHAFT_ENDUNG = ".fehlerhaft";

// The messages of a save, for the message boxes of the main window.
std::string Schreibfehler_Titel();                        // "Fehler beim Schreiben der Datei Kelvara.ini"
std::string Schreibfehler_Text(const Speicherergebnis& e);
std::string Namenhinweis_Titel();
std::string Namenhinweis_Text();

// Writes `d` to `ordner`/Kelvara.ini: 26 lines in fixed order (24 when the
// position is not known), and a 27th for the ephemeris only when its choice
// differs from the default, Windows-1252,
// CRLF, numbers in the locale-free notation of Zahltext. The coordinates,
// held as locale text, are read with the same locale `g` they were written
// with. The window position is written as it stands (twips).
//
// The file is replaced safely (see Zeilen_schreiben): on failure the old
// file keeps every byte. With `fehlerhaft_sichern` (start-up rejected the
// file) the old file is first copied to Kelvara.ini.fehlerhaft, so that a
// hand-edited file is not lost; if that copy fails nothing is written.
//
// A name that a line could not carry is changed as it is written: ";" (the
// field separator) becomes ",", line breaks and other control characters a
// blank, a character Windows-1252 lacks "?". The record itself is left alone.
// A zone field that is no whole number is written as zone 1, since the reader
// would reject the whole file for it.
Speicherergebnis Einstellungen_schreiben(const std::filesystem::path& ordner, const Einstellungsdaten& d,
                                         const Gebietsschema& g, bool fehlerhaft_sichern = false);

// Reads `ordner`/Kelvara.ini into `d`. Place lines are checked against a
// zone table of `zonenanzahl` zones; coordinates become text in locale `g`.
// A missing file or a fault while reading is reported through `meldungen`;
// after a fault `d` is left as it was. Returns whether the file was applied.
// A named place whose coordinates lie outside -180..180 / -90..90 is kept as
// read (for the user to correct) and named with its line in one message;
// the file is applied all the same. The ephemeris line is read leniently: a
// field it cannot read keeps its default, so that no choice of a later
// version costs a user his places.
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
