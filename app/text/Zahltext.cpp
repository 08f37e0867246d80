/*
 * Turns floating-point numbers into plain decimal text without an exponent. std::to_chars writes
 * the value in scientific form with the wanted number of significant digits, and that text is
 * rewritten into ordinary digits with the given decimal separator. Zahltext puts a space before
 * non-negative values, so signs line up, and turns infinities and NaN into " 0".
 */
#include "app/text/Zahltext.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace kel {

namespace {

// "d.ddddE±x" from to_chars in scientific form, turned into plain digits.
std::string schlicht_aus_wissenschaftlich(std::string_view s, std::string_view dezimal) {
    // The sign is split off first so that only digits and the point are left before the exponent.
    std::string aus;
    if (!s.empty() && s.front() == '-') {
        aus = "-";
        s.remove_prefix(1);
    }
    const auto e = s.find('e');
    std::string ziffern;
    // Collects the mantissa digits without the point, e.g. "1.2345" becomes "12345".
    for (char c : s.substr(0, e))
        if (c != '.') ziffern += c;
    int exponent = 0;
    const std::string_view ex = s.substr(e + 1);
    // from_chars does not accept a leading '+', so it is skipped.
    std::from_chars(ex.data() + (ex.front() == '+' ? 1 : 0), ex.data() + ex.size(), exponent);
    while (ziffern.size() > 1 && ziffern.back() == '0') ziffern.pop_back();
    // All trailing zeros were dropped, so "0" here means the mantissa was zero.
    if (ziffern == "0") return "0";

    // The first digit stands for 10^exponent.
    std::string ganz, bruch;
    // For "1.2345e+02": digits "12345", exponent 2, n = 3, so ganz = "123" and bruch = "45",
    // giving "123.45"; with fewer digits than n, zeros are added, so "1.2e+03" gives "1200".
    if (exponent >= 0) {
        const auto n = static_cast<std::size_t>(exponent) + 1;
        if (ziffern.size() <= n) {
            ganz = ziffern + std::string(n - ziffern.size(), '0');
        } else {
            ganz = ziffern.substr(0, n);
            bruch = ziffern.substr(n);
        }
    } else {
        ganz = "0";
        // For "1.5e-03": -exponent - 1 = 2 zeros go before the digits, giving "0.0015".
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
    // Zero, including negative zero, returns "0" without a sign.
    if (wert == 0) return "0";
    char puffer[64];
    // A precision of stellen - 1 digits after the point gives stellen significant digits.
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::scientific, stellen - 1);
    return schlicht_aus_wissenschaftlich(std::string_view(puffer, static_cast<std::size_t>(r.ptr - puffer)),
                                         dezimal);
}

} // namespace

std::string Zahl_schlicht(double wert, int stellen, std::string_view dezimal) {
    return schlicht(wert, stellen, dezimal);
}

// Floats are written with 7 significant digits.
std::string Zahl_schlicht(float wert, std::string_view dezimal) { return schlicht(wert, 7, dezimal); }

std::string Zahltext(double wert) {
    if (!std::isfinite(wert)) return " 0";
    const std::string t = Zahl_schlicht(wert, 15, ".");
    // 2.5 becomes " 2.5" and -2.5 stays "-2.5".
    return t.front() == '-' ? t : " " + t;
}

std::string Zahltext(float wert) {
    if (!std::isfinite(wert)) return " 0";
    const std::string t = Zahl_schlicht(wert, ".");
    return t.front() == '-' ? t : " " + t;
}

} // namespace kel
