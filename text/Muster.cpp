#include "text/Muster.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "text/Ganzzahl.h"
#include "text/Runden.h"
#include "text/Zahltext.h"

namespace kel {

Gebietsschema Gebietsschema::deutsch() {
    Gebietsschema g;
    g.dezimal = ",";
    g.tag_kurz = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    g.tag_lang = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
    g.monat_kurz = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
    return g;
}

Gebietsschema Gebietsschema::englisch() {
    Gebietsschema g;
    g.dezimal = ".";
    g.tag_kurz = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    g.tag_lang = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    g.monat_kurz = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return g;
}

Gebietsschema Oberflaechengebiet(Gebietsschema g, bool englisch) {
    g.englische_oberflaeche = englisch;
    const Gebietsschema de = Gebietsschema::deutsch();
    if (englisch && g.tag_kurz == de.tag_kurz && g.tag_lang == de.tag_lang && g.monat_kurz == de.monat_kurz) {
        const Gebietsschema en = Gebietsschema::englisch();
        g.tag_kurz = en.tag_kurz;
        g.tag_lang = en.tag_lang;
        g.monat_kurz = en.monat_kurz;
    }
    return g;
}

// The exact binary value decides: to_chars writes its exact decimal digits,
// rounded only far beyond the place that matters here.
void Runden_ausgeschrieben(double wert, int stellen, std::string& ganz, std::string& bruch) {
    const int extra = 25;
    // A double has at most 309 integer digits.
    std::string s(320 + static_cast<std::size_t>(stellen + extra), '\0');
    const auto r = std::to_chars(s.data(), s.data() + s.size(), std::fabs(wert), std::chars_format::fixed,
                                 stellen + extra);
    s.resize(static_cast<std::size_t>(r.ptr - s.data()));
    const auto punkt = s.find('.');
    std::string ziffern = s.substr(0, punkt) + s.substr(punkt + 1, static_cast<std::size_t>(stellen));
    const char naechste = s[punkt + 1 + static_cast<std::size_t>(stellen)];
    if (naechste >= '5') {
        int i = static_cast<int>(ziffern.size()) - 1;
        while (i >= 0 && ziffern[static_cast<std::size_t>(i)] == '9') ziffern[static_cast<std::size_t>(i--)] = '0';
        if (i < 0) ziffern.insert(ziffern.begin(), '1');
        else ++ziffern[static_cast<std::size_t>(i)];
    }
    ganz = ziffern.substr(0, ziffern.size() - static_cast<std::size_t>(stellen));
    bruch = ziffern.substr(ziffern.size() - static_cast<std::size_t>(stellen));
    const auto erste = ganz.find_first_not_of('0');
    ganz = erste == std::string::npos ? std::string() : ganz.substr(erste);
}

namespace {

using u64 = unsigned long long;
using u128 = unsigned __int128;

// 10^n for n from 0 to 19.
constexpr std::array<u64, 20> ZEHN_HOCH = [] {
    std::array<u64, 20> t{};
    u64 p = 1;
    for (auto& z : t) {
        z = p;
        p *= 10;
    }
    return t;
}();

// `n` as decimal digits, at least `breite` of them (leading zeros).
void ziffern_an(std::string& aus, u64 n, int breite) {
    char puffer[24];
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, n);
    const auto fehlend = breite - static_cast<int>(r.ptr - puffer);
    if (fehlend > 0) aus.append(static_cast<std::size_t>(fehlend), '0');
    aus.append(puffer, r.ptr);
}

} // namespace

// The same digits as Runden_ausgeschrieben, from the binary value in integer
// arithmetic: |wert| = f / 2^k exactly, so floor(|wert| * 10^(stellen+1))
// and the remainder beyond it are exact. The written-out form rounds 25
// places behind the decimal that decides; that rounding reaches the decimal
// only when the remainder lies within 0.5e-24 of a whole unit, and such values
// (and those too large or too finely divided for 128 bits) take that form.
void Runden(double wert, int stellen, std::string& ganz, std::string& bruch) {
    const double m = std::fabs(wert);
    if (stellen < 0 || stellen > 17 || !(m < 1e19)) return Runden_ausgeschrieben(wert, stellen, ganz, bruch);
    ganz.clear();
    bruch.clear();
    if (m == 0) {
        bruch.assign(static_cast<std::size_t>(stellen), '0');
        return;
    }
    int e2 = 0;
    const double mantisse = std::frexp(m, &e2);               // m = mantisse * 2^e2, mantisse in [0.5, 1)
    const u64 f = Ganzzahl<u64>(std::ldexp(mantisse, 53), 0ULL); // exact: 53 bits
    const int k = 53 - e2;                                    // m = f / 2^k
    if (k <= 0) {
        // A whole number below 1e19: no decimals.
        ziffern_an(ganz, f << -k, 1);
        bruch.assign(static_cast<std::size_t>(stellen), '0');
        return;
    }
    if (k > 127) return Runden_ausgeschrieben(wert, stellen, ganz, bruch);
    const auto s = static_cast<std::size_t>(stellen);
    const u128 produkt = static_cast<u128>(f) * ZEHN_HOCH[s + 1]; // below 2^113
    const u128 eins = static_cast<u128>(1) << k;
    const u128 rest = produkt & (eins - 1);
    if (k > 66 && eins - rest <= (eins >> 66)) return Runden_ausgeschrieben(wert, stellen, ganz, bruch);
    const u128 q = produkt >> k;                 // floor(m * 10^(stellen+1))
    u64 ganzteil = 0, bruchteil = 0;
    if ((q >> 64) == 0) {
        // The usual case, in 64 bits: 128-bit division is a library call.
        const u64 q64 = static_cast<u64>(q);
        const u64 z = q64 / 10 + (q64 % 10 >= 5 ? 1 : 0); // rounded to `stellen` decimals
        ganzteil = z / ZEHN_HOCH[s];
        bruchteil = z % ZEHN_HOCH[s];
    } else {
        const u128 z = q / 10 + (q % 10 >= 5 ? 1 : 0);
        ganzteil = static_cast<u64>(z / ZEHN_HOCH[s]); // at most 1e19
        bruchteil = static_cast<u64>(z % ZEHN_HOCH[s]);
    }
    if (ganzteil != 0) ziffern_an(ganz, ganzteil, 1);
    if (stellen > 0) ziffern_an(bruch, bruchteil, stellen);
}

namespace {

// wert / 10^exp without the power leaving the double's range on the way
// (10^-324 is already 0, which made a tiny value's mantissa infinite).
double skalieren(double wert, int exp) {
    for (; exp < -300; exp += 300) wert *= 1e300;
    for (; exp > 300; exp -= 300) wert /= 1e300;
    return wert / std::pow(10.0, exp);
}

// Trivial members only: an array of them costs nothing until written.
struct Element {
    enum Art : unsigned char { Text, Ganz0, GanzRaute, Punkt, Bruch0, BruchRaute, Exponent } art;
    char exp_zeichen, exp_modus; // the exponent's letter and sign mode ('+' or '-')
    int exp_ziffern;
    const char* text_anfang;     // literal text: pattern characters as they are
    std::size_t text_laenge;
    std::string_view text() const { return {text_anfang, text_laenge}; }
};

Element element(Element::Art art, std::string_view text = {}, char exp_zeichen = 0, char exp_modus = 0) {
    return {art, exp_zeichen, exp_modus, 0, text.data(), text.size()};
}

// The pattern as elements, at most one per character, into `e`, which has
// room for muster.size() of them. Returns how many. A literal stays a view
// into the pattern: a number is formatted without allocating its pattern.
std::size_t zerlegen(std::string_view m, Element* e) {
    std::size_t n = 0;
    bool nach_punkt = false, im_exponent = false;
    for (std::size_t i = 0; i < m.size(); ++i) {
        const char c = m[i];
        if (c == '\\' && i + 1 < m.size()) {
            // Escape the whole UTF-8 character that follows.
            std::size_t len = 1;
            while (i + 1 + len < m.size() && (static_cast<unsigned char>(m[i + 1 + len]) & 0xC0) == 0x80) ++len;
            e[n++] = element(Element::Text, m.substr(i + 1, len));
            i += len;
        } else if ((c == '0' || c == '#') && im_exponent) {
            // An escaped literal inside the exponent ends its digits: a
            // digit after it lands on the literal and writes nothing.
            ++e[n - 1].exp_ziffern;
        } else if (c == '0' || c == '#') {
            if (nach_punkt) e[n++] = element(c == '0' ? Element::Bruch0 : Element::BruchRaute);
            else e[n++] = element(c == '0' ? Element::Ganz0 : Element::GanzRaute);
        } else if (c == '.' && !nach_punkt && !im_exponent) {
            nach_punkt = true;
            e[n++] = element(Element::Punkt);
        } else if ((c == 'E' || c == 'e') && i + 1 < m.size() &&
                   (m[i + 1] == '+' || m[i + 1] == '-' || m[i + 1] == '0' || m[i + 1] == '#')) {
            char modus = '-';
            if (m[i + 1] == '+' || m[i + 1] == '-') modus = m[++i];
            e[n++] = element(Element::Exponent, {}, c, modus);
            im_exponent = true;
        } else {
            if (im_exponent && e[n - 1].art == Element::Exponent) im_exponent = false;
            e[n++] = element(Element::Text, m.substr(i, 1));
        }
    }
    return n;
}

} // namespace

namespace {
std::string zahl_text(double wert, int stellen, const Gebietsschema& g);
}

std::string Format_Zahl(double wert, std::string_view muster, const Gebietsschema& g) {
    // No pattern can place the digits of an infinity; it reads as the system writes it.
    if (!std::isfinite(wert)) return zahl_text(wert, 15, g);
    // The clock's patterns are short; a longer one takes the heap.
    Element kurz[24];
    std::vector<Element> lang;
    Element* anfang = kurz;
    if (muster.size() > std::size(kurz)) {
        lang.resize(muster.size());
        anfang = lang.data();
    }
    const std::span<const Element> elemente(anfang, zerlegen(muster, anfang));
    int ganz_stellen = 0, bruch_stellen = 0, bruch_pflicht = 0;
    const Element* exponent = nullptr;
    for (const auto& e : elemente) {
        if (e.art == Element::Ganz0 || e.art == Element::GanzRaute) ++ganz_stellen;
        if (e.art == Element::Bruch0 || e.art == Element::BruchRaute) ++bruch_stellen;
        if (e.art == Element::Bruch0) bruch_pflicht = bruch_stellen;
        if (e.art == Element::Exponent) exponent = &e;
    }

    int exp = 0;
    double mantisse = wert;
    if (exponent && wert != 0 && std::isfinite(wert)) {
        // Scale so that the integer placeholders hold exactly their digits.
        const int ziel = ganz_stellen > 0 ? ganz_stellen : 1;
        // A finite non-zero double has a decimal exponent between -324 and 308.
        exp = Ganzzahl<int>(std::floor(std::log10(std::fabs(wert))), 0) - (ziel - 1);
        mantisse = skalieren(wert, exp);
        std::string gz, bz;
        if (std::isfinite(mantisse)) Runden(mantisse, bruch_stellen, gz, bz);
        if (static_cast<int>(gz.size()) > ziel) { ++exp; mantisse = skalieren(wert, exp); }
        // More integer placeholders than a double has digits: no placing of its digits either.
        if (!std::isfinite(mantisse)) return zahl_text(wert, 15, g);
    }

    std::string ganz, bruch;
    Runden(mantisse, bruch_stellen, ganz, bruch);
    // Optional trailing decimals ("#") are dropped when zero.
    while (static_cast<int>(bruch.size()) > bruch_pflicht && !bruch.empty() && bruch.back() == '0') bruch.pop_back();

    std::string aus;
    if (wert < 0) aus += '-';

    int ganz_index = 0; // how many integer placeholders have been written
    std::size_t bruch_index = 0;
    for (const auto& e : elemente) {
        switch (e.art) {
        case Element::Text: aus += e.text(); break;
        case Element::Ganz0:
        case Element::GanzRaute: {
            const int von_rechts = ganz_stellen - ganz_index; // position counted from the right, 1-based
            if (ganz_index == 0 && static_cast<int>(ganz.size()) > ganz_stellen)
                aus.append(ganz, 0, ganz.size() - static_cast<std::size_t>(ganz_stellen));
            if (static_cast<int>(ganz.size()) >= von_rechts) aus += ganz[ganz.size() - static_cast<std::size_t>(von_rechts)];
            else if (e.art == Element::Ganz0) aus += '0';
            ++ganz_index;
            break;
        }
        case Element::Punkt:
            if (!bruch.empty() || bruch_pflicht > 0) aus += g.dezimal;
            break;
        case Element::Bruch0:
        case Element::BruchRaute:
            if (bruch_index < bruch.size()) aus += bruch[bruch_index];
            ++bruch_index;
            break;
        case Element::Exponent: {
            aus += e.exp_zeichen;
            if (exp < 0) aus += '-';
            else if (e.exp_modus == '+') aus += '+';
            char z[12];
            const auto r = std::to_chars(z, z + sizeof z, std::abs(exp));
            const auto laenge = static_cast<int>(r.ptr - z);
            if (e.exp_ziffern > laenge) aus.append(static_cast<std::size_t>(e.exp_ziffern - laenge), '0');
            aus.append(z, r.ptr);
            break;
        }
        }
    }
    return aus;
}

double Tagnummer(int jahr, int monat, int tag) {
    // Days from civil (proleptic Gregorian), shifted to 1899-12-30 = 0.
    const long long y = static_cast<long long>(jahr) - (monat <= 2 ? 1 : 0);
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long mp = (monat + 9) % 12;
    const long long doy = (153 * mp + 2) / 5 + tag - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const long long tage_1970 = era * 146097 + doe - 719468;
    return static_cast<double>(tage_1970 + 25569);
}

namespace {
void civil_aus_tagen(long long z, int& jahr, int& monat, int& tag) {
    z -= 25569;      // to days since 1970-01-01
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    tag = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    monat = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    jahr = static_cast<int>(yoe + era * 400 + (monat <= 2 ? 1 : 0));
}

std::string zwei(long long n) {
    std::string s = std::to_string(n);
    return s.size() < 2 ? "0" + s : s;
}
} // namespace

std::string Format_Datum(double tagnummer, std::string_view muster, const Gebietsschema& g) {
    // Some 270 million years either side; beyond, the day count's arithmetic
    // would overflow. A day number that is not a number is taken as day 0.
    constexpr double GRENZE = 1e11;
    tagnummer = std::isnan(tagnummer) ? 0.0 : std::clamp(tagnummer, -GRENZE, GRENZE);
    const double ganz = std::floor(tagnummer);
    long long tage = Ganzzahl<long long>(ganz, 0);
    long long sekunden = Ganzzahl<long long>(std::round((tagnummer - ganz) * 86400.0), 0);
    if (sekunden >= 86400) { ++tage; sekunden -= 86400; }
    int jahr, monat, tag;
    civil_aus_tagen(tage, jahr, monat, tag);
    const int wochentag = static_cast<int>(((tage - 1) % 7 + 7) % 7); // 0 = Sunday; day 1 is a Sunday

    std::string aus;
    std::size_t i = 0;
    auto lauf = [&](char c) {
        std::size_t n = 0;
        while (i + n < muster.size() && muster[i + n] == c) ++n;
        return n;
    };
    while (i < muster.size()) {
        const char c = muster[i];
        if (c == '\\' && i + 1 < muster.size()) { aus += muster[i + 1]; i += 2; continue; }
        std::size_t n = (c == 'd' || c == 'M' || c == 'h' || c == 'm' || c == 's') ? lauf(c) : 0;
        if (c == 'd' && n >= 4) aus += g.tag_lang[static_cast<std::size_t>(wochentag)];
        else if (c == 'd' && n == 3) aus += g.tag_kurz[static_cast<std::size_t>(wochentag)];
        else if (c == 'd' && n == 2) aus += zwei(tag);
        else if (c == 'd' && n == 1) aus += std::to_string(tag);
        else if (c == 'M' && n >= 3) aus += g.monat_kurz[static_cast<std::size_t>(monat - 1)];
        else if (c == 'M') aus += n == 2 ? zwei(monat) : std::to_string(monat);
        else if (c == 'h') aus += n >= 2 ? zwei(sekunden / 3600) : std::to_string(sekunden / 3600);
        else if (c == 'm') aus += n >= 2 ? zwei(sekunden / 60 % 60) : std::to_string(sekunden / 60 % 60);
        else if (c == 's') aus += n >= 2 ? zwei(sekunden % 60) : std::to_string(sekunden % 60);
        else { aus += c; n = 1; }
        i += n;
    }
    return aus;
}

namespace {
// As "%.15G" writes it in the "C" locale: to_chars in general form follows
// the same rules (plain or exponent, trailing zeros dropped), in lower case.
std::string zahl_text(double wert, int stellen, const Gebietsschema& g) {
    if (wert == 0) return "0";
    // A whole number of fewer digits than `stellen` is written plainly, its digits as they are.
    if (std::fabs(wert) < 1e7 && wert == std::trunc(wert)) {
        char ganz[16];
        const auto r = std::to_chars(ganz, ganz + sizeof ganz, Ganzzahl<long>(wert, 0L));
        return std::string(ganz, r.ptr);
    }
    wert = Lesbar_begrenzt(wert, stellen); // the text must read back
    char puffer[64];
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::general, stellen);
    std::string s;
    for (const char* p = puffer; p != r.ptr; ++p) {
        if (*p == '.') s += g.dezimal;
        else s += (*p >= 'a' && *p <= 'z') ? static_cast<char>(*p - 'a' + 'A') : *p; // "E+15", "INF", "NAN"
    }
    return s;
}
} // namespace

std::string Gebietszahl_Text(double wert, const Gebietsschema& g) { return zahl_text(wert, 15, g); }

std::string Gebietszahl_Text_einfach(float wert, const Gebietsschema& g) { return zahl_text(static_cast<double>(wert), 7, g); }

double Gebietszahl_Wert(std::string_view text, const Gebietsschema& g, bool* ok) {
    if (ok) *ok = false;
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    std::string s(text);
    if (g.dezimal != ".") {
        if (s.find('.') != std::string::npos) return 0;
        const auto p = s.find(g.dezimal);
        if (p != std::string::npos) s.replace(p, g.dezimal.size(), ".");
    }
    const char* anfang = s.data();
    if (!s.empty() && s[0] == '+') ++anfang;
    double wert = 0;
    const auto [ende, fehler] = std::from_chars(anfang, s.data() + s.size(), wert);
    if (fehler != std::errc() || ende != s.data() + s.size() || s.empty() || !std::isfinite(wert)) return 0;
    if (ok) *ok = true;
    return wert;
}

} // namespace kel
