#pragma once
// One of the ten places.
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

// An angle typed into the places dialog: up to four number groups for
// degrees, minutes, seconds and sixtieths of seconds ("51°28'40''00'''",
// "-0°30'", "13,4"), read with Winkel_Wert, or a whole text that is one
// number in the locale's form, an exponent included ("1E-05", as an older
// settings file may hold it). Both "." and "," count as the decimal
// separator, whatever the locale: coordinates are never grouped. A "-" on the degree group makes the angle
// negative, also when the degrees are 0. The result is the remainder after
// dividing by 360, so it lies in (-360, 360); a text without a number gives 0.
// `punkt`: the locale writes decimals with ".".
double Winkel_lesen(std::string_view text, bool punkt, const Gebietsschema& g);

// A coordinate as the place list keeps it: plain notation with at most 15
// significant digits and the locale's separator, so that reading it back as
// an angle text gives the same value ("0,00005", never "5E-05").
std::string Koordinate_Text(double grad, const Gebietsschema& g);

} // namespace kel
