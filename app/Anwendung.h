#pragma once
// The application object: everything one run of the clock holds. The
// composition root creates it once and hands it to every window.
#include "app/Fenster.h"
#include "app/Takt.h"
#include "app/Zustand.h"
#include "places/Ortszeilen.h"

#include <string>

namespace kel {

struct Anwendung {
    Anwendungszustand zustand;
    // The ten rows' zone status; the places dialog shows and changes it, the
    // tick reads the selected row and refreshes it at full minutes.
    Ortszeilen zeilen;
    // Captions the tick reads (hidden labels of the main window); the caption
    // file may replace them.
    Takt_Beschriftungen beschriftungen;
    // The start-up rejected the settings file: the first save keeps the old
    // file aside before writing.
    bool einstellungen_fehlerhaft = false;
    // A missing settings file is reported; not in the clock's own
    // configuration folder, where it is missing until the first save.
    bool fehlende_einstellungen_melden = true;
    // Why saving is refused ("" = allowed): the program folder is only read.
    std::string nur_lesen;
    // What the time machine was last prepared for (Zeitmaschine_vorbereiten).
    Zeitmaschinenschluessel vorbereitet;
    Fenster fenster;
};

} // namespace kel
