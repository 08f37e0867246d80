/*
 * Tests Zeitschritt, which moves a Julian day by one step of a given kind, forward or back, and
 * returns an empty optional for invalid input. Cases are written as six-field dates. jd_von turns
 * them into Julian days in the chosen calendar, and zeit_von reads results back through
 * Zeitfelder_aus_JD. The cases cover calendar steps whose overflowing day carries into the next
 * month, clock steps across day and year ends without accumulating error, fixed-length steps,
 * clamping at the range ends, rejected input, and how a fraction of a second is counted.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calendar/Zeitpunkt.h"
#include "timememory/Zeitschritt.h"

namespace kel {
namespace {

struct Zeit {
    int jahr, monat, tag, h, m, s;
    // The defaulted comparison lets EXPECT_EQ compare whole dates, and the stream operator below
    // makes failures readable.
    bool operator==(const Zeit&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Zeit& z) {
    return o << z.jahr << "-" << z.monat << "-" << z.tag << " " << z.h << ":" << z.m << ":" << z.s;
}

double jd_von(const Zeit& z, bool greg) {
    // The time of day goes in as a fraction of a day, e.g. 10:20:30 is 37230/86400.
    return JD_aus_Datum(z.jahr, z.monat, z.tag, (z.h * 3600 + z.m * 60 + z.s) / 86400.0, greg);
}

Zeit zeit_von(double jd, bool greg) {
    const Zeitfelder f = Zeitfelder_aus_JD(jd, greg);
    return {f.datum.jahr, f.datum.monat, f.datum.tag, f.stunde, f.minute, f.sekunde};
}

TEST(Zeitschritt, KalenderschritteBehaltenTagUndUhrzeitUndTragenWeiter) {
    const struct {
        Zeit von;
        bool greg;
        // art is a SCHRITT_ kind, and hoch chooses forward or back.
        int art;
        bool hoch;
        Zeit nach;
    } faelle[] = {
        // A day beyond the new month's end carries into the next month.
        {{2005, 1, 31, 12, 0, 0}, true, SCHRITT_MONAT, true, {2005, 3, 3, 12, 0, 0}},
        {{2005, 3, 31, 12, 0, 0}, true, SCHRITT_MONAT, false, {2005, 3, 3, 12, 0, 0}},
        {{2004, 1, 31, 12, 0, 0}, true, SCHRITT_MONAT, true, {2004, 3, 2, 12, 0, 0}},
        {{2004, 2, 29, 12, 0, 0}, true, SCHRITT_JAHR, true, {2005, 3, 1, 12, 0, 0}},
        {{2004, 2, 29, 7, 8, 9}, true, SCHRITT_JAHR, false, {2003, 3, 1, 7, 8, 9}},
        {{2005, 12, 15, 6, 30, 0}, true, SCHRITT_MONAT, true, {2006, 1, 15, 6, 30, 0}},
        // The date is taken and rebuilt in the calendar in force.
        {{2005, 1, 31, 12, 0, 0}, false, SCHRITT_MONAT, true, {2005, 3, 3, 12, 0, 0}},
        {{1900, 2, 28, 12, 0, 0}, false, SCHRITT_TAG, true, {1900, 2, 29, 12, 0, 0}},
        {{1900, 2, 28, 12, 0, 0}, true, SCHRITT_TAG, true, {1900, 3, 1, 12, 0, 0}},
        // Time steps carry across day, month and year ends.
        {{2005, 1, 1, 0, 0, 0}, true, SCHRITT_SEKUNDE, false, {2004, 12, 31, 23, 59, 59}},
        {{2005, 12, 31, 23, 59, 30}, true, SCHRITT_MINUTE, true, {2006, 1, 1, 0, 0, 30}},
        {{2000, 3, 1, 0, 30, 0}, true, SCHRITT_STUNDE, false, {2000, 2, 29, 23, 30, 0}},
        {{-44, 3, 15, 10, 0, 0}, false, SCHRITT_TAG, false, {-44, 3, 14, 10, 0, 0}},
    };
    for (const auto& f : faelle) {
        // Start and result are read in the same calendar. For example, 31 Jan 2005 plus one month
        // is "31 Feb", whose three extra days carry to 3 March; in leap-year 2004 it is two days,
        // giving 2 March.
        const auto neu = Zeitschritt(jd_von(f.von, f.greg), f.art, f.hoch, f.greg);
        ASSERT_TRUE(neu.has_value()) << f.von;
        EXPECT_EQ(zeit_von(*neu, f.greg), f.nach) << f.von << " step " << f.art << (f.hoch ? " up" : " down");
    }
}

TEST(Zeitschritt, SekundenschritteDriftenNicht) {
    // 1/24 day is no exact double: added as it is, 24 hours from noon end a
    // few microseconds short and show 11:59:59.
    double jd = 2451545.0;
    for (int i = 0; i < 24; ++i) jd = *Zeitschritt(jd, SCHRITT_STUNDE, true, true);
    // Exact equality: 24 hourly steps must land on the double 2451546.0 itself, not just near it.
    EXPECT_EQ(jd, 2451546.0);
    EXPECT_EQ(zeit_von(jd, true), (Zeit{2000, 1, 2, 12, 0, 0}));

    // 3600 backward second steps make one hour back, from 12:00 to 11:00.
    for (int i = 0; i < 3600; ++i) jd = *Zeitschritt(jd, SCHRITT_SEKUNDE, false, true);
    EXPECT_EQ(zeit_von(jd, true), (Zeit{2000, 1, 2, 11, 0, 0}));
    // 90 minute steps forward from 11:00 reach 12:30.
    for (int i = 0; i < 90; ++i) jd = *Zeitschritt(jd, SCHRITT_MINUTE, true, true);
    EXPECT_EQ(zeit_von(jd, true), (Zeit{2000, 1, 2, 12, 30, 0}));
}

TEST(Zeitschritt, SterntagUndMondmonatSindFesteLaengen) {
    const double jd = 2453371.2345;
    // A sidereal day is about 0.997269566 days and a lunar month 29.53059 days. The calendar flag
    // is varied across these calls and does not change the length.
    EXPECT_NEAR(*Zeitschritt(jd, SCHRITT_STERNTAG, true, true) - jd, 0.997269566, 2e-9);
    EXPECT_NEAR(*Zeitschritt(jd, SCHRITT_STERNTAG, false, false) - jd, -0.997269566, 2e-9);
    EXPECT_NEAR(*Zeitschritt(jd, SCHRITT_MONDMONAT, true, true) - jd, 29.53059, 2e-9);
    EXPECT_NEAR(*Zeitschritt(jd, SCHRITT_MONDMONAT, false, true) - jd, -29.53059, 2e-9);
}

TEST(Zeitschritt, BleibtImBereichDerJahreszahlen) {
    // 32766-12-31 23:59:59 is the last instant; a step beyond stays there.
    EXPECT_EQ(*Zeitschritt(JD_GROESSTER, SCHRITT_SEKUNDE, true, true), JD_GROESSTER);
    EXPECT_EQ(*Zeitschritt(JD_GROESSTER, SCHRITT_JAHR, true, true), JD_GROESSTER);
    // A lunar month from ten days before the end would pass it, so it is clamped to the end as
    // well.
    EXPECT_EQ(*Zeitschritt(JD_GROESSTER - 10, SCHRITT_MONDMONAT, true, true), JD_GROESSTER);
    EXPECT_EQ(zeit_von(JD_GROESSTER, true), (Zeit{32766, 12, 31, 23, 59, 59}));
    // -32767-01-01 0:00 is the first, also when the Julian calendar is in force.
    EXPECT_EQ(*Zeitschritt(JD_KLEINSTER, SCHRITT_SEKUNDE, false, true), JD_KLEINSTER);
    EXPECT_EQ(*Zeitschritt(JD_KLEINSTER, SCHRITT_MONAT, false, false), JD_KLEINSTER);
    EXPECT_EQ(zeit_von(JD_KLEINSTER, true), (Zeit{-32767, 1, 1, 0, 0, 0}));
    // One step inside the range moves.
    EXPECT_LT(*Zeitschritt(JD_GROESSTER, SCHRITT_SEKUNDE, false, true), JD_GROESSTER);
}

// Each of these gives an empty optional instead of a number: NaN, infinities, a value far outside
// the range, and step kinds -1 and 8.
TEST(Zeitschritt, OhneErgebnisStattFalscherWerte) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(Zeitschritt(nan, SCHRITT_TAG, true, true));
    EXPECT_FALSE(Zeitschritt(inf, SCHRITT_TAG, false, true));
    EXPECT_FALSE(Zeitschritt(-inf, SCHRITT_SEKUNDE, true, true));
    EXPECT_FALSE(Zeitschritt(1e300, SCHRITT_TAG, true, true));
    EXPECT_FALSE(Zeitschritt(2451545.0, -1, true, true));
    EXPECT_FALSE(Zeitschritt(2451545.0, 8, true, true));
}

TEST(Zeitschritt, ZeitfelderZaehlenKnappeSekundenVoll) {
    // 40 µs short of midnight is still the new day, not 23:59:59 the day before.
    const double mitternacht = JD_aus_Datum(2005, 1, 1, 0.0, true);
    // 4e-10 of a day is about 34.56 µs, and it is counted up to the full second at midnight.
    EXPECT_EQ(zeit_von(mitternacht - 4e-10, true), (Zeit{2005, 1, 1, 0, 0, 0}));
    // A millisecond short is the second before.
    EXPECT_EQ(zeit_von(mitternacht - 0.001 / 86400, true), (Zeit{2004, 12, 31, 23, 59, 59}));
    // 45296.5 s is 12 h 34 min 56.5 s. The half second does not round up to 57.
    EXPECT_EQ(zeit_von(mitternacht + 45296.5 / 86400, true), (Zeit{2005, 1, 1, 12, 34, 56}));
}

} // namespace
} // namespace kel
