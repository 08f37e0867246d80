#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "astro/Mond.h"
#include "astro/Rechenfehler.h"
#include "astro/Sonne.h"
#include "astro/Transformation.h"
#include "astro/Zeit.h"
#include "calendar/Kalender.h"

namespace kel {
namespace {

constexpr double JD_MIN = -10246840.4999999;
constexpr double JD_MAX = 13688960.4999885;

double jd_g(int jahr, int monat, int tag, double bruch = 0) { return JD_aus_Datum(jahr, monat, tag, bruch, true); }

// Instants spread over the whole range the program can hold, ends included.
template <class F>
void ueber_den_bereich(int n, F pruefe) {
    for (int i = 0; i <= n; ++i) pruefe(JD_MIN + (JD_MAX - JD_MIN) * i / n);
}

TEST(AstroSonne, Wertebereiche) {
    ueber_den_bereich(4000, [](double jd) {
        const double l = Sonnenlaenge(jd);
        EXPECT_GT(l, -180) << jd;
        EXPECT_LE(l, 180) << jd;
        EXPECT_LT(std::fabs(Sonnenbreite(jd)), 1.0 / 3600) << jd;
        // The eccentricity term grows with |T|: about 0.97 to 1.03 at the ends.
        const double r = Sonnenabstand(jd);
        EXPECT_GT(r, 0.96) << jd;
        EXPECT_LT(r, 1.04) << jd;
    });
}

TEST(AstroSonne, EpocheUndJahreslauf) {
    // At T = 0 the distance is near its January minimum.
    EXPECT_NEAR(Sonnenabstand(2415020.0), 0.983, 0.001);

    // Through the year: the minimum distance falls in January.
    const double anfang = jd_g(2024, 1, 1);
    double kleinster = 2, tag_kleinster = 0;
    for (int tag = 0; tag < 366; ++tag) {
        const double r = Sonnenabstand(anfang + tag);
        if (r < kleinster) kleinster = r, tag_kleinster = tag;
    }
    EXPECT_NEAR(kleinster, 0.983, 0.001);
    EXPECT_LT(tag_kleinster, 31);

    // The longitude passes 0 at the March equinox and jumps from +180 to
    // -180 at the September equinox, not at the turn of the year.
    EXPECT_LT(Sonnenlaenge(jd_g(2024, 3, 19)), 0);
    EXPECT_GT(Sonnenlaenge(jd_g(2024, 3, 21, 0.5)), 0);
    EXPECT_GT(Sonnenlaenge(jd_g(2024, 9, 21)), 170);
    EXPECT_LT(Sonnenlaenge(jd_g(2024, 9, 23, 0.5)), -170);
    EXPECT_NEAR(Sonnenlaenge(jd_g(2024, 1, 1)) - Sonnenlaenge(jd_g(2023, 12, 31)), 1.02, 0.01);

    // One tropical year later the sun stands where it stood (the periodic
    // terms of the planets and the moon leave a few arcseconds).
    for (double jd : {2415020.0, 2451545.0, 2460400.25, 1000000.0}) {
        double d = Sonnenlaenge(jd + 365.242199) - Sonnenlaenge(jd);
        d -= 360 * std::floor(d / 360 + 0.5);
        EXPECT_NEAR(d, 0, 0.01) << jd;
    }
}

// Sun longitude and latitude through the transforms and the equation of
// time: about -14 minutes in mid-February, +16 minutes early in November.
TEST(AstroSonne, Zeitgleichung) {
    struct Fall { int monat, tag; double minuten; };
    const Fall faelle[] = {{2, 12, -14}, {11, 3, 16}};
    for (int jahr : {1950, 2000, 2024}) {
        for (const auto& f : faelle) {
            const double jd = jd_g(jahr, f.monat, f.tag, 0.5);
            const double e = Schiefe_linear(jd);
            const double l = Sonnenlaenge(jd), b = Sonnenbreite(jd);
            const double d = Deklination(l, b, e);
            const double a = Rektaszension(l, b, e, d);
            EXPECT_NEAR(Zeitgleichung(jd, a) * 1440, f.minuten, 0.5) << jahr << "-" << f.monat;
        }
    }
}

TEST(AstroMond, Wertebereiche) {
    ueber_den_bereich(4000, [](double jd) {
        const double l = Mondlaenge(jd);
        EXPECT_GT(l, -180) << jd;
        EXPECT_LE(l, 180) << jd;
        EXPECT_LE(std::fabs(Mondbreite(jd)), 5.35) << jd;
        const double p = Mondparallaxe(jd);
        EXPECT_GT(p, 0.89) << jd;
        EXPECT_LT(p, 1.03) << jd;
        EXPECT_NEAR(Mondabstand(jd), 6378.14 / std::sin(p * GRAD), 1e-6) << jd;
    });
}

// Over a month: the longitude wraps from +180 to -180 once while the
// latitude, built from the unreduced longitude, stays continuous; the
// latitude swings to about 5 degrees either side; the largest parallax
// comes with the smallest distance.
TEST(AstroMond, EinMonat) {
    const double schritt = 1.0 / 96; // 15 minutes
    const double anfang = 2460400.0;
    int spruenge = 0;
    double breite_min = 90, breite_max = -90;
    double p_max = 0, t_p_max = 0, r_min = 1e9, t_r_min = 0;
    for (double t = anfang; t < anfang + 27.3; t += schritt) {
        const double dl = Mondlaenge(t + schritt) - Mondlaenge(t);
        const double db = Mondbreite(t + schritt) - Mondbreite(t);
        if (dl < -300) ++spruenge;
        else EXPECT_NEAR(dl, 0.14, 0.05) << t; // about 13 degrees a day
        EXPECT_LT(std::fabs(db), 0.02) << t;
        breite_min = std::min(breite_min, Mondbreite(t));
        breite_max = std::max(breite_max, Mondbreite(t));
        if (Mondparallaxe(t) > p_max) p_max = Mondparallaxe(t), t_p_max = t;
        if (Mondabstand(t) < r_min) r_min = Mondabstand(t), t_r_min = t;
    }
    EXPECT_EQ(spruenge, 1);
    EXPECT_LT(breite_min, -4.9);
    EXPECT_GT(breite_max, 4.9);
    EXPECT_EQ(t_p_max, t_r_min);
}

TEST(AstroSonneMond, NaNWirdAlsRechenfehlerGemeldet) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (auto f : {Sonnenlaenge, Sonnenbreite, Sonnenabstand, Mondlaenge, Mondbreite, Mondparallaxe, Mondabstand})
        EXPECT_THROW(f(nan), Rechenfehler);
    EXPECT_THROW(Mondlaenge(std::numeric_limits<double>::infinity()), Rechenfehler);
}

} // namespace
} // namespace kel
