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
std::string Zahl_schlicht(float wert, std::string_view dezimal); // 7 digits of the single itself

} // namespace kel
