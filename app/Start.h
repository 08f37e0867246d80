#pragma once
// Start-up of the core, shared by the clock, the almanac, the tests and the
// benchmarks: the defaults, then the zone file and the settings file of the
// program folder, their messages going to the sink the caller passes. With
// `fehlende_einstellungen_melden` false a settings file that is not there at
// all is no fault: the defaults hold without a message (the clock's own
// configuration folder, where the file appears with the first save). Anything
// at that path that cannot be read is still reported.
#include <filesystem>

#include "app/Zustand.h"
#include "files/Einstellungen.h"
#include "files/Meldungen.h"

namespace kel {

struct Startergebnis {
    Fensterposition position;            // as read from the settings file (gelesen = applied)
    bool einstellungen_fehlerhaft = false; // the file exists but was rejected
};

Startergebnis Starten(Anwendungszustand& z, const Gebietsschema& g, const std::filesystem::path& ordner,
                      Meldungen& meldungen, bool fehlende_einstellungen_melden = true);

// The settings record of the state, and the state's part of a record.
Einstellungsdaten Einstellungen_aus(const Anwendungszustand& z);
void Einstellungen_uebernehmen(const Einstellungsdaten& d, Anwendungszustand& z);

} // namespace kel
