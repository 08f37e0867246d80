/*
 * Runs the core's start-up in a fixed order (defaults, then the zone file, then the settings file)
 * and moves settings between the state and a settings record. The settings record and the state
 * share the Einstellungssatz base, so copying goes through that base.
 */
#include "app/Start.h"

#include <system_error>

#include "files/Zeitzonendatei.h"

namespace kel {

Einstellungsdaten Einstellungen_aus(const Anwendungszustand& z) {
    Einstellungsdaten d;
    // Assigning through the base copies only the Einstellungssatz part; the record's own fields,
    // such as the window position, keep their defaults.
    static_cast<Einstellungssatz&>(d) = z;
    return d;
}

void Einstellungen_uebernehmen(const Einstellungsdaten& d, Anwendungszustand& z) {
    static_cast<Einstellungssatz&>(z) = d;
}

Startergebnis Starten(Anwendungszustand& z, const Gebietsschema& g, const std::filesystem::path& ordner,
                      Meldungen& meldungen, bool fehlende_einstellungen_melden) {
    Grundzustand(z, g, ordner.string());
    Zeitzonen_lesen(ordner, z.Zeitzonen, meldungen, g);
    Startergebnis e;
    if (!fehlende_einstellungen_melden) {
        // Nothing at all at the path, not even a dangling link: the defaults stand.
        std::error_code fehler;
        // symlink_status does not follow links, so a dangling link still counts as present and
        // goes on to be read and reported.
        const auto art = std::filesystem::symlink_status(ordner / EINSTELLUNGSDATEI, fehler).type();
        if (art == std::filesystem::file_type::not_found) return e;
    }
    Einstellungsdaten d = Einstellungen_aus(z);
    if (Einstellungen_lesen(ordner, d, z.Zeitzonen.size(), g, meldungen)) {
        Einstellungen_uebernehmen(d, z);
        e.position = d.position;
    } else {
        std::error_code fehler;
        // exists follows links, so a dangling link or an unreadable path reports false here.
        e.einstellungen_fehlerhaft = std::filesystem::exists(ordner / EINSTELLUNGSDATEI, fehler);
    }
    return e;
}

} // namespace kel
