/*
 * Splits ";"-separated lines field by field, reads numbers written with "." whatever the locale,
 * and reads a 16-bit whole number through the locale's own reading.
 */
#include "files/Felder.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "text/Ganzzahl.h"

namespace kel {

// Each call removes one field and its separator from the caller's line, so repeated calls walk the
// fields in order: "a;;b" gives "a", "" and "b".
std::string Feld(std::string& zeile) {
    const auto p = zeile.find(';');
    std::string feld;
    if (p == std::string::npos) {
        feld.swap(zeile);
    } else {
        feld = zeile.substr(0, p);
        zeile.erase(0, p + 1);
    }
    return feld;
}

double Zahlwert(std::string_view text) {
    // First drop the blanks wherever they stand, so "1 2.5" reads as 12.5.
    std::string s;
    s.reserve(text.size());
    for (const char c : text)
        if (c != ' ' && c != '\t' && c != '\n') s += c;

    auto ziffer = [&](std::size_t i) { return i < s.size() && s[i] >= '0' && s[i] <= '9'; };
    std::string zahl;
    std::size_t i = 0;
    // A "+" is dropped because from_chars accepts only "-" as a sign, so "+7" becomes "7".
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') zahl += '-';
        ++i;
    }
    bool ziffern = false;
    while (ziffer(i)) { zahl += s[i++]; ziffern = true; }
    if (i < s.size() && s[i] == '.') {
        zahl += s[i++];
        while (ziffer(i)) { zahl += s[i++]; ziffern = true; }
    }
    if (!ziffern) return 0;
    // An exponent without digits is left unread, so "2e" gives 2, while "-1.5D3" becomes "-1.5e3",
    // which is -1500.
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t k = i + 1;
        std::string exponent = "e";
        if (k < s.size() && (s[k] == '+' || s[k] == '-')) exponent += s[k++];
        if (ziffer(k)) {
            while (ziffer(k)) exponent += s[k++];
            zahl += exponent;
        }
    }
    if (zahl.back() == '.') zahl.pop_back(); // "5." reads as 5
    const char* anfang = zahl.data();
    double wert = 0;
    const auto [ende, fehler] = std::from_chars(anfang, anfang + zahl.size(), wert);
    // from_chars reports a value too large for a double as out of range, and that gives 0.
    if (fehler != std::errc() || !std::isfinite(wert)) return 0;
    (void)ende;
    return wert;
}

bool Ganzzahlfeld(const std::string& feld, const Gebietsschema& g, std::int16_t& wert) {
    bool ok = false;
    const double x = Gebietszahl_Wert(feld, g, &ok);
    if (!ok) return false;
    // The default rounding mode: halves to even.
    const std::optional<std::int16_t> w = Ganzzahl<std::int16_t>(std::nearbyint(x));
    if (!w) return false;
    wert = *w;
    return true;
}

} // namespace kel
