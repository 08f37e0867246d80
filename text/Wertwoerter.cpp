/*
 * Turns the German value words the core keeps into display text. The English word is used only
 * when the locale's interface flag is set; every other case hands the given text back unchanged.
 */
#include "text/Wertwoerter.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kel {

std::string Tageswort(std::string_view text, const Gebietsschema& g) {
    if (g.englische_oberflaeche) {
        static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> woerter{
            {{"immer", "always"}, {"nie", "never"}, {"nicht", "none"}}};
        for (const auto& [de, en] : woerter)
            if (text == de) return std::string(en);
    }
    return std::string(text);
}

std::string Sonnenabstand_Text(double abstand, const Gebietsschema& g) {
    // The backslash keeps the "E" from being read as an exponent mark.
    return Format_Zahl(abstand, g.englische_oberflaeche ? "0.000000000 AU" : "0.000000000 A\\E", g);
}

std::string Name_jetzt(const Gebietsschema& g) { return g.englische_oberflaeche ? "now" : "jetzt"; }

std::string Zonenname(const std::string& name, const std::string& englisch, const Gebietsschema& g) {
    static constexpr std::array<std::string_view, 6> deutsche{"MEZ", "MESZ", "OEZ", "OESZ", "WEZ", "WESZ"};
    // A German interface, or a zone line without an English name, keeps the given name without
    // looking it up among the six German abbreviations.
    if (!g.englische_oberflaeche || englisch.empty()) return name;
    if (std::find(deutsche.begin(), deutsche.end(), name) == deutsche.end()) return name;
    return englisch;
}

} // namespace kel
