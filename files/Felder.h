#pragma once
// The small readers shared by the data files: cutting a line into its
// ";"-separated fields, reading a number written with "." whatever the
// user's locale, and a whole-number field.
#include <cstdint>
#include <string>
#include <string_view>

#include "text/Muster.h"

namespace kel {

// Cuts the next field off `zeile`: the text before the first ";" (the line
// keeps what follows it), or the whole line when there is no ";" (the line
// becomes empty). On an emptied line every further call returns "".
std::string Feld(std::string& zeile);

// The number at the start of `text`, locale-independent. Blanks, tabs and
// line feeds are skipped wherever they stand; then an optional sign, digits,
// an optional "." with further digits and an optional exponent (E or D, either
// case, optional sign, digits) are read up to the first character that cannot
// continue the number. A text without a leading number gives 0, and so does a
// number too large for a double.
double Zahlwert(std::string_view text);

// A whole-number field: the locale's number reading with blanks around
// allowed, a fraction rounded half to even, -32768..32767. False for an
// empty field, a text that is no number, or a value outside 16 bits.
bool Ganzzahlfeld(const std::string& feld, const Gebietsschema& g, std::int16_t& wert);

} // namespace kel
