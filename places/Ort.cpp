/*
 * Turns coordinate text into degrees and checks it. Koordinate_lesen first maps pasted marks to
 * ASCII with vereinheitlichen. It then walks the text with one index: an optional sign, up to four
 * number groups with their marks, and an exponent allowed only in a lone first group. The groups
 * are combined sexagesimally and checked against the range for longitude or latitude. Stored
 * places hold locale text instead, which Koordinaten_nutzbar reads with Gebietszahl_Wert, and the
 * Nutzbare_ functions fall back to 0 for both coordinates when either fails.
 */
#include "places/Ort.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "text/Zahltext.h"

namespace kel {

Ortsdaten Standardort(const Gebietsschema& g) {
    // The latitude 51 + 28/60 + 40/3600 ≈ 51.4778 is stored as locale text, like every coordinate
    // a place keeps.
    return {.Name = "Greenwich",
            .Breite = Gebietszahl_Text(51.0 + 28.0 / 60 + 40.0 / 3600, g),
            .Laenge = "0",
            .Zone = "1"};
}

namespace {

// What users paste for the same marks: dashes for the minus, primes for
// minutes and seconds, other blanks for the blank, the ordinal sign or the
// ring for the degree sign. Returns the text with plain ASCII marks.
std::string vereinheitlichen(std::string_view text) {
    struct Ersatz {
        std::string_view von, nach;
    };
    // Entries are tried in order and the first match wins. A keyboard double quote becomes two
    // apostrophes, so it counts as the seconds mark. The ordinal sign and the ring both become the
    // two-byte UTF-8 degree sign that the parser looks for.
    static constexpr Ersatz ERSATZ[] = {
        {"\u2212", "-"}, {"\u2010", "-"}, {"\u2011", "-"}, {"\u2012", "-"}, {"\u2013", "-"}, {"\u2014", "-"},
        {"\uFE63", "-"}, {"\uFF0D", "-"}, {"\u2032", "'"}, {"\u2033", "''"}, {"\u2034", "'''"}, {"\"", "''"},
        {"\u00A0", " "}, {"\u202F", " "}, {"\u2009", " "}, {"\u00BA", "\u00B0"}, {"\u02DA", "\u00B0"},
    };
    std::string s;
    s.reserve(text.size());
    // Matching is bytewise on UTF-8. Any byte that begins no entry is copied unchanged, so other
    // multibyte characters pass through intact.
    for (std::size_t i = 0; i < text.size();) {
        bool ersetzt = false;
        for (const Ersatz& e : ERSATZ)
            if (text.substr(i, e.von.size()) == e.von) {
                s += e.nach;
                i += e.von.size();
                ersetzt = true;
                break;
            }
        if (!ersetzt) s += text[i++];
    }
    return s;
}

bool ziffer(char c) { return c >= '0' && c <= '9'; }

const char* const KEINE_ZAHL = "keine Zahl in Dezimal- oder Sexagesimalschreibweise";

} // namespace

bool Koordinate_im_Bereich(double grad, Koordinate art) {
    const double grenze = art == Koordinate::Laenge ? 180 : 90;
    return std::isfinite(grad) && grad >= -grenze && grad <= grenze;
}

std::string Koordinatenbereich(Koordinate art) { return art == Koordinate::Laenge ? "-180 bis 180" : "-90 bis 90"; }

Koordinatenwert Koordinate_lesen(std::string_view eingabe, Koordinate art) {
    const std::string text = vereinheitlichen(eingabe);
    std::size_t i = 0;
    const auto leer = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    };
    const auto abgelehnt = [&](std::string grund) { return Koordinatenwert{std::nullopt, std::move(grund)}; };
    const auto keine_zahl = [&] {
        // The commonest mistakes get their own words.
        std::size_t trenner = 0;
        for (const char c : text) trenner += c == '.' || c == ',';
        if (trenner > 1) return abgelehnt("höchstens ein Dezimalzeichen, keine Tausendertrennung");
        if (text.find_first_of("xX") != std::string::npos) return abgelehnt("keine Hexadezimalzahl");
        return abgelehnt(KEINE_ZAHL);
    };

    leer();
    // A text that is empty or only blanks reads as 0 and is not refused.
    if (i == text.size()) return {0.0, ""};
    bool minus = false;
    if (text[i] == '+' || text[i] == '-') {
        minus = text[i] == '-';
        ++i;
        leer();
    }
    // Up to four groups; the marks, when given, in their order: ° ' '' '''.
    std::array<double, 4> gruppe{};
    int anzahl = 0;
    bool bruch = false;
    while (i < text.size()) {
        // A fifth group is refused. So is any group after one that had decimals or an exponent,
        // which keeps decimals to the last group.
        if (anzahl == 4 || bruch) return keine_zahl();
        std::string ganz, teil;
        while (i < text.size() && ziffer(text[i])) ganz += text[i++];
        if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
            bruch = true;
            ++i;
            while (i < text.size() && ziffer(text[i])) teil += text[i++];
        }
        if (ganz.empty() && teil.empty()) return keine_zahl();
        // An exponent only in the decimal notation: one group, nothing after it.
        long exponent = 0;
        std::string exponenttext;
        // Example "1E-05": ganz "1", exponenttext "-05", exponent -5, so zahl becomes "1.0e-05".
        // Only trailing blanks may follow the exponent.
        if (anzahl == 0 && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
            std::size_t k = i + 1;
            if (k < text.size() && (text[k] == '+' || text[k] == '-')) exponenttext += text[k++];
            const std::size_t anfang = k;
            while (k < text.size() && ziffer(text[k])) exponenttext += text[k++];
            if (k == anfang) return keine_zahl();
            i = k;
            leer();
            if (i != text.size()) return keine_zahl();
            bruch = true;
            // Only its size matters beyond a few digits: the value is then 0 or out of range.
            const std::string_view ziffern = std::string_view(exponenttext).substr(exponenttext[0] == '+' || exponenttext[0] == '-');
            // More than six digits is taken as 1000000, which keeps std::stol from overflowing.
            exponent = ziffern.size() > 6 ? 1000000 : std::stol(std::string(ziffern));
            if (exponenttext[0] == '-') exponent = -exponent;
        }
        // The text is always rebuilt with ".", so from_chars reads it whatever the locale. For
        // example ",5" becomes "0.5".
        const std::string zahl = (ganz.empty() ? "0" : ganz) + "." + (teil.empty() ? "0" : teil) +
                                 (exponenttext.empty() ? "" : "e" + exponenttext);
        double w = 0;
        const auto [ende, fehler] = std::from_chars(zahl.data(), zahl.data() + zahl.size(), w);
        if (ende != zahl.data() + zahl.size()) return keine_zahl();
        // from_chars leaves w untouched on overflow or underflow, so the magnitude decides.
        // "1e400" gives 1 + 400 > 0, so HUGE_VAL, which the range check then refuses.
        // "0.0001e-400" gives -3 - 400, so 0.
        if (fehler == std::errc::result_out_of_range) {
            // Too large or too small for a double: which, from the decimal magnitude.
            const std::size_t erste = ganz.find_first_not_of('0');
            const long stellen = erste != std::string::npos ? static_cast<long>(ganz.size() - erste)
                                                            : -static_cast<long>(std::min(teil.find_first_not_of('0'), teil.size()));
            w = stellen + exponent > 0 ? HUGE_VAL : 0.0;
        }
        gruppe.at(static_cast<std::size_t>(anzahl)) = w;
        ++anzahl;
        leer();
        if (i == text.size()) break;
        // The group's mark: the degree sign, or as many apostrophes as the
        // group's place (one for minutes), or ":" between groups.
        if (text.compare(i, 2, "\u00B0") == 0) {
            if (anzahl != 1) return keine_zahl();
            i += 2;
        } else if (text[i] == '\'') {
            int striche = 0;
            while (i < text.size() && text[i] == '\'') ++striche, ++i;
            if (striche != anzahl - 1) return keine_zahl();
        } else if (text[i] == ':') {
            ++i;
            leer();
            if (i == text.size()) return keine_zahl();
        } else if (!ziffer(text[i]) && text[i] != '.' && text[i] != ',') {
            return keine_zahl();
        } else if (i > 0 && text[i - 1] != ' ' && text[i - 1] != '\t') {
            return keine_zahl();
        }
        leer();
    }
    if (anzahl == 0) return keine_zahl();
    // Only minutes and later groups are limited to 60. Degrees are bounded by the range check.
    for (int k = 1; k < anzahl; ++k)
        if (gruppe.at(static_cast<std::size_t>(k)) >= 60)
            return abgelehnt("Minuten, Sekunden und Sechzigstel müssen kleiner als 60 sein");
    // Example "52°31,2'": 31.2 / 60 + 52 = 52.52. Missing groups stay 0.
    double v = ((gruppe[3] / 60 + gruppe[2]) / 60 + gruppe[1]) / 60 + gruppe[0];
    // The sign applies to the whole value, so "-0°30'" gives -0.5.
    if (minus) v = -v;
    if (!Koordinate_im_Bereich(v, art))
        return abgelehnt("außerhalb von " + Koordinatenbereich(art) + " Grad");
    return {v, ""};
}

bool Koordinaten_nutzbar(const Ortsdaten& o, const Gebietsschema& g) {
    bool l = false, b = false;
    const double laenge = Gebietszahl_Wert(o.Laenge, g, &l);
    const double breite = Gebietszahl_Wert(o.Breite, g, &b);
    // An empty coordinate is 0, as everywhere else.
    return (l || o.Laenge.empty()) && (b || o.Breite.empty()) && Koordinate_im_Bereich(laenge, Koordinate::Laenge) &&
           Koordinate_im_Bereich(breite, Koordinate::Breite);
}

// Both coordinates are checked together, so one bad coordinate makes both read as 0.
double Nutzbare_Laenge(const Ortsdaten& o, const Gebietsschema& g) {
    return Koordinaten_nutzbar(o, g) ? Gebietszahl_Wert(o.Laenge, g) : 0.0;
}

double Nutzbare_Breite(const Ortsdaten& o, const Gebietsschema& g) {
    return Koordinaten_nutzbar(o, g) ? Gebietszahl_Wert(o.Breite, g) : 0.0;
}

std::string Koordinate_Text(double grad, const Gebietsschema& g) { return Zahl_schlicht(grad, 15, g.dezimal); }

} // namespace kel
