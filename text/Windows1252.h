#pragma once
// The code page the program's files are written in. Bytes 80 to 9F hold
// typographic characters and five undefined positions (81 8D 8F 90 9D),
// which map to the control characters of the same number, as Windows does;
// the rest of the page is Latin-1, byte = code point.
#include <optional>

namespace kel {

// The code point byte b stands for.
char32_t Windows1252_Zeichen(unsigned char b);

// The byte for code point c, or none when the code page lacks it.
std::optional<unsigned char> Windows1252_Byte(char32_t c);

} // namespace kel
