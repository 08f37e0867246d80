#pragma once
// The zone status of the ten place rows: which zone each row points at, and
// what held there at its last evaluation. The application object holds one
// of these for the whole run; the places dialog shows and changes it, the
// clock re-evaluates the selected row once a minute and reads its offset text.
#include <array>
#include <string>

#include <vector>

#include "text/Muster.h"
#include "calendar/Zeitpunkt.h"
#include "places/Ort.h"
#include "places/Zeitzone.h"

namespace kel {

struct Zeilenstatus {
    long zonennummer = 0;     // 1-based index into the zone table; 0 until the dialog sets it
    float offset = 0;         // hours, local time = UT + offset
    std::string offset_text;  // the offset as the locale writes a single: "1", "5,5", "-3,5"
    std::string zonenname;    // the zone name in force
    std::string winterdatum;  // this year's switch to winter time, empty for a zone that never switches
    std::string sommerdatum;  // this year's switch to summer time, likewise
};

struct Ortszeilen {
    std::array<Zeilenstatus, 10> zeilen{};
    double Bezugszeitpunkt = 0; // the instant of the last evaluation, Julian day UT

    Zeilenstatus& zeile(int i) { return zeilen.at(static_cast<std::size_t>(i - 1)); }
    const Zeilenstatus& zeile(int i) const { return zeilen.at(static_cast<std::size_t>(i - 1)); }
};

// Each row takes the zone number of its place (a number below 1 counts as zone 1).
void Zonen_aus_Ortsliste(Ortszeilen& zeilen, const std::array<Ortsdaten, 10>& ortsliste, const Gebietsschema& g);

// The instant a row is evaluated for: the shown live instant, or a stored
// instant plus 0.000001 day, so that an instant stored a moment before a
// switch (as the time memory rounds it) already counts as after it.
// `gezeigt` is the stored instant shown, or null for the live clock.
double Bezugszeitpunkt(double JD_Anzeige, const Zeitpunktdaten* gezeigt);

// Sets the reference instant `bezug`, evaluates row i's zone (1..10) there
// and writes the row's status. A zone number outside the table evaluates
// zone 1. Returns whether the row's offset text changed.
bool Zeitzone_aktualisieren(Ortszeilen& zeilen, int i, const std::vector<Zeitzonendaten>& zeitzonen, double bezug,
                            bool gregorianisch, const Gebietsschema& g);

} // namespace kel
