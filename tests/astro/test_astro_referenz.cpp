// Sun, moon, seasons and phases against an independent ephemeris (VSOP87 and
// ELP 2000-82 through PyEphem, tools/astro_referenz.py), from 1800 to 2200.
// The tolerances are the accuracy of the clock's truncated series: the largest
// deviations over thousands of instants and events of those four centuries,
// with a little room. A mistyped argument or a wrong coefficient of a large
// term falls far outside them; a wrong digit of a term of a few arcseconds
// (the size of what the truncation leaves out) may not.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "astro/Mond.h"
#include "astro/Phasen.h"
#include "astro/Sonne.h"
#include "tests/support/Referenztabelle.h"

namespace kel {
namespace {

using testhilfe::Referenztabelle;
using testhilfe::Winkelabstand;

constexpr double MINUTE = 1.0 / 1440;

TEST(AstroReferenz, SonneUndMond) {
    const auto zeilen = Referenztabelle("sonne_mond.txt");
    ASSERT_GE(zeilen.size(), 10u);
    for (const auto& z : zeilen) {
        ASSERT_EQ(z.size(), 7u);
        const double jd = z[0];
        EXPECT_NEAR(Winkelabstand(Sonnenlaenge(jd), z[1]), 0, 0.0025) << jd; // 9"
        EXPECT_NEAR(Sonnenbreite(jd), z[2], 0.00012) << jd;                   // 0.4"
        EXPECT_NEAR(Sonnenabstand(jd), z[3], 4e-6) << jd;                     // 600 km
        EXPECT_NEAR(Winkelabstand(Mondlaenge(jd), z[4]), 0, 0.1) << jd;
        EXPECT_NEAR(Mondbreite(jd), z[5], 0.014) << jd;
        EXPECT_NEAR(Mondabstand(jd), z[6], 1000) << jd; // the six-term parallax series
    }
}

// Each season and phase is searched from a few days before it, so the search
// has to find this one and not its neighbour.
TEST(AstroReferenz, Jahreszeiten) {
    const auto zeilen = Referenztabelle("jahreszeiten.txt");
    ASSERT_GE(zeilen.size(), 40u);
    for (const auto& z : zeilen) {
        ASSERT_EQ(z.size(), 2u);
        EXPECT_NEAR(naechste_Jahreszeit(z[1] - 5, z[0]), z[1], 3.5 * MINUTE) << z[0] << " " << z[1];
    }
}

TEST(AstroReferenz, Mondphasen) {
    const auto zeilen = Referenztabelle("mondphasen.txt");
    ASSERT_GE(zeilen.size(), 40u);
    for (const auto& z : zeilen) {
        ASSERT_EQ(z.size(), 2u);
        EXPECT_NEAR(naechste_Mondphase(z[1] - 3, z[0]), z[1], 8 * MINUTE) << z[0] << " " << z[1];
    }
}

} // namespace
} // namespace kel
