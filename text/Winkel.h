#pragma once
// Angles and times of day as text, and numbers read back out of such text.
#include <string>
#include <string_view>

#include "text/Muster.h"

namespace kel {

// Art "Winkel" writes an angle (rounded at the last place: 51°28'40''00'''),
// any other Art a time of day (truncated: 9:05:15). Stellen 0..3 sexagesimal
// places; in decimal form only Stellen == 2 (three decimals) matters.
std::string Winkel_Text(double wert, int stellen, std::string_view art, bool dezimal, const Gebietsschema& g);

// The nummer-th number in `text` from character position `start` (1-based).
// `punkt`: the locale writes decimals with "." (else ","). A "-" right
// before the number makes it negative, "-0" included (a negative zero).
double Winkel_Wert(std::string_view text, int nummer, int start, bool punkt);

} // namespace kel
