#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "astro/Rechenfehler.h"
#include "astro/Transformation.h"
#include "astro/Zeit.h"

namespace kel {
namespace {

constexpr double E = 23.44;

TEST(AstroTransformation, SommersonnenwendeUndQuadranten) {
    EXPECT_NEAR(Deklination(90, 0, E), E, 1e-12);
    EXPECT_NEAR(Rektaszension(90, 0, E, Deklination(90, 0, E)), 90, 1e-12);
    // The supplement of a tiny arcsine, not -0 or 0.
    EXPECT_NEAR(Rektaszension(180, 0, E, 0), 180, 1e-12);
    EXPECT_NEAR(Rektaszension(180, 0, 10, 0), 180, 1e-12);

    struct Fall { double l, ra; };
    const Fall faelle[] = {{-135, -137.46}, {45, 42.54}};
    for (const auto& f : faelle)
        EXPECT_NEAR(Rektaszension(f.l, 0, E, Deklination(f.l, 0, E)), f.ra, 0.005) << f.l;

    // The quadrant test looks at the longitude after one correction into
    // [-180, 180]: -200 counts as 160, -300 as 60, 300 as -60.
    const double gleich[][2] = {{-200, 160}, {-300, 60}, {300, -60}, {200, -160}};
    for (const auto& g : gleich) {
        const double d = Deklination(g[1], 0, E);
        EXPECT_NEAR(Rektaszension(g[0], 0, E, d), Rektaszension(g[1], 0, E, d), 1e-12) << g[0];
    }
    // Results stay in [-180, 180] whatever the longitude's turn.
    for (double l = -540; l <= 540; l += 7.5) {
        const double dl = Deklination(l, 3, E);
        const double r = Rektaszension(l, 3, E, dl);
        EXPECT_GE(r, -180) << l;
        EXPECT_LE(r, 180) << l;
    }
}

// Rotating back by minus the inclination recovers the ecliptic point: this
// checks both formulas and that the quadrant follows the longitude (cos of
// right ascension and of longitude always share their sign).
TEST(AstroTransformation, DrehungUndRueckdrehung) {
    const double punkte[][2] = {{10, 0}, {89, -30}, {91, 30}, {-91, 5}, {179.5, -4}, {-45, 60}, {135, -80}, {0, 0}};
    for (double e : {0.0, E, 7.25, -23.44}) {
        for (const auto& p : punkte) {
            const double d = Deklination(p[0], p[1], e);
            const double a = Rektaszension(p[0], p[1], e, d);
            const double b = Deklination(a, d, -e);
            EXPECT_NEAR(b, p[1], 1e-9) << p[0] << " " << p[1] << " e=" << e;
            EXPECT_NEAR(Rektaszension(a, d, -e, b), p[0], 1e-9) << p[0] << " " << p[1] << " e=" << e;
        }
    }
    // Exactly at the limit of the arcsine the result is exactly 90 or -90.
    EXPECT_EQ(Deklination(90, 90 - E, E), 90.0);
    EXPECT_EQ(Deklination(-90, -90 + E, E), -90.0);
}

class AstroHorizont : public ::testing::Test {
protected:
    static constexpr double JD = 2460000.3;
    static constexpr double LAENGE = -13.4; // east of Greenwich
    // Right ascension that puts a body at hour angle `H` (degrees).
    static double ra_fuer(double H) { return 360 * Ortssternzeit(JD, LAENGE) - H; }
};

TEST_F(AstroHorizont, AequatorUndPol) {
    for (double H : {-90.0, -60.0, -15.0, 0.0, 20.0, 45.0, 90.0})
        EXPECT_NEAR(Hoehe(JD, LAENGE, 0, 0, ra_fuer(H)), 90 - std::fabs(H), 1e-9) << H;
    // The celestial pole stands at the height of the latitude at any hour.
    for (double p : {-60.0, 0.0, 52.5})
        for (double H : {0.0, 100.0, 250.0})
            EXPECT_NEAR(Hoehe(JD, LAENGE, p, 90, ra_fuer(H)), p, 1e-9) << p << " " << H;
}

TEST_F(AstroHorizont, AzimutVomSuedenNachWesten) {
    struct Fall { double p, d, H, azimut; };
    const Fall faelle[] = {
        {50, 0, 0, 0},        // culminating in the south
        {50, 0, 90, 90},      // the equator meets the horizon in the west ...
        {50, 0, -90, -90},    // ... and in the east
        {-30, 0, 90, 90},     // also south of the equator
        {0, 40, 0, 0},        // north of the zenith, exactly on the meridian: still 0
        {30, 60, 0, 0},
    };
    for (const auto& f : faelle) {
        const double a = ra_fuer(f.H);
        const double h = Hoehe(JD, LAENGE, f.p, f.d, a);
        EXPECT_NEAR(Azimut(JD, LAENGE, f.p, h, f.d, a), f.azimut, 1e-6) << f.p << " " << f.d << " " << f.H;
    }
    // Exactly on the meridian the sign of sin H is 0, so the azimuth is 0.
    const double s = 360 * Ortssternzeit(JD, LAENGE);
    const double h = Hoehe(JD, LAENGE, 30, 60, s);
    EXPECT_EQ(Azimut(JD, LAENGE, 30, h, 60, s), 0.0);
    // Just west of the meridian, north of the zenith: near +180.
    const double a = s - 1e-6;
    EXPECT_NEAR(Azimut(JD, LAENGE, 30, Hoehe(JD, LAENGE, 30, 60, a), 60, a), 180, 1e-3);
    // East and west mirror each other.
    for (double H : {10.0, 75.0, 130.0}) {
        const double aw = ra_fuer(H), ao = ra_fuer(-H);
        const double west = Azimut(JD, LAENGE, 47, Hoehe(JD, LAENGE, 47, 12, aw), 12, aw);
        const double ost = Azimut(JD, LAENGE, 47, Hoehe(JD, LAENGE, 47, 12, ao), 12, ao);
        EXPECT_GT(west, 0) << H;
        EXPECT_NEAR(west, -ost, 1e-9) << H;
    }
}

TEST(AstroTransformation, NaNWirdAlsRechenfehlerGemeldet) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(Deklination(nan, 0, E), Rechenfehler);
    EXPECT_THROW(Rektaszension(10, 0, E, nan), Rechenfehler);
    EXPECT_THROW(Hoehe(2451545, 0, nan, 10, 20), Rechenfehler);
    EXPECT_THROW(Azimut(2451545, 0, 50, nan, 10, 20), Rechenfehler);
    // Zenith and celestial pole: tiny cosines, but a value, not a fault.
    EXPECT_NO_THROW(Azimut(2451545, 0, 50, 90, 50, 20));
    EXPECT_NO_THROW(Rektaszension(10, 90, E, 90));
}

} // namespace
} // namespace kel
