#include "files/Textdatei.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <system_error>

namespace kel {

namespace {

// Unicode code points of the bytes 80 to 9F; the rest of the code page is
// Latin-1, byte = code point.
constexpr std::array<char32_t, 32> OBERE_STEUERZEICHEN = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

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

char byte_fuer(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < OBERE_STEUERZEICHEN.size(); ++i)
        if (OBERE_STEUERZEICHEN[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

} // namespace

std::string Windows1252_nach_UTF8(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    for (const char ch : text) {
        const auto b = static_cast<unsigned char>(ch);
        if (b >= 0x80 && b < 0xA0) utf8_anhaengen(s, OBERE_STEUERZEICHEN[b - 0x80]);
        else utf8_anhaengen(s, b);
    }
    return s;
}

std::string UTF8_nach_Windows1252(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        std::size_t laenge;
        char32_t c;
        if (b < 0x80) { laenge = 1; c = b; }
        else if ((b & 0xE0) == 0xC0) { laenge = 2; c = b & 0x1F; }
        else if ((b & 0xF0) == 0xE0) { laenge = 3; c = b & 0x0F; }
        else if ((b & 0xF8) == 0xF0) { laenge = 4; c = b & 0x07; }
        else { s += '?'; ++i; continue; }
        bool gut = i + laenge <= text.size();
        for (std::size_t k = 1; gut && k < laenge; ++k) {
            const auto f = static_cast<unsigned char>(text[i + k]);
            if ((f & 0xC0) != 0x80) gut = false;
            else c = (c << 6) | (f & 0x3F);
        }
        static constexpr char32_t KLEINSTER[] = {0, 0, 0x80, 0x800, 0x10000};
        if (gut && c < KLEINSTER[laenge]) gut = false; // overlong form
        if (!gut) { s += '?'; ++i; continue; }
        s += byte_fuer(c);
        i += laenge;
    }
    return s;
}

std::optional<std::vector<std::string>> Zeilen_lesen(const std::filesystem::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    if (!ein) return std::nullopt;
    const std::string inhalt{std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
    if (ein.bad()) return std::nullopt;

    std::vector<std::string> zeilen;
    std::size_t anfang = 0;
    for (std::size_t i = 0; i < inhalt.size(); ++i) {
        const char c = inhalt[i];
        if (c != '\n' && c != '\r') continue;
        zeilen.push_back(Windows1252_nach_UTF8(std::string_view(inhalt).substr(anfang, i - anfang)));
        if (c == '\r' && i + 1 < inhalt.size() && inhalt[i + 1] == '\n') ++i;
        anfang = i + 1;
    }
    if (anfang < inhalt.size()) zeilen.push_back(Windows1252_nach_UTF8(std::string_view(inhalt).substr(anfang)));
    return zeilen;
}

bool Zeilen_schreiben(const std::filesystem::path& datei, const std::vector<std::string>& zeilen) {
    std::filesystem::path neu = datei;
    neu += ".neu";
    {
        std::ofstream aus(neu, std::ios::binary | std::ios::trunc);
        if (!aus) return false;
        for (const auto& z : zeilen) {
            const std::string b = UTF8_nach_Windows1252(z);
            aus.write(b.data(), static_cast<std::streamsize>(b.size()));
            aus.write("\r\n", 2);
        }
        aus.flush();
        if (!aus) {
            aus.close();
            std::error_code weg;
            std::filesystem::remove(neu, weg);
            return false;
        }
    }
    std::error_code fehler;
    std::filesystem::rename(neu, datei, fehler);
    if (fehler) {
        std::error_code weg;
        std::filesystem::remove(neu, weg);
        return false;
    }
    return true;
}

} // namespace kel
