// The almanac's command line, arguments separated by NUL bytes (no argument
// can hold one). Runs in an empty folder, or in one holding the shipped zone
// file and a small settings file when the input starts with byte 1. The
// promises: status 0, 2 or 3; output only with status 0; --json output is
// valid JSON in UTF-8; messages are UTF-8; the folder is left as it was.
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "app/Almanach.h"
#include "files/Einstellungen.h"
#include "files/Zeitzonendatei.h"
#include "fuzz/Fuzzhilfe.h"

using namespace kel;

namespace {

// A strict JSON reader for what the almanac prints: one object of string
// members. Returns whether `s` is exactly that, with nothing after it.
class Json {
public:
    explicit Json(std::string_view s) : s_(s) {}
    bool objekt_aus_texten() {
        leer();
        if (!zeichen('{')) return false;
        leer();
        if (zeichen('}')) return ende();
        do {
            leer();
            if (!text()) return false;
            leer();
            if (!zeichen(':')) return false;
            leer();
            if (!text()) return false;
            leer();
        } while (zeichen(','));
        return zeichen('}') && ende();
    }

private:
    bool zeichen(char c) {
        if (i_ < s_.size() && s_[i_] == c) { ++i_; return true; }
        return false;
    }
    void leer() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\n' || s_[i_] == '\r' || s_[i_] == '\t')) ++i_;
    }
    bool ende() { leer(); return i_ == s_.size(); }
    bool text() {
        if (!zeichen('"')) return false;
        while (i_ < s_.size()) {
            const auto c = static_cast<unsigned char>(s_[i_++]);
            if (c == '"') return true;
            if (c < 0x20) return false;
            if (c != '\\') continue;
            if (i_ >= s_.size()) return false;
            const char e = s_[i_++];
            if (e == 'u') {
                for (int k = 0; k < 4; ++k, ++i_)
                    if (i_ >= s_.size() || !std::isxdigit(static_cast<unsigned char>(s_[i_]))) return false;
            } else if (std::string_view("\"\\/bfnrt").find(e) == std::string_view::npos) {
                return false;
            }
        }
        return false;
    }
    std::string_view s_;
    std::size_t i_ = 0;
};

std::filesystem::path Datenordner() {
    static const std::filesystem::path ordner = [] {
        const auto p = fuzz::Unterordner("almanach_daten");
        fuzz::Datei_schreiben(p / ZEITZONENDATEI, fuzz::Datei_lesen(std::filesystem::path(KELVARA_DATA_DIR) / "Kelvara.dat"));
        fuzz::Datei_schreiben(p / EINSTELLUNGSDATEI,
                              "Ortsauswahl=2\r\nOrt2=Berlin;-13.4;52.5;209\r\nWinkeldarstellung=dezimal\r\n");
        return p;
    }();
    return ordner;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    std::string_view rest(reinterpret_cast<const char*>(daten), groesse);
    const bool mit_daten = !rest.empty() && rest.front() == '\x01';
    if (mit_daten) rest.remove_prefix(1);
    const std::filesystem::path ordner = mit_daten ? Datenordner() : fuzz::Unterordner("almanach_leer");

    std::vector<std::string> argumente;
    while (!rest.empty() && argumente.size() < 64) {
        const auto p = rest.find('\0');
        argumente.emplace_back(rest.substr(0, p));
        rest.remove_prefix(p == std::string_view::npos ? rest.size() : p + 1);
    }
    // Whether --json and --help stand as options (not as another option's value).
    bool json = false, hilfe = false;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& a = argumente[i];
        json = json || a == "--json";
        hilfe = hilfe || a == "--help" || a == "-h" || a == "--version";
        if (a == "--jd" || a == "--datum" || a == "--laenge" || a == "--breite" || a == "--ortsname" || a == "--zone" ||
            a == "--zone-line" || a == "--kalender" || a == "--winkel" || a == "--phase")
            ++i;
    }

    const auto vorher = fuzz::Ordnerinhalt(ordner);
    std::ostringstream aus, fehler;
    const Gebietsschema g = groesse % 2 ? Gebietsschema::englisch() : Gebietsschema::deutsch();
    const int status = Almanach(argumente, ordner.string(), g, 2451545.0, aus, fehler);

    fuzz::pruefen(status == 0 || status == 2 || status == 3, "unbekannter Status");
    fuzz::pruefen(status == 0 || aus.str().empty(), "Ausgabe trotz Fehler");
    fuzz::pruefen(status != 0 || !aus.str().empty(), "keine Ausgabe");
    fuzz::pruefen(fuzz::ist_UTF8(aus.str()) && fuzz::ist_UTF8(fehler.str()), "Ausgabe ist kein UTF-8");
    if (status == 0 && json && !hilfe) fuzz::pruefen(Json(aus.str()).objekt_aus_texten(), "ungültiges JSON");
    fuzz::pruefen(fuzz::Ordnerinhalt(ordner) == vorher, "Ordner verändert");
    return 0;
}
