#pragma once
// The clock's events over a range of local days for the selected place:
// lunation phases, seasons, the instants the eclipse countdowns end at,
// rise, culmination and set of sun and moon, and Easter Sunday. Each event is
// found the way the clock finds it, so the list shows the instants the clock
// shows. Events are handed out one by one, sorted by time, as they are
// found: a long range takes time, never memory.
#include <functional>
#include <optional>
#include <string>

#include "app/Zustand.h"

namespace kel {

// The kinds a list may hold, as bits.
namespace ereignisarten {
inline constexpr unsigned PHASEN = 1, JAHRESZEITEN = 2, FINSTERNISSE = 4, SONNE = 8, MOND = 16, OSTERN = 32;
inline constexpr unsigned ALLE = 63;
} // namespace ereignisarten

// The kinds named in a comma-separated list ("phasen,sonne"); nothing when a
// name is unknown or the list is empty.
std::optional<unsigned> Ereignisarten_lesen(const std::string& liste);

struct Ereignis {
    const char* art = "";       // a stable machine word: "vollmond", "sonnenaufgang", ...
    std::string name;           // for people: "Vollmond", "Sonnenaufgang", ...
    double jd = 0;              // UT; for a whole-day event 0h local time of its day
    double zone = 0;            // the place's offset at that instant, days (local minus UT)
    bool ganztags = false;      // a day, not an instant: Easter, and a rise or set that is a word
    std::string wort;           // a whole-day rise or set: "immer", "nie" or "nicht"
    std::optional<double> azimut, hoehe; // degrees, where they apply
};

// The range and what to list. `von` and `bis` are local calendar days of the
// place (inclusive), as Julian days of their 0h on the local clock scale.
struct Ereignisauftrag {
    double von = 0, bis = 0;
    unsigned arten = ereignisarten::ALLE;
};

// Lists the events of `auftrag` for the selected place of `z` (its zone, its
// coordinates, the calendar kind and the ephemeris of the state; the state's
// instant and zone rows are used as scratch). `name` turns a German event
// name into the one to show. `ausgabe` gets each event in time order and
// returns false to stop the listing (cancelled); the result says whether
// the list ran to its end. A computation fault raises Rechenfehler.
bool Ereignisse_auflisten(Anwendungszustand& z, const Ereignisauftrag& auftrag,
                          const std::function<std::string(const std::string&)>& name,
                          const std::function<bool(const Ereignis&)>& ausgabe);

} // namespace kel
