/*
 * Converts between Windows-1252 bytes and UTF-8. A 32-entry table covers bytes 80 to 9F, every
 * other byte equals its code point, and the reverse direction scans that table. UTF8_lesen decodes
 * one sequence, UTF8_Laenge adds the surrogate and range checks, and the two string converters
 * build on these per-character mappings.
 */
#include "text/Windows1252.h"

#include <array>
#include <cstddef>
#include <string>

namespace kel {

namespace {

// Unicode code points of the bytes 80 to 9F.
constexpr std::array<char32_t, 32> OBERE_ZEICHEN = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

char32_t Windows1252_Zeichen(unsigned char b) {
    return b >= 0x80 && b < 0xA0 ? OBERE_ZEICHEN[b - 0x80] : static_cast<char32_t>(b);
}

std::optional<unsigned char> Windows1252_Byte(char32_t c) {
    // Only the block 80 to 9F differs from Latin-1. For example, U+00E9 gives byte E9, while
    // U+20AC is found at table index 0 and gives byte 80.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    for (std::size_t i = 0; i < OBERE_ZEICHEN.size(); ++i)
        if (OBERE_ZEICHEN[i] == c) return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

namespace {

// Three bytes at most suffice here, since every code point Windows1252_Zeichen returns lies below
// U+10000.
void utf8_anhaengen(std::string& s, char32_t c) {
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

UTF8_Sequenz UTF8_lesen(std::string_view text, std::size_t i) {
    const auto b = static_cast<unsigned char>(text[i]);
    std::size_t laenge;
    char32_t c;
    if (b < 0x80) return {1, b};
    if ((b & 0xE0) == 0xC0) { laenge = 2; c = b & 0x1F; }
    else if ((b & 0xF0) == 0xE0) { laenge = 3; c = b & 0x0F; }
    else if ((b & 0xF8) == 0xF0) { laenge = 4; c = b & 0x07; }
    else return {0, 0};
    // A lead byte whose sequence would run past the end of the text is refused before any
    // continuation byte is read.
    if (i + laenge > text.size()) return {0, 0};
    for (std::size_t k = 1; k < laenge; ++k) {
        const auto f = static_cast<unsigned char>(text[i + k]);
        if ((f & 0xC0) != 0x80) return {0, 0};
        c = (c << 6) | (f & 0x3F);
    }
    static constexpr char32_t KLEINSTER[] = {0, 0, 0x80, 0x800, 0x10000};
    // Each length has a smallest code point it may carry. For example, C0 80 decodes to 0, which
    // is below 0x80, and is refused.
    if (c < KLEINSTER[laenge]) return {0, 0}; // overlong form
    return {laenge, c};
}

std::size_t UTF8_Laenge(std::string_view text, std::size_t i) {
    const UTF8_Sequenz s = UTF8_lesen(text, i);
    if (s.zeichen > 0x10FFFF || (s.zeichen >= 0xD800 && s.zeichen <= 0xDFFF)) return 0;
    return s.laenge;
}

std::string Windows1252_nach_UTF8(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    for (const char ch : text) utf8_anhaengen(s, Windows1252_Zeichen(static_cast<unsigned char>(ch)));
    return s;
}

std::string UTF8_nach_Windows1252(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const UTF8_Sequenz z = UTF8_lesen(text, i);
        if (z.laenge == 0) {
            s += '?';
            ++i;
            continue;
        }
        const auto b = Windows1252_Byte(z.zeichen);
        s += b ? static_cast<char>(*b) : '?';
        i += z.laenge;
    }
    return s;
}

} // namespace kel
