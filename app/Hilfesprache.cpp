#include "app/Hilfesprache.h"

#include <algorithm>

namespace kel {

std::string Systemsprache(const char* language, const char* lc_all, const char* lc_messages, const char* lang) {
    if (language) {
        // A list of languages by preference; empty entries are skipped.
        const std::string liste = language;
        std::size_t anfang = 0;
        while (anfang <= liste.size()) {
            const std::size_t ende = std::min(liste.find(':', anfang), liste.size());
            if (ende > anfang) return liste.substr(anfang, ende - anfang);
            anfang = ende + 1;
        }
    }
    for (const char* v : {lc_all, lc_messages, lang})
        if (v && *v) return v;
    return {};
}

bool Englische_Oberflaeche(const std::string& systemsprache) {
    if (systemsprache.empty() || systemsprache.rfind("de", 0) == 0) return false;
    const std::string name = systemsprache.substr(0, systemsprache.find_first_of(".@"));
    return name != "C" && name != "POSIX";
}

std::vector<std::string> Hilfeordner(const std::string& systemsprache) {
    if (systemsprache.rfind("de", 0) == 0) return {"hilfe"};
    return {"hilfe/en", "hilfe"};
}

} // namespace kel
