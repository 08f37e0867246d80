#include "app/Hilfesprache.h"

#include <algorithm>

namespace kel {

namespace {

bool c_gebiet(const std::string& sprache) {
    const std::string name = sprache.substr(0, sprache.find_first_of(".@"));
    return name == "C" || name == "POSIX";
}

} // namespace

std::string Systemsprache(const char* language, const char* lc_all, const char* lc_messages, const char* lang) {
    std::string gebiet;
    for (const char* v : {lc_all, lc_messages, lang})
        if (v && *v) {
            gebiet = v;
            break;
        }
    // As gettext does, LANGUAGE counts only where the locale is not C.
    if (language && !gebiet.empty() && !c_gebiet(gebiet)) {
        // A list of languages by preference; empty entries are skipped.
        const std::string liste = language;
        std::size_t anfang = 0;
        while (anfang <= liste.size()) {
            const std::size_t ende = std::min(liste.find(':', anfang), liste.size());
            if (ende > anfang) return liste.substr(anfang, ende - anfang);
            anfang = ende + 1;
        }
    }
    return gebiet;
}

bool Englische_Oberflaeche(const std::string& systemsprache) {
    // The C locale, with or without a code set or modifier: C, C.UTF-8, POSIX.
    return !systemsprache.empty() && systemsprache.rfind("de", 0) != 0 && !c_gebiet(systemsprache);
}

std::vector<std::string> Hilfeordner(const std::string& systemsprache) {
    if (!Englische_Oberflaeche(systemsprache)) return {"hilfe"};
    return {"hilfe/en", "hilfe"};
}

std::vector<std::string> Uebersetzungsdateien(const std::string& systemsprache, const std::vector<std::string>& ordner) {
    std::vector<std::string> dateien;
    if (!Englische_Oberflaeche(systemsprache)) return dateien;
    for (const std::string& o : ordner)
        if (!o.empty()) dateien.push_back(o + "/uebersetzungen/kelvara_en.qm");
    return dateien;
}

} // namespace kel
