#include <gtest/gtest.h>

#include "app/Start.h"
#include "app/Takt.h"
#include "calendar/Kalender.h"
#include "files/Meldungen.h"
#include "tests/support/Tempordner.h"
#include "tests/support/Zonen.h"

namespace kel {
namespace {

// The time machine's switch between a stored instant and the live clock:
// the calendar in force, the instant read, the selected place's zone.
TEST(Zeitmaschine, GespeichertUndLive) {
    Anwendungszustand z;
    Meldungssammler keine_dateien;
    Starten(z, Gebietsschema::deutsch(), testhilfe::Tempordner().pfad(), keine_dateien);
    z.Zeitzonen.push_back(testhilfe::Mitteleuropa());
    z.Ort(1).Zone = "2";
    Ortszeilen zeilen;
    zeilen.zeile(1).zonennummer = 2;
    const double sommer_2005 = JD_aus_Datum(2005, 7, 1, 0.5, true);
    const double rom_1500 = JD_aus_Datum(1500, 3, 1, 0.5, false);

    // A stored instant before the reform, stored as "automatic": the clock is not read.
    z.Zeitpunkt(4) = {rom_1500, "Rom", 'A'};
    z.Zeitspeichernummer = 4;
    z.JD_Anzeige = 0;
    Zeitmaschinenwechsel w = Zeitmaschine_stellen(z, zeilen, sommer_2005);
    EXPECT_FALSE(w.live);
    EXPECT_FALSE(w.gregorianisch);
    EXPECT_EQ(z.Kalenderart, 'A');
    EXPECT_EQ(z.JD_Anzeige, 0);
    EXPECT_FALSE(w.zone_geaendert);

    // Back to the live clock in summer 2005: Gregorian, the zone evaluated
    // for that instant (summer time) before any tick; a second switch at the
    // same instant changes no zone.
    z.Zeitspeichernummer = 0;
    w = Zeitmaschine_stellen(z, zeilen, sommer_2005);
    EXPECT_TRUE(w.live);
    EXPECT_TRUE(w.gregorianisch);
    EXPECT_EQ(z.JD_Anzeige, sommer_2005);
    EXPECT_TRUE(w.zone_geaendert);
    EXPECT_FLOAT_EQ(zeilen.zeile(1).offset, 2.0f);
    EXPECT_FALSE(Zeitmaschine_stellen(z, zeilen, sommer_2005).zone_geaendert);
}

} // namespace
} // namespace kel
