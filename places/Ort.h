#pragma once
// One of the ten places.
#include <optional>
#include <string>
#include <string_view>

#include "text/Muster.h"

namespace kel {

// Coordinates are kept as text in the user's locale, in plain notation with
// at most 15 significant digits; longitude positive west.
struct Ortsdaten {
    std::string Name;   // empty = free entry
    std::string Breite;
    std::string Laenge;
    std::string Zone;   // number of the place's time zone, 1-based
    bool operator==(const Ortsdaten&) const = default;
};

// The built-in default place: Greenwich, 51°28'40'' north, zone 1.
Ortsdaten Standardort(const Gebietsschema& g);

// Which coordinate a text stands for: the ranges differ.
enum class Koordinate { Laenge, Breite };

// A coordinate typed into the places dialog: one number, in decimal notation
// ("13,4", "-11.5833", "1E-05" as an older settings file may hold it) or
// sexagesimal with up to four groups for degrees, minutes, seconds and
// sixtieths of seconds ("51°28'40''00'''", "-0°30'", "52°31,2'", "51 28 40").
// "." and "," both separate decimals, whatever the locale: a coordinate is
// never grouped, so a second separator is refused, not read as grouping. A
// sign stands only in front; the Unicode minus and the other dashes users
// paste count as "-", "′" and "″" as minutes and seconds. Minutes, seconds
// and sixtieths lie below 60; only the last group may have decimals. The
// value must lie in -180..180 (longitude) or -90..90 (latitude); nothing is
// wrapped. An empty text is 0. Anything else is refused, with the reason.
struct Koordinatenwert {
    std::optional<double> grad;  // no value: refused
    std::string grund;           // why it was refused, for the dialog's hint
};
Koordinatenwert Koordinate_lesen(std::string_view text, Koordinate art);

// Whether a value lies in the coordinate's range.
bool Koordinate_im_Bereich(double grad, Koordinate art);
// The range in words: "-180 bis 180" or "-90 bis 90".
std::string Koordinatenbereich(Koordinate art);

// Whether a place's stored coordinates (locale text) are numbers inside the
// ranges above. A place whose coordinates are not is kept for the user to
// correct, but the clock does not compute with them.
bool Koordinaten_nutzbar(const Ortsdaten& o, const Gebietsschema& g);
// The stored coordinate when both of the place's are usable, else 0.
double Nutzbare_Laenge(const Ortsdaten& o, const Gebietsschema& g);
double Nutzbare_Breite(const Ortsdaten& o, const Gebietsschema& g);

// A coordinate as the place list keeps it: plain notation with at most 15
// significant digits and the locale's separator, so that reading it back as
// an angle text gives the same value ("0,00005", never "5E-05").
std::string Koordinate_Text(double grad, const Gebietsschema& g);

} // namespace kel
