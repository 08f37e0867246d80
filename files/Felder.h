#pragma once
// The two small readers shared by the data files: cutting a line into its
// ";"-separated fields, and reading a number written with "." whatever the
// user's locale.
#include <string>
#include <string_view>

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

} // namespace kel
