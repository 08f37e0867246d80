#pragma once
// The code page the program's files are written in. Bytes 80 to 9F hold
// typographic characters and five undefined positions (81 8D 8F 90 9D),
// which map to the control characters of the same number, as Windows does;
// the rest of the page is Latin-1, byte = code point.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kel {

// The code point byte b stands for.
char32_t Windows1252_Zeichen(unsigned char b);

// The byte for code point c, or none when the code page lacks it.
std::optional<unsigned char> Windows1252_Byte(char32_t c);

// The UTF-8 sequence at `i`: its length and code point. Length 0 when the
// bytes there are no sequence of a lead byte and its continuation bytes in
// the shortest form (cut off, overlong, a stray continuation byte). The code
// point may still be a surrogate or lie beyond U+10FFFF.
struct UTF8_Sequenz {
    std::size_t laenge;
    char32_t zeichen;
};
UTF8_Sequenz UTF8_lesen(std::string_view text, std::size_t i);

// The length of the well-formed UTF-8 sequence at `i` (1 for a byte below
// 80), or 0 when the bytes there are no such sequence (as UTF8_lesen, and
// also a surrogate or a code point beyond U+10FFFF).
std::size_t UTF8_Laenge(std::string_view text, std::size_t i);

// Text between the code page and UTF-8. Decoding maps the five bytes that
// Windows-1252 leaves undefined (81 8D 8F 90 9D) to the control characters
// of the same number, as Windows does; encoding maps them back. Malformed
// UTF-8 and characters outside Windows-1252 become "?".
std::string Windows1252_nach_UTF8(std::string_view text);
std::string UTF8_nach_Windows1252(std::string_view text);

} // namespace kel
