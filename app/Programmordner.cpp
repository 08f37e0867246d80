#include "app/Programmordner.h"

#include <cstdlib>
#include <system_error>

#include "app/Bauangaben.h"
#include "files/Zeitzonendatei.h"

namespace kel {

namespace fs = std::filesystem;

namespace {

bool ist_datei(const fs::path& p) {
    std::error_code f;
    return fs::is_regular_file(p, f);
}

// $XDG_CONFIG_HOME/kelvara, else $HOME/.config/kelvara; empty when neither
// names a folder. A relative XDG_CONFIG_HOME is not valid and is ignored.
fs::path konfigurationsordner(const Programmumgebung& u) {
    if (!u.xdg_config_home.empty() && fs::path(u.xdg_config_home).is_absolute())
        return fs::path(u.xdg_config_home) / "kelvara";
    if (!u.home.empty()) return fs::path(u.home) / ".config" / "kelvara";
    return {};
}

// The folder exists and holds a Kelvara.dat; a missing one is copied from
// `vorlage` through a temporary name, so that an interrupted copy never
// leaves a truncated zone file behind. "" when done, else what failed.
std::string einrichten(const fs::path& ordner, const fs::path& vorlage) {
    std::error_code f;
    fs::create_directories(ordner, f);
    if (f) return ordner.string() + ": " + f.message();
    if (!fs::is_directory(ordner, f)) return ordner.string() + ": kein Ordner";
    const fs::path ziel = ordner / ZEITZONENDATEI;
    if (fs::exists(fs::symlink_status(ziel, f))) return "";
    const fs::path neu = ordner / (std::string(ZEITZONENDATEI) + ".neu");
    fs::copy_file(vorlage, neu, fs::copy_options::overwrite_existing, f);
    if (!f) fs::rename(neu, ziel, f);
    if (f) {
        std::error_code egal;
        fs::remove(neu, egal);
        return ziel.string() + ": " + f.message();
    }
    return "";
}

} // namespace

Programmordner Programmordner_bestimmen(const Programmumgebung& u) {
    Programmordner p;
    p.ordner = p.daten = u.arbeitsordner;
    const fs::path installiert =
        u.programmdatei.empty() ? fs::path()
                                : (u.programmdatei.parent_path() / DATENORDNER_VON_BIN).lexically_normal();
    const bool ist_installiert = !installiert.empty() && ist_datei(installiert / ZEITZONENDATEI);
    if (ist_installiert) p.daten = installiert;
    if (ist_datei(u.arbeitsordner / ZEITZONENDATEI) || !ist_installiert) return p;

    const fs::path konfiguration = konfigurationsordner(u);
    p.fehler = konfiguration.empty() ? "weder XDG_CONFIG_HOME noch HOME gesetzt"
                                     : einrichten(konfiguration, installiert / ZEITZONENDATEI);
    if (p.fehler.empty()) {
        p.ordner = konfiguration;
        p.konfigurationsordner = true;
    }
    return p;
}

Programmumgebung Programmumgebung_lesen() {
    Programmumgebung u;
    std::error_code f;
    u.arbeitsordner = fs::current_path(f);
    u.programmdatei = fs::read_symlink("/proc/self/exe", f);
    if (f) u.programmdatei.clear();
    if (const char* x = std::getenv("XDG_CONFIG_HOME")) u.xdg_config_home = x;
    if (const char* h = std::getenv("HOME")) u.home = h;
    return u;
}

} // namespace kel
