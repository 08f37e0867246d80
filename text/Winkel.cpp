#include "text/Winkel.h"

#include <charconv>
#include <cmath>

#include "text/Ganzzahl.h"

namespace kel {

namespace {
// Format_Zahl(v, "00", g) for the sexagesimal groups: a whole number from 0
// to 99 is its two digits; anything else takes the pattern's way.
void zwei_stellen(std::string& aus, double v, const Gebietsschema& g) {
    if (v >= 0 && v < 100 && v == std::trunc(v)) {
        const int n = Ganzzahl<int>(v, 0);
        aus += static_cast<char>('0' + n / 10);
        aus += static_cast<char>('0' + n % 10);
    } else {
        aus += Format_Zahl(v, "00", g);
    }
}
} // namespace

std::string Winkel_Text(double wert, int stellen, std::string_view art, bool dezimal, const Gebietsschema& g) {
    if (dezimal) return Format_Zahl(wert, stellen == 2 ? "0.000°" : "0.000000°", g);

    const bool winkel = art == "Winkel";
    std::string aus;
    aus.reserve(24);
    if (wert < 0) aus += '-';
    double b = std::fabs(wert);
    if (winkel) b += 0.5 / std::pow(60.0, stellen);
    const char* nach_ganz = winkel ? "°" : ":";
    const char* nach_min = winkel ? "'" : ":";
    const char* nach_sek = winkel ? "''" : ":";

    const double ganz = std::trunc(b);
    if (stellen <= 0) {
        zwei_stellen(aus, ganz, g);
        if (winkel) aus += "°";
        return aus;
    }
    aus += Gebietszahl_Text(ganz, g);
    aus += nach_ganz;
    const double m = (b - ganz) * 60;
    zwei_stellen(aus, std::trunc(m), g);
    if (stellen == 1) {
        if (winkel) aus += "'";
        return aus;
    }
    aus += nach_min;
    const double s = (m - std::trunc(m)) * 60;
    zwei_stellen(aus, std::trunc(s), g);
    if (stellen == 2) {
        if (winkel) aus += "''";
        return aus;
    }
    aus += nach_sek;
    const double t = (s - std::trunc(s)) * 60;
    zwei_stellen(aus, std::trunc(t), g);
    if (winkel) aus += "'''";
    return aus;
}

namespace {
double umwandeln(const std::string& gesammelt) {
    // The collected text holds only a sign, digits and at most one separator.
    std::string s = gesammelt;
    for (auto& c : s) if (c == ',') c = '.';
    const char* a = s.data();
    if (!s.empty() && s[0] == '+') ++a;
    double w = 0;
    std::from_chars(a, s.data() + s.size(), w);
    return w;
}
} // namespace

double Winkel_Wert(std::string_view text, int nummer, int start, bool punkt) {
    int j = 0;
    bool innen = false, genommen = false;
    std::string gesammelt, vorzeichen;
    // The wanted number's sign is kept apart from its digits and applied to
    // the value at the end, so "-0" of "-0°30'" stays a negative zero and
    // the caller can still see the minus of a zero degree group.
    bool minus = false;
    auto wert = [&](double betrag) { return minus ? -betrag : betrag; };
    for (std::size_t i = start > 1 ? static_cast<std::size_t>(start - 1) : 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            if (!innen) {
                ++j;
                innen = true;
                if (j == nummer) minus = vorzeichen == "-";
            }
            if (j == nummer) gesammelt += c;
        } else if (c == '.' || c == ',') {
            if ((c == '.') == punkt && j == nummer && innen && !genommen) {
                gesammelt += c;
                genommen = true;
            }
        } else if (c == '+' || c == '-') {
            if (innen) innen = false;
            else vorzeichen = std::string(1, c);
        } else if (c == '%') {
            if (j == nummer && innen) return wert(umwandeln(gesammelt) / 100);
            innen = false;
        } else {
            if (j == nummer) return wert(umwandeln(gesammelt));
            vorzeichen.clear();
            innen = false;
        }
    }
    if (innen && !gesammelt.empty()) return wert(umwandeln(gesammelt));
    return 0;
}

} // namespace kel
