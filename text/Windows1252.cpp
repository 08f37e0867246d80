#include "text/Windows1252.h"

#include <array>
#include <cstddef>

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
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    for (std::size_t i = 0; i < OBERE_ZEICHEN.size(); ++i)
        if (OBERE_ZEICHEN[i] == c) return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

} // namespace kel
