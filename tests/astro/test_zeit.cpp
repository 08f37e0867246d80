#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "astro/Rechenfehler.h"
#include "astro/Zeit.h"
#include "calendar/Kalender.h"

namespace kel {
namespace {

TEST(Zeit, KurzesPi) {
    EXPECT_NEAR(SinGrad(180), 3.2e-15, 0.1e-15);
    EXPECT_NEAR(CosGrad(90), 1.6e-15, 0.1e-15);
    EXPECT_EQ(SinGrad(90), 1.0);
    EXPECT_EQ(GRAD, PI_KURZ / 180);
}

TEST(Zeit, Ortssternzeit) {
    const double jd = 2445700.5;
    EXPECT_DOUBLE_EQ(Ortssternzeit(jd, 0), 6.656306 / 24);
    EXPECT_DOUBLE_EQ(Ortssternzeit(jd, 15), 6.656306 / 24 - 1.0 / 24);
    EXPECT_DOUBLE_EQ(Ortssternzeit(jd, -15), 6.656306 / 24 + 1.0 / 24);
    for (double t : {-1e7, -3.25, 0.0, 1e6 + 0.77, 2451545.3, 1.3e7}) {
        for (double l : {-179.0, 0.0, 359.0}) {
            const double s = Ortssternzeit(t, l);
            EXPECT_GE(s, 0);
            EXPECT_LT(s, 1);
        }
    }
    // One solar day later the local sidereal time has gained about 3m56s.
    const double tag = Ortssternzeit(2451545.0 + 1, 0) - Ortssternzeit(2451545.0, 0);
    EXPECT_NEAR(tag * 86400, 236.555, 0.01);
}

TEST(Zeit, SternzeitGreenwich) {
    EXPECT_DOUBLE_EQ(Sternzeit_Greenwich(2451545.0), 24110.54841 / (24 * 3600));
    const double d = Sternzeit_Greenwich(2451546.0) - Sternzeit_Greenwich(2451545.0);
    EXPECT_NEAR(d * 86400, 236.555, 0.001);
}

TEST(Zeit, Zeitgleichung) {
    const double jd = 2453500.3;
    EXPECT_DOUBLE_EQ(Zeitgleichung(jd, 47.3), Zeitgleichung(jd, 47.3 + 360));
    EXPECT_DOUBLE_EQ(Zeitgleichung(jd, 47.3), Zeitgleichung(jd, 47.3 - 360));
    for (double a = -360; a <= 720; a += 7.3) {
        const double e = Zeitgleichung(jd, a);
        EXPECT_GE(e, -0.25);
        EXPECT_LE(e, 0.25);
    }
    // Mean sun minus true sun: with the true sun 1° east of the mean sun the
    // sun culminates 4 minutes late.
    const double mittlere = 360 * Sternzeit_Greenwich(jd) - 180;
    EXPECT_NEAR(Zeitgleichung(jd, mittlere + 1) * 1440, -4, 1e-9);
}

TEST(Rechenfehler, GleitkommafehlerWerdenGeworfen) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(SinGrad(nan), Rechenfehler);
    EXPECT_THROW(SinGrad(std::numeric_limits<double>::infinity()), Rechenfehler);
    EXPECT_THROW(Ortssternzeit(nan, 0), Rechenfehler);
    EXPECT_THROW(Zeitgleichung(2451545, nan), Rechenfehler);
    volatile double null = 0;
    EXPECT_THROW(geschuetzt("Test", [&] { return 1 / null; }), Rechenfehler);
    EXPECT_THROW(geschuetzt("Test", [&] { return std::sqrt(-1 - null); }), Rechenfehler);
    EXPECT_THROW(geschuetzt("Test", [&] { return 1e308 * (10 + null); }), Rechenfehler);
    // A fault inside a nested call reaches the outer caller; a clean nested
    // call does not hide a fault the outer computation had already made.
    EXPECT_THROW(geschuetzt("außen", [&] { return 1.0 + SinGrad(nan); }), Rechenfehler);
    EXPECT_THROW(geschuetzt("außen", [&] {
        volatile double unendlich = 1 / null; // raises the flag, result unused below
        (void)unendlich;
        return SinGrad(30) + 1;
    }), Rechenfehler);
    EXPECT_NO_THROW(geschuetzt("Test", [&] { return 1.0 / (2 + null); }));
}

} // namespace
} // namespace kel
