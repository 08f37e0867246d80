#include <gtest/gtest.h>

#include "app/Zustand.h"
#include "calendar/Kalender.h"
#include "places/Ortszeilen.h"
#include "places/Zeitzone.h"
#include "tests/support/Zonen.h"

namespace kel {
namespace {

const Gebietsschema DE = Gebietsschema::deutsch();
constexpr double SEKUNDE = 1.0 / 86400;

using testhilfe::Mitteleuropa;

// Sydney: first Sunday of October 2:00 to first Sunday of April 3:00.
Zeitzonendaten Sydney() {
    Zeitzonendaten z;
    z.Winterzeitname = "AEST";
    z.Grundabstand = -600;
    z.Winter_Monat = 4, z.Winter_Wochentag = 0, z.Winter_Woche = 1, z.Winter_Stunde = 3;
    z.Sommerzeitname = "AEDT";
    z.Sommerabstand = -60;
    z.Sommer_Monat = 10, z.Sommer_Wochentag = 0, z.Sommer_Woche = 1, z.Sommer_Stunde = 2;
    return z;
}

// A state whose zone 2 is `zone`, live clock at `jd`, Gregorian calendar.
Anwendungszustand Zustand_mit(const Zeitzonendaten& zone, double jd) {
    Anwendungszustand s;
    Grundzustand(s, DE, ".");
    s.Zeitzonen.push_back(zone);
    s.JD_Anzeige = jd;
    s.gregorianisch_gilt = true;
    return s;
}

Zeilenstatus Auswerten(const Zeitzonendaten& zone, double jd) {
    const Anwendungszustand s = Zustand_mit(zone, jd);
    Ortszeilen zeilen;
    zeilen.zeile(4).zonennummer = 2;
    Zeitzone_aktualisieren(zeilen, 4, s);
    return zeilen.zeile(4);
}

double JD(int y, int m, int d, double stunden = 0) { return JD_aus_Datum(y, m, d, stunden / 24, true); }

TEST(Zonen, Europa2005) {
    const Zeitzonendaten z = Mitteleuropa();
    const double t = JD(2005, 6, 1);
    EXPECT_NEAR(Sommer(z, t, true), JD(2005, 3, 27, 2), 1e-9);
    EXPECT_NEAR(Winter(z, t, true), JD(2005, 10, 30, 3), 1e-9);

    const Zeilenstatus sommer = Auswerten(z, t);
    EXPECT_EQ(sommer.offset_text, "2");
    EXPECT_EQ(sommer.zonenname, "MESZ");
    EXPECT_EQ(sommer.sommerdatum, "So 27.03.2005 02:00");
    EXPECT_EQ(sommer.winterdatum, "So 30.10.2005 03:00");

    const Zeilenstatus winter = Auswerten(z, JD(2005, 12, 1));
    EXPECT_EQ(winter.offset_text, "1");
    EXPECT_EQ(winter.zonenname, "MEZ");
    EXPECT_EQ(winter.sommerdatum, "So 27.03.2005 02:00");
}

TEST(Zonen, GrenzenInWeltzeit) {
    // Summer time from 27 March 2005 1:00 UT inclusive to 30 October 1:00 UT
    // exclusive. The boundaries are taken as the evaluation forms them, so the
    // test hits them to the last bit.
    const Zeitzonendaten z = Mitteleuropa();
    const double ab = Sommer(z, JD(2005, 6, 1), true) - 1.0 / 24;
    const double bis = Winter(z, JD(2005, 6, 1), true) - 2.0 / 24;
    ASSERT_NEAR(ab, JD(2005, 3, 27, 1), 1e-9);
    ASSERT_NEAR(bis, JD(2005, 10, 30, 1), 1e-9);
    EXPECT_FLOAT_EQ(Auswerten(z, ab - SEKUNDE).offset, 1);
    EXPECT_FLOAT_EQ(Auswerten(z, ab).offset, 2);
    EXPECT_FLOAT_EQ(Auswerten(z, bis - SEKUNDE).offset, 2);
    EXPECT_FLOAT_EQ(Auswerten(z, bis).offset, 1);
}

TEST(Zonen, UTC) {
    const Zeilenstatus s = Auswerten(UTC_Zone(), JD(2005, 6, 1));
    EXPECT_EQ(s.offset_text, "0"); // 0 / -60 is a negative zero
    EXPECT_EQ(s.zonenname, "UTC");
    EXPECT_EQ(s.winterdatum, "");
    EXPECT_EQ(s.sommerdatum, "");
}

TEST(Zonen, OffsetText) {
    struct Fall { std::int16_t grund, sommer; double jd; const char* de; const char* en; };
    const Fall faelle[] = {
        {-330, 0, JD(2005, 6, 1), "5,5", "5.5"},
        {210, 0, JD(2005, 6, 1), "-3,5", "-3.5"},
        {-345, 0, JD(2005, 6, 1), "5,75", "5.75"},
        {-630, -30, JD(2005, 6, 1), "11", "11"}, // half an hour of summer time, northern rule
    };
    for (const auto& f : faelle) {
        Zeitzonendaten z = Mitteleuropa();
        z.Grundabstand = f.grund;
        z.Sommerabstand = f.sommer;
        Anwendungszustand s = Zustand_mit(z, f.jd);
        Ortszeilen zeilen;
        zeilen.zeile(1).zonennummer = 2;
        Zeitzone_aktualisieren(zeilen, 1, s);
        EXPECT_EQ(zeilen.zeile(1).offset_text, f.de) << f.grund;
        s.gebiet = Gebietsschema::englisch();
        Zeitzone_aktualisieren(zeilen, 1, s);
        EXPECT_EQ(zeilen.zeile(1).offset_text, f.en) << f.grund;
    }
}

TEST(Zonen, WocheImMonat) {
    struct Fall { int jahr, monat, wochentag, woche, tag; };
    const Fall faelle[] = {
        {2005, 2, 0, 5, 27},  // four Sundays: week 5 is the fourth
        {2005, 5, 0, 5, 29},  // five Sundays: the fifth
        {2013, 3, 0, 5, 31},  // the fifth on the month's last day
        {2004, 2, 0, 5, 29},  // leap February with five Sundays
        {2005, 5, 0, 1, 1},   // the 1st is a Sunday: week 1 is the 1st
        {2005, 8, 0, 1, 7},   // the 1st is a Monday: the first Sunday is the 7th
        {2005, 8, 1, 1, 1},   // ... and the first Monday the 1st
        {2005, 5, 6, 1, 7},   // first Saturday of a month starting on Sunday
        {2005, 10, 0, 2, 9},
    };
    for (const auto& f : faelle) {
        const double j = Umschaltung(f.monat, f.wochentag, f.woche, 0, 0, JD(f.jahr, 7, 1), true);
        EXPECT_EQ(j, JD(f.jahr, f.monat, f.tag)) << f.jahr << "-" << f.monat << " w" << f.woche;
    }
    EXPECT_EQ(Umschaltung(0, 0, 5, 2, 0, JD(2005, 7, 1), true), 0);
    // Clock times past midnight or before it move the instant across days.
    EXPECT_NEAR(Umschaltung(9, 6, 1, 24, 0, JD(2025, 7, 1), true), JD(2025, 9, 7), 1e-9);
    EXPECT_NEAR(Umschaltung(3, 0, 5, -1, 0, JD(2025, 7, 1), true), JD(2025, 3, 29, 23), 1e-9);
}

TEST(Zonen, GespeicherterZeitpunktZaehltEtwasSpaeter) {
    // An instant stored a tenth of a millionth of a day before the switch
    // already shows summer time; the same instant on the live clock does not.
    const Zeitzonendaten z = Mitteleuropa();
    const double ab = Sommer(z, JD(2005, 6, 1), true) - 1.0 / 24;
    Anwendungszustand s = Zustand_mit(z, ab - 0.0000001);
    Ortszeilen zeilen;
    zeilen.zeile(1).zonennummer = 2;
    Zeitzone_aktualisieren(zeilen, 1, s);
    EXPECT_EQ(zeilen.zeile(1).offset_text, "1");
    EXPECT_EQ(zeilen.Bezugszeitpunkt, ab - 0.0000001);

    s.Zeitpunkt(3).JD = ab - 0.0000001;
    s.Zeitspeichernummer = 3;
    s.JD_Anzeige = 0; // not used for a stored instant
    EXPECT_TRUE(Zeitzone_aktualisieren(zeilen, 1, s));
    EXPECT_EQ(zeilen.zeile(1).offset_text, "2");
    EXPECT_EQ(zeilen.Bezugszeitpunkt, ab - 0.0000001 + 0.000001);
}

TEST(Zonen, Suedhalbkugel) {
    const Zeitzonendaten z = Sydney();
    // January and July, and either side of both switches of 2025
    // (6 April 3:00 AEDT = 5 April 16:00 UT; 5 October 2:00 AEST = 4 October 16:00 UT).
    struct Fall { double jd; const char* offset; const char* name; };
    const Fall faelle[] = {
        {JD(2025, 1, 15), "11", "AEDT"},
        {JD(2025, 7, 15), "10", "AEST"},
        {JD(2025, 4, 5, 16) - SEKUNDE, "11", "AEDT"},
        {JD(2025, 4, 5, 16) + SEKUNDE, "10", "AEST"},
        {JD(2025, 10, 4, 16) - SEKUNDE, "10", "AEST"},
        {JD(2025, 10, 4, 16) + SEKUNDE, "11", "AEDT"},
        {JD(2025, 12, 31, 23.9), "11", "AEDT"},
    };
    for (const auto& f : faelle) {
        const Zeilenstatus s = Auswerten(z, f.jd);
        EXPECT_EQ(s.offset_text, f.offset) << f.jd;
        EXPECT_EQ(s.zonenname, f.name) << f.jd;
    }
    const Zeilenstatus s = Auswerten(z, JD(2025, 7, 15));
    EXPECT_EQ(s.winterdatum, "So 06.04.2025 03:00");
    EXPECT_EQ(s.sommerdatum, "So 05.10.2025 02:00");
}

TEST(Zonen, NurEineUmschaltungBleibtWinterzeit) {
    // Without a winter switch there is no summer time, also when the summer
    // switch lies in the past of the year.
    Zeitzonendaten z = Mitteleuropa();
    z.Winter_Monat = 0;
    const Zeilenstatus s = Auswerten(z, JD(2005, 12, 1));
    EXPECT_EQ(s.offset_text, "1");
    EXPECT_EQ(s.winterdatum, "");
    EXPECT_EQ(s.sommerdatum, "");
}

TEST(Zonen, ZeileMeldetGeaendertenOffsetText) {
    const Zeitzonendaten z = Mitteleuropa();
    Anwendungszustand s = Zustand_mit(z, JD(2005, 3, 27, 1) - 60 * SEKUNDE);
    Ortszeilen zeilen;
    zeilen.zeile(2).zonennummer = 2;
    EXPECT_TRUE(Zeitzone_aktualisieren(zeilen, 2, s));  // empty -> "1"
    EXPECT_FALSE(Zeitzone_aktualisieren(zeilen, 2, s));
    s.JD_Anzeige = JD(2005, 3, 27, 1) + 60 * SEKUNDE;
    EXPECT_TRUE(Zeitzone_aktualisieren(zeilen, 2, s));  // "1" -> "2"
    EXPECT_EQ(zeilen.zeile(2).offset_text, "2");
    // The other rows keep their status.
    EXPECT_EQ(zeilen.zeile(1).offset_text, "");
}

TEST(Zonen, ZonennummerAusserhalbDerTabelle) {
    const Zeitzonendaten z = Mitteleuropa();
    const Anwendungszustand s = Zustand_mit(z, JD(2005, 6, 1));
    for (long nummer : {0L, 3L, -1L}) {
        Ortszeilen zeilen;
        zeilen.zeile(5).zonennummer = nummer;
        Zeitzone_aktualisieren(zeilen, 5, s);
        EXPECT_EQ(zeilen.zeile(5).zonenname, "UTC") << nummer;
    }
}

} // namespace
} // namespace kel
