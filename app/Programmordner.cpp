#include "app/Programmordner.h"

#include "app/Hilfesprache.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

#include "app/Bauangaben.h"
#include "files/Pruefsumme.h"
#include "files/Textdatei.h"
#include "files/Zeitzonendatei.h"
#include "text/Uebersetzung.h"

namespace kel {

namespace fs = std::filesystem;

namespace {

const char* const PRUEFSUMME = "Kelvara.dat.sha256";
const char* const ENGLISCH = "Kelvara.en.txt";
const char* const BESCHRIFTUNGEN = "Kelvara.txt";

bool ist_datei(const fs::path& p) {
    std::error_code f;
    return fs::is_regular_file(p, f);
}

std::optional<std::string> bytes_lesen(const fs::path& p) {
    std::ifstream ein(p, std::ios::binary);
    if (!ein) return std::nullopt;
    std::string s{std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
    if (ein.bad()) return std::nullopt;
    return s;
}

// $XDG_CONFIG_HOME/kelvara, else $HOME/.config/kelvara; empty when neither
// names a folder. A relative XDG_CONFIG_HOME is not valid and is ignored.
fs::path konfigurationsordner(const Programmumgebung& u) {
    if (!u.xdg_config_home.empty() && fs::path(u.xdg_config_home).is_absolute())
        return fs::path(u.xdg_config_home) / "kelvara";
    if (!u.home.empty()) return fs::path(u.home) / ".config" / "kelvara";
    return {};
}

// The first part of the decision, shared by the clock and the almanac: the
// working directory (cases 1 and 2) or, with `konfiguration` set, case 3.
struct Wahl {
    Programmordner p;
    fs::path konfiguration;  // case 3: the configuration folder; empty otherwise
    fs::path installiert;    // the installed data folder; empty when not installed
};

Wahl waehlen(const Programmumgebung& u) {
    Wahl w;
    w.p.ordner = w.p.daten = u.arbeitsordner;
    const fs::path installiert =
        u.programmdatei.empty() ? fs::path()
                                : (u.programmdatei.parent_path() / DATENORDNER_VON_BIN).lexically_normal();
    if (installiert.empty() || !ist_datei(installiert / ZEITZONENDATEI)) return w;
    w.installiert = w.p.daten = installiert;
    if (ist_datei(u.arbeitsordner / ZEITZONENDATEI)) return w;
    w.konfiguration = konfigurationsordner(u);
    if (w.konfiguration.empty()) w.p.fehler = Uebersetzt("Programmordner", "weder XDG_CONFIG_HOME noch HOME gesetzt");
    return w;
}

// The copy of the installed zone file in `ordner`: created when missing,
// refreshed when it is an unedited older copy. "" when the folder holds a
// zone file afterwards, else what failed.
//
// The checksum file is the program's own. Anything else of its name (a link,
// a FIFO, a folder, a file of another size) is the user's arrangement: it is
// neither read nor written, and the copy is left as it stands.
std::string zonen_einrichten(const fs::path& ordner, const fs::path& installiert, std::vector<std::string>& hinweise) {
    const fs::path ziel = ordner / ZEITZONENDATEI;
    const fs::path merker = ordner / PRUEFSUMME;
    const auto vorlage = bytes_lesen(installiert / ZEITZONENDATEI);
    const Pruefsummendatei gemerkt = Pruefsummendatei_lesen(merker, ZEITZONENDATEI);
    const bool fremd = gemerkt.art == Pruefsummendatei::Art::fremd;
    const auto fremd_melden = [&] {
        hinweise.push_back(Einsetzen(Uebersetzt("Programmordner", "%1 ist %2; sie bleibt unberührt, und die "
                                                                  "Zeitzonendatei wird nicht erneuert"),
                                     {merker.string(), gemerkt.grund}));
    };
    // Writes the checksum of `bytes` unless the name is taken by something
    // else; never through a link.
    const auto merken = [&](const std::string& bytes) {
        if (!fremd) Datei_ersetzen_ohne_Verweis(merker, Pruefsummenzeile(bytes, ZEITZONENDATEI));
    };
    std::error_code f;
    const bool vorhanden = fs::exists(fs::symlink_status(ziel, f));
    std::string grund;
    if (!vorhanden) {
        if (!vorlage)
            return Einsetzen(Uebersetzt("Programmordner", "%1: nicht lesbar"), {(installiert / ZEITZONENDATEI).string()});
        if (!Datei_ersetzen(ziel, *vorlage, &grund)) return ziel.string() + ": " + grund;
        // Without the checksum the copy only misses later updates.
        if (fremd) fremd_melden();
        merken(*vorlage);
        return "";
    }
    // A link is the user's own arrangement; anything else must be a file.
    if (fs::is_symlink(fs::symlink_status(ziel, f))) return "";
    if (!ist_datei(ziel)) return Einsetzen(Uebersetzt("Programmordner", "%1: keine Datei"), {ziel.string()});
    if (!vorlage) return "";
    const auto kopie = bytes_lesen(ziel);
    if (!kopie) return "";
    if (fremd) {
        fremd_melden();
        return "";
    }
    if (*kopie == *vorlage) {
        if (gemerkt.summe != SHA256_hex(*vorlage)) merken(*vorlage);
        return "";
    }
    if (gemerkt.summe.empty() || gemerkt.summe != SHA256_hex(*kopie)) {
        hinweise.push_back(Einsetzen(Uebersetzt("Programmordner", "%1: eigene Fassung bleibt; die mitgelieferten "
                                                                  "Zeitzonen (%2) werden nicht übernommen"),
                                     {ziel.string(), (installiert / ZEITZONENDATEI).string()}));
        return "";
    }
    if (!Datei_ersetzen(ziel, *vorlage, &grund)) {
        hinweise.push_back(Einsetzen(Uebersetzt("Programmordner", "%1: nicht erneuert (%2); die bisherige Fassung bleibt"),
                                     {ziel.string(), grund}));
        return "";
    }
    merken(*vorlage);
    return "";
}

// The owner of what stands at `p` (a link not followed); none when nothing does.
std::optional<unsigned> besitzer(const fs::path& p) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0) return std::nullopt;
    return static_cast<unsigned>(st.st_uid);
}

} // namespace

bool Nur_lesen_als_root(unsigned benutzer, std::optional<unsigned> ordner_besitzer,
                        std::optional<unsigned> home_besitzer) {
    if (benutzer != 0 || ordner_besitzer) return false;
    return home_besitzer && *home_besitzer != benutzer;
}

Programmordner Programmordner_bestimmen(const Programmumgebung& u) {
    Wahl w = waehlen(u);
    if (w.konfiguration.empty()) return w.p;

    // The home: $HOME, else the nearest folder above the configuration folder.
    fs::path home = u.home.empty() ? w.konfiguration.parent_path() : fs::path(u.home);
    while (!besitzer(home) && home.has_relative_path()) home = home.parent_path();
    if (Nur_lesen_als_root(u.benutzer, besitzer(w.konfiguration), besitzer(home))) {
        Programmordner p = Programmordner_finden(u);
        p.nur_lesen = Einsetzen(Uebersetzt("Programmordner", "als root gestartet; %1 wäre neu anzulegen und gehörte "
                                                             "dann root, nicht dem Besitzer von %2"),
                                {w.konfiguration.string(), home.string()});
        return p;
    }

    std::error_code f;
    const bool neu = !fs::exists(w.konfiguration, f);
    fs::create_directories(w.konfiguration, f);
    if (f) w.p.fehler = w.konfiguration.string() + ": " + f.message();
    else if (!fs::is_directory(w.konfiguration, f))
        w.p.fehler = Einsetzen(Uebersetzt("Programmordner", "%1: kein Ordner"), {w.konfiguration.string()});
    else w.p.fehler = zonen_einrichten(w.konfiguration, w.installiert, w.p.hinweise);
    if (!w.p.fehler.empty()) return w.p;

    w.p.ordner = w.konfiguration;
    w.p.konfigurationsordner = true;
    // A new user on an English desktop starts in English; deleting the
    // caption file brings German back.
    if (neu && Englische_Oberflaeche(u.sprache) && !fs::exists(w.konfiguration / BESCHRIFTUNGEN, f))
        if (const auto englisch = bytes_lesen(w.installiert / ENGLISCH))
            Datei_ersetzen(w.konfiguration / BESCHRIFTUNGEN, *englisch);
    return w.p;
}

Ordnermeldung Programmordner_Meldung(const Programmordner& p) {
    if (!p.nur_lesen.empty())
        return {Uebersetzt("Programmordner", "Einstellungen werden nicht gespeichert"),
                Einsetzen(Uebersetzt("Programmordner",
                                     "Die Uhr legt keinen Konfigurationsordner an (%1). Sie liest ihre Dateien aus %2 "
                                     "und speichert nichts. Starten Sie sie als der Benutzer, dem der Ordner gehören "
                                     "soll."),
                          {p.nur_lesen, p.ordner.string()})};
    if (p.fehler.empty()) return {};
    return {Uebersetzt("Programmordner", "Konfigurationsordner nicht eingerichtet"),
            Einsetzen(Uebersetzt("Programmordner", "Der Konfigurationsordner für Kelvara ließ sich nicht einrichten "
                                                   "(%1). Die Uhr liest und speichert ihre Dateien deshalb im "
                                                   "aktuellen Ordner %2."),
                      {p.fehler, p.ordner.string()})};
}

Programmordner Programmordner_finden(const Programmumgebung& u) {
    Wahl w = waehlen(u);
    if (w.konfiguration.empty()) return w.p;
    w.p.fehler.clear();
    w.p.ordner = ist_datei(w.konfiguration / ZEITZONENDATEI) ? w.konfiguration : w.installiert;
    w.p.konfigurationsordner = w.p.ordner == w.konfiguration;
    return w.p;
}

Programmumgebung Programmumgebung_lesen() {
    Programmumgebung u;
    std::error_code f;
    u.arbeitsordner = fs::current_path(f);
    u.programmdatei = fs::read_symlink("/proc/self/exe", f);
    if (f) u.programmdatei.clear();
    if (const char* x = std::getenv("XDG_CONFIG_HOME")) u.xdg_config_home = x;
    if (const char* h = std::getenv("HOME")) u.home = h;
    u.benutzer = static_cast<unsigned>(::geteuid());
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* s = std::getenv(name); s && *s) {
            u.sprache = s;
            break;
        }
    u.hilfesprache =
        Systemsprache(std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
    return u;
}

} // namespace kel
