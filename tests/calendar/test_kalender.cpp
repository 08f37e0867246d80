/*
 * Checks the conversion between Julian Day numbers and dates in both the Gregorian and the
 * proleptic Julian calendar. It covers known days, carry-over of out-of-range month, day and
 * fraction, the 1900 leap day, calendar choice by Kalender_setzen, and round trips over a wide
 * span. It also checks dates for NaN, infinite and huge inputs. A day starts at JD x.5, so
 * bruchteil is the part since midnight. Weekdays run from 1 (Sunday) to 7 (Saturday): 2000-01-01
 * is a Saturday, so 7.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calendar/Kalender.h"

namespace kel {
namespace {

// Values for the greg argument: true reads and writes Gregorian dates, false Julian ones.
constexpr bool G = true, J = false;

TEST(Kalender, BekannteTage) {
    EXPECT_EQ(JD_aus_Datum(2000, 1, 1, 0.5, G), 2451545.0);
    const Datum d = Datum_aus_JD(2451545.0, G);
    EXPECT_EQ(d.wochentag, 7);
    EXPECT_EQ(d.tag, 1);
    EXPECT_EQ(d.monat, 1);
    EXPECT_EQ(d.jahr, 2000);
    EXPECT_EQ(d.bruchteil, 0.5);
    EXPECT_EQ(JD_aus_Datum(-4712, 1, 1, 0.5, J), 0.0);
    // By 2000 the Julian calendar lags 13 days, so the same written date falls 13 days later in
    // JD.
    EXPECT_EQ(JD_aus_Datum(2000, 1, 1, 0, J) - JD_aus_Datum(2000, 1, 1, 0, G), 13.0);
}

// One expected conversion: weekday 1 to 7, the date, and the day fraction after midnight.
struct DatumFall {
    double jd;
    bool greg;
    int wt, tag, monat, jahr;
    double bruch;
};

// JD 2299160.5 starts the same Friday, 6, which is Gregorian 1582-10-15 and Julian 1582-10-05. JD
// 0.0 is Julian noon of -4712-01-01, a Monday, 2.
TEST(Kalender, DatumAusJD) {
    const DatumFall faelle[] = {
        {2299160.5, G, 6, 15, 10, 1582, 0.0},
        {2299160.5, J, 6, 5, 10, 1582, 0.0},
        {2299159.5, J, 5, 4, 10, 1582, 0.0},
        {0.0, J, 2, 1, 1, -4712, 0.5},
        {-0.5, J, 2, 1, 1, -4712, 0.0},
        {2453502.0, G, 4, 11, 5, 2005, 0.5},   // a Wednesday
        {1721059.5, G, 7, 1, 1, 0, 0.0},       // year 0 = 1 BC; Gregorian 0000-01-01 is a Saturday
    };
    for (const auto& f : faelle) {
        const Datum d = Datum_aus_JD(f.jd, f.greg);
        EXPECT_EQ(d.wochentag, f.wt) << f.jd;
        EXPECT_EQ(d.tag, f.tag) << f.jd;
        EXPECT_EQ(d.monat, f.monat) << f.jd;
        EXPECT_EQ(d.jahr, f.jahr) << f.jd;
        EXPECT_DOUBLE_EQ(d.bruchteil, f.bruch) << f.jd;
        EXPECT_EQ(Wochentag(f.jd), f.wt) << f.jd;
    }
    // A negative JD must round down to its day. -10.2 lies in the day starting at -10.5, ten days
    // before the Monday of JD 0, so Friday, 6.
    EXPECT_EQ(Wochentag(-10.2), 6);
}

// Out-of-range parts carry over. Month 13 is next January, month 0 last December, and day 0 of
// March 2000 is 29 February (a leap year). A fraction of -0.25 falls back into the previous day.
TEST(Kalender, UebertragVonMonatTagUndBruchteil) {
    EXPECT_EQ(JD_aus_Datum(1999, 13, 1, 0, G), JD_aus_Datum(2000, 1, 1, 0, G));
    EXPECT_EQ(JD_aus_Datum(2000, 0, 31, 0, G), JD_aus_Datum(1999, 12, 31, 0, G));
    EXPECT_EQ(JD_aus_Datum(2000, 1, 32, 0, G), JD_aus_Datum(2000, 2, 1, 0, G));
    EXPECT_EQ(JD_aus_Datum(2000, 3, 0, 0, G), JD_aus_Datum(2000, 2, 29, 0, G));
    EXPECT_EQ(JD_aus_Datum(2000, 1, 1, -0.25, G), JD_aus_Datum(1999, 12, 31, 0.75, G));
    EXPECT_EQ(JD_aus_Datum(2000, 1, 1, 1.5, G), JD_aus_Datum(2000, 1, 2, 0.5, G));
}

// 1900 is a leap year only in the Julian calendar. A Gregorian 29 February 1900 rolls on to 1
// March, and Gregorian 28 February is Julian 16 February, 12 days back.
TEST(Kalender, Schalttag1900NurJulianisch) {
    Datum d = Datum_aus_JD(JD_aus_Datum(1900, 2, 29, 0, J), J);
    EXPECT_EQ(d.tag, 29);
    EXPECT_EQ(d.monat, 2);
    d = Datum_aus_JD(JD_aus_Datum(1900, 2, 29, 0, G), G);
    EXPECT_EQ(d.tag, 1);
    EXPECT_EQ(d.monat, 3);
    d = Datum_aus_JD(JD_aus_Datum(1900, 2, 28, 0, G), J);
    EXPECT_EQ(d.tag, 16);
    EXPECT_EQ(d.monat, 2);
    EXPECT_EQ(d.jahr, 1900);
}

// The result matches G/J, with true meaning Gregorian. 'A' switches at JD 2299160.5 and ignores
// the third argument. 'G' and 'J' force their calendar. Any other code, 0 or 'x', returns the
// third argument.
TEST(Kalender, KalenderSetzen) {
    EXPECT_FALSE(Kalender_setzen(2299160.5 - 1e-6, 'A', true));
    EXPECT_TRUE(Kalender_setzen(2299160.5, 'A', false));
    EXPECT_TRUE(Kalender_setzen(0, 'G', false));
    EXPECT_FALSE(Kalender_setzen(3e6, 'J', true));
    EXPECT_TRUE(Kalender_setzen(0, 0, true));
    EXPECT_FALSE(Kalender_setzen(3e6, 0, false));
    EXPECT_FALSE(Kalender_setzen(3e6, 'x', false));
}

// Both calendars run on without limit: every day over a wide range converts
// back to itself, and consecutive days give consecutive dates.
TEST(Kalender, HinUndZurueckUeberDenGanzenBereich) {
    for (bool greg : {G, J}) {
        Datum vorher = Datum_aus_JD(-10246840.5, greg);
        // The 97-day step moves through months and weekdays. Starting at x.5 keeps every jd an
        // exact double with fraction 0, so the round trip can be compared exactly.
        for (double jd = -10246839.5; jd < 13688961; jd += 97.0) {
            const Datum d = Datum_aus_JD(jd, greg);
            ASSERT_EQ(JD_aus_Datum(d.jahr, d.monat, d.tag, d.bruchteil, greg), jd) << jd << " " << greg;
            ASSERT_GE(d.tag, 1);
            ASSERT_LE(d.tag, 31);
            ASSERT_GE(d.monat, 1);
            ASSERT_LE(d.monat, 12);
            ASSERT_EQ(d.wochentag, Wochentag(jd));
            // Years never go backwards from one sample to the next.
            ASSERT_GE(d.jahr, vorher.jahr);
            vorher = d;
        }
        // The ends of what the program can hold, and beyond 16-bit years.
        EXPECT_EQ(Datum_aus_JD(JD_aus_Datum(-32767, 1, 1, 0, G), G).jahr, -32767);
        EXPECT_EQ(Datum_aus_JD(JD_aus_Datum(32766, 12, 31, 0.999, G), G).jahr, 32766);
        EXPECT_EQ(Datum_aus_JD(JD_aus_Datum(40000, 6, 1, 0, greg), greg).jahr, 40000);
        EXPECT_EQ(Datum_aus_JD(JD_aus_Datum(-40000, 6, 1, 0, greg), greg).jahr, -40000);
    }
}

// An instant without a usable date (a damaged file, a fault upstream) still
// gives a date whose fields lie in their ranges, and the weekday agrees.
TEST(Kalender, DatumAusJDOhneBrauchbarenWert) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // -nan differs only in its sign bit and must still give a valid date.
    for (const double jd : {nan, -nan, inf, -inf, 1e300, -1e300, 3e18, -3e18, JD_DATUMSGRENZE, -JD_DATUMSGRENZE}) {
        for (const bool greg : {G, J}) {
            SCOPED_TRACE(jd);
            const Datum d = Datum_aus_JD(jd, greg);
            EXPECT_GE(d.wochentag, 1);
            EXPECT_LE(d.wochentag, 7);
            EXPECT_GE(d.tag, 1);
            EXPECT_LE(d.tag, 31);
            EXPECT_GE(d.monat, 1);
            EXPECT_LE(d.monat, 12);
            // Written as one condition so that a NaN fraction fails, since every comparison with
            // NaN is false.
            EXPECT_TRUE(d.bruchteil >= 0 && d.bruchteil < 1);
            EXPECT_EQ(Wochentag(jd), d.wochentag);
        }
    }
    // Beyond the bound the date is that of the bound; NaN is JD 0.
    EXPECT_EQ(Datum_aus_JD(inf, G).jahr, Datum_aus_JD(JD_DATUMSGRENZE, G).jahr);
    EXPECT_GT(Datum_aus_JD(inf, G).jahr, 270000000);
    EXPECT_LT(Datum_aus_JD(-inf, J).jahr, -270000000);
    EXPECT_EQ(Datum_aus_JD(nan, J).jahr, -4712);
}

} // namespace
} // namespace kel
