/*
 * Parses the caption file into old/new pairs and applies them in file order.
 * Beschriftungsdatei_lesen reads the lines through Zeilen_lesen and hands them to
 * Beschriftungszeilen; the replace functions then run each caption through every pair.
 */
#include "files/Beschriftungen.h"

#include "files/Textdatei.h"

namespace kel {

std::vector<Beschriftungszeile> Beschriftungszeilen(const std::vector<std::string>& zeilen) {
    std::vector<Beschriftungszeile> ersetzungen;
    for (const std::string& z : zeilen) {
        if (!z.empty() && z.front() == '*') continue;
        const auto p = z.find('=');
        if (p == std::string::npos) continue;
        // Splits at the first "=", so "a=b=c" maps "a" to "b=c"; an empty line has no "=" and is
        // skipped.
        ersetzungen.push_back({z.substr(0, p), z.substr(p + 1)});
    }
    return ersetzungen;
}

std::vector<Beschriftungszeile> Beschriftungsdatei_lesen(const std::filesystem::path& ordner) {
    const auto zeilen = Zeilen_lesen(ordner / BESCHRIFTUNGSDATEI);
    return zeilen ? Beschriftungszeilen(*zeilen) : std::vector<Beschriftungszeile>{};
}

std::string Beschriftung_ersetzen(const std::vector<Beschriftungszeile>& zeilen, std::string beschriftung) {
    // There is no early exit, so a later line can replace what an earlier line produced.
    for (const auto& z : zeilen)
        if (beschriftung == z.alt) beschriftung = z.neu;
    return beschriftung;
}

bool Beschriftungen_ersetzen(const std::vector<Beschriftungszeile>& zeilen, std::vector<std::string>& beschriftungen) {
    bool geaendert = false;
    for (auto& b : beschriftungen) {
        std::string neu = Beschriftung_ersetzen(zeilen, b);
        if (neu != b) {
            b = std::move(neu);
            geaendert = true;
        }
    }
    return geaendert;
}

} // namespace kel
