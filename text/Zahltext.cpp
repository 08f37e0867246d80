/*
 * Writes doubles and singles in plain decimal notation, whatever the locale. to_chars produces a
 * scientific form with the wanted count of significant digits, and schlicht_aus_wissenschaftlich
 * shifts that digit string by the exponent. A double is first held by Lesbar_begrenzt so that its
 * rounded text still reads back, and Zahltext adds the data files' leading blank.
 */
#include "text/Zahltext.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <type_traits>

namespace kel {

namespace {

// "d.ddddE±x" from to_chars in scientific form, turned into plain digits.
std::string schlicht_aus_wissenschaftlich(std::string_view s, std::string_view dezimal) {
    std::string aus;
    if (!s.empty() && s.front() == '-') {
        aus = "-";
        s.remove_prefix(1);
    }
    const auto e = s.find('e');
    std::string ziffern;
    for (char c : s.substr(0, e))
        if (c != '.') ziffern += c;
    int exponent = 0;
    const std::string_view ex = s.substr(e + 1);
    // from_chars takes no leading '+', so it is skipped. For example, "1.2300e+02" gives digits
    // "12300" and exponent 2, which the next line trims to "123".
    std::from_chars(ex.data() + (ex.front() == '+' ? 1 : 0), ex.data() + ex.size(), exponent);
    while (ziffern.size() > 1 && ziffern.back() == '0') ziffern.pop_back();
    if (ziffern == "0") return "0";

    // The first digit stands for 10^exponent.
    std::string ganz, bruch;
    if (exponent >= 0) {
        const auto n = static_cast<std::size_t>(exponent) + 1;
        // For exponent 2, the first three digits are whole: "123" stays "123", "1" is padded to
        // "100", and "12345" splits into "123" and "45".
        if (ziffern.size() <= n) {
            ganz = ziffern + std::string(n - ziffern.size(), '0');
        } else {
            ganz = ziffern.substr(0, n);
            bruch = ziffern.substr(n);
        }
    } else {
        ganz = "0";
        // A negative exponent puts -exponent-1 zeros after the separator. For example, "4.6e-05"
        // gives "0" and "000046".
        bruch = std::string(static_cast<std::size_t>(-exponent - 1), '0') + ziffern;
    }
    aus += ganz;
    if (!bruch.empty()) {
        aus += dezimal;
        aus += bruch;
    }
    return aus;
}

template <typename T>
std::string schlicht(T wert, int stellen, std::string_view dezimal) {
    if (!std::isfinite(wert)) return std::isnan(wert) ? "NaN" : (wert < 0 ? "-Inf" : "Inf");
    // A single's 7 digits never round past its maximum (3.402823E+38).
    if constexpr (std::is_same_v<T, double>) wert = Lesbar_begrenzt(wert, stellen);
    // Zero, negative zero included, is written as "0" without a sign, so Zahltext puts a blank
    // before it.
    if (wert == 0) return "0";
    char puffer[64];
    // The precision counts digits after the point, one less than the significant digits: 15 gives
    // 14 decimals.
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::scientific, stellen - 1);
    return schlicht_aus_wissenschaftlich(std::string_view(puffer, static_cast<std::size_t>(r.ptr - puffer)),
                                         dezimal);
}

} // namespace

double Lesbar_begrenzt(double wert, int stellen) {
    // The double's maximum is 1.7976931348623157E+308: its digits cut (not
    // rounded) after n places give the largest text of n digits.
    static const std::array<double, 18> GRENZE = [] {
        static constexpr std::string_view ZIFFERN = "17976931348623157";
        std::array<double, 18> g{};
        for (std::size_t n = 1; n < g.size(); ++n) {
            // For n = 3, the text is "1.79e308": the digits are cut, so no n-digit limit exceeds
            // the maximum.
            const std::string t = "1." + std::string(ZIFFERN.substr(1, n - 1)) + "e308";
            std::from_chars(t.data(), t.data() + t.size(), g[n]);
        }
        g[0] = g[1];
        return g;
    }();
    const double grenze = GRENZE[stellen < 1 ? 1 : (stellen > 17 ? 17 : static_cast<std::size_t>(stellen))];
    // A finite value beyond the limit becomes the limit with its own sign.
    return std::isfinite(wert) && std::fabs(wert) > grenze ? std::copysign(grenze, wert) : wert;
}

std::string Zahl_schlicht(double wert, int stellen, std::string_view dezimal) {
    return schlicht(wert, stellen, dezimal);
}

std::string Zahl_schlicht(float wert, std::string_view dezimal) { return schlicht(wert, 7, dezimal); }

std::string Zahltext(double wert) {
    if (!std::isfinite(wert)) return " 0";
    const std::string t = Zahl_schlicht(wert, 15, ".");
    // A negative value keeps its "-"; every other value, -0 included, gets the blank.
    return t.front() == '-' ? t : " " + t;
}

std::string Zahltext(float wert) {
    if (!std::isfinite(wert)) return " 0";
    const std::string t = Zahl_schlicht(wert, ".");
    return t.front() == '-' ? t : " " + t;
}

} // namespace kel
