/*
 * Matches zones by name and works out the computer's zone. The helpers fold ASCII case and treat
 * "_" as a space for searching. Systemzone tries TZ, then the /etc/localtime link target, then the
 * /etc/timezone text, reducing each through aus_pfad and kennung_moeglich. Systemzone_lesen
 * gathers those three from the system, and Vorgabezone offers the result to a row that just
 * received its first name.
 */
#include "places/Zonenwahl.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace kel {

namespace {

// Other bytes, including UTF-8 parts such as those of "ö", compare unchanged.
char einheitlich(char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
    if (c == '_') return ' ';
    return c;
}

// Plain substring search on folded characters. An empty `teil` matches at position 0, which is why
// an empty filter keeps every zone. Example: "new york" matches "America/New_York" at position 8.
bool enthaelt(std::string_view text, std::string_view teil) {
    if (teil.size() > text.size()) return false;
    for (std::size_t i = 0; i + teil.size() <= text.size(); ++i) {
        std::size_t k = 0;
        while (k < teil.size() && einheitlich(text[i + k]) == einheitlich(teil[k])) ++k;
        if (k == teil.size()) return true;
    }
    return false;
}

// Only space, tab, CR and LF are stripped, which removes the trailing newline of /etc/timezone.
std::string_view ohne_rand(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// "Europe/Berlin" from a path such as "/usr/share/zoneinfo/Europe/Berlin" or
// "../usr/share/zoneinfo/posix/Europe/Berlin"; a plain name stays as it is,
// a path outside a zoneinfo folder names no zone.
std::string aus_pfad(std::string_view s) {
    const std::string_view marke = "zoneinfo/";
    // rfind keeps only what follows the last "zoneinfo/" in the path.
    const auto p = s.rfind(marke);
    if (p != std::string_view::npos) s.remove_prefix(p + marke.size());
    else if (!s.empty() && (s.front() == '/' || s.front() == '.')) return {};
    for (std::string_view vorsatz : {"posix/", "right/"})
        if (s.substr(0, vorsatz.size()) == vorsatz) s.remove_prefix(vorsatz.size());
    return std::string(s);
}

// An identifier is letters, digits and "/_-+" only; a TZ rule such as
// "CET-1CEST,M3.5.0" or "<+03>-3" has other characters or digits in places
// no name of the zone file has. A name without "/" counts only as "UTC".
bool kennung_moeglich(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s) {
        const bool gut = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
                         c == '_' || c == '-' || c == '+';
        if (!gut) return false;
    }
    return s.find('/') != std::string_view::npos || s == "UTC";
}

} // namespace

std::string Zonenwahlname(const Zeitzonendaten& zone) {
    return zone.Zonenkennung.empty() ? zone.Winterzeitname : zone.Zonenkennung;
}

long Zone_nach_Kennung(const std::vector<Zeitzonendaten>& zonen, std::string_view kennung) {
    // An empty identifier never matches, not even the built-in UTC zone, whose identifier is
    // empty.
    if (kennung.empty()) return 0;
    for (std::size_t i = 0; i < zonen.size(); ++i)
        if (zonen[i].Zonenkennung == kennung) return static_cast<long>(i + 1);
    return 0;
}

std::vector<long> Zonen_filtern(const std::vector<Zeitzonendaten>& zonen, std::string_view filter) {
    // " berlin " finds "Europe/Berlin"; a filter of blanks only becomes empty and keeps every
    // zone.
    filter = ohne_rand(filter);
    std::vector<long> treffer;
    for (std::size_t i = 0; i < zonen.size(); ++i)
        if (enthaelt(Zonenwahlname(zonen[i]), filter)) treffer.push_back(static_cast<long>(i + 1));
    return treffer;
}

std::string Systemzone(const Systemzonenangaben& angaben) {
    if (angaben.tz) {
        std::string_view tz = ohne_rand(*angaben.tz);
        // ":Europe/Berlin" becomes "Europe/Berlin". A TZ that is empty or only ":" falls through
        // to the files.
        if (!tz.empty() && tz.front() == ':') tz.remove_prefix(1);
        // TZ is set: it alone decides, also when it names no zone.
        if (!tz.empty()) {
            const std::string name = aus_pfad(tz);
            return kennung_moeglich(name) ? name : std::string();
        }
    }
    if (angaben.localtime_ziel) {
        const std::string name = aus_pfad(ohne_rand(*angaben.localtime_ziel));
        // A link target outside a zoneinfo folder yields "", which is refused, so /etc/timezone is
        // tried next.
        if (kennung_moeglich(name)) return name;
    }
    if (angaben.timezone_datei) {
        const std::string name = aus_pfad(ohne_rand(*angaben.timezone_datei));
        if (kennung_moeglich(name)) return name;
    }
    return {};
}

std::optional<long> Vorgabezone(std::string_view alt, std::string_view neu, bool gespeicherter_ort, long zone,
                                const std::vector<Zeitzonendaten>& zonen, const std::string& systemzone) {
    // All four must hold before a zone is proposed: no earlier name, a name now, no applied place,
    // and zone still 1.
    if (!alt.empty() || neu.empty() || gespeicherter_ort || zone != 1) return std::nullopt;
    const long nummer = Zone_nach_Kennung(zonen, systemzone);
    // 0 means the system zone is empty or missing from the table.
    if (nummer == 0) return std::nullopt;
    return nummer;
}

std::string Laengenseite(double laenge) {
    if (laenge > 0) return "westl.";
    if (laenge < 0) return "östl.";
    return {};
}

std::string Systemzone_lesen() {
    Systemzonenangaben a;
    if (const char* tz = std::getenv("TZ")) a.tz = tz;
    std::error_code fehler;
    // The error_code form leaves localtime_ziel unset, without throwing, when the link is missing
    // or is not a link.
    const std::filesystem::path ziel = std::filesystem::read_symlink("/etc/localtime", fehler);
    if (!fehler) a.localtime_ziel = ziel.string();
    std::ifstream datei("/etc/timezone");
    if (datei) {
        std::ostringstream inhalt;
        inhalt << datei.rdbuf();
        a.timezone_datei = inhalt.str();
    }
    return Systemzone(a);
}

} // namespace kel
