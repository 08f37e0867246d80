#pragma once
// Numbers in plain notation: the digits of a double rounded to at most
// `stellen` significant digits (15 for a double, 7 for a single), written
// without exponent and without trailing zeros, with "-" before a negative
// value and `dezimal` as the separator. Never depends on the C or C++ locale.
// Texts that are read back (place coordinates, the settings file) use this
// form, since an exponent form such as "4,6E-05" would be misread.
#include <string>
#include <string_view>

namespace kel {

std::string Zahl_schlicht(double wert, int stellen, std::string_view dezimal);

// `wert` held to the largest magnitude whose text of `stellen` significant
// digits still reads back as a double. Rounded to 15 digits, the values just
// below the double's maximum would become "1.79769313486232E+308", which no
// reader takes; written from here they become 1.79769313486231E+308. NaN and
// infinities pass unchanged.
double Lesbar_begrenzt(double wert, int stellen);
std::string Zahl_schlicht(float wert, std::string_view dezimal); // 7 digits of the single itself

// The data files' notation, the same under every locale: plain notation with
// "." as the separator, a blank before a value that is zero or positive (-0
// included) and "-" before a negative one, 15 significant digits for a double
// and 7 for a single. A value that is not finite has no such notation; it is
// written as 0, which is what the reader makes of any text without a number.
std::string Zahltext(double wert);
std::string Zahltext(float wert);

} // namespace kel
