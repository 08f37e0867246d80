// Every search and the rise and set iteration end, without a fault and with a
// sound answer, at instants spread over the whole range the program can hold,
// its two ends included.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "astro/AufUntergang.h"
#include "astro/Finsternis.h"
#include "astro/Mond.h"
#include "astro/Phasen.h"
#include "astro/Sonne.h"
#include "astro/Transformation.h"
#include "astro/Zeit.h"
#include "tests/support/Uhrzeit.h"

namespace kel {
namespace {

constexpr double JD_MIN = -10246840.4999999;
constexpr double JD_MAX = 13688960.4999885;

// Instant i of n + 1 spread over the range, the ends exactly.
double instant(int i, int n) {
    if (i == 0) return JD_MIN;
    if (i == n) return JD_MAX;
    // An irrational share of a day, so the instants fall at all hours.
    return JD_MIN + (JD_MAX - JD_MIN) * i / n + 0.6180339887 * i;
}

double rest(double x) { return x - std::floor(x + 0.5); } // turns, into [-0.5, 0.5)

TEST(AstroBereich, SuchenEndenUeberall) {
    const int n = 1000;
    for (int i = 0; i <= n; ++i) {
        const double jd = instant(i, n);
        for (double w : {0.0, -90.0, 180.0, 90.0}) {
            const double t = naechste_Mondphase(jd, w);
            EXPECT_LE(std::fabs(rest((Sonnenlaenge(t) - Mondlaenge(t) - w) / 360)), 1e-6) << jd << " " << w;
            EXPECT_GT(t, jd) << jd << " " << w;
            EXPECT_LT(t - jd, 29.95) << jd << " " << w;
        }
        for (double w : {0.0, 90.0, 180.0, 270.0}) {
            const double t = naechste_Jahreszeit(jd, w);
            EXPECT_LE(std::fabs(rest((Sonnenlaenge(t) - w) / 360)), 1e-6) << jd << " " << w;
            EXPECT_GT(t, jd) << jd << " " << w;
            EXPECT_LT(t - jd, 365.3) << jd << " " << w;
        }
        struct { double (*suche)(double); double w, grenze; } arten[] = {
            {naechste_Mondfinsternis, 180, 24.0 / 60 + 1}, {naechste_Sonnenfinsternis, 0, 34.0 / 60 + 1}};
        for (const auto& a : arten) {
            const double t = a.suche(jd);
            EXPECT_LE(std::fabs(rest((Sonnenlaenge(t) - Mondlaenge(t) - a.w) / 360)), 1e-6) << jd;
            EXPECT_LE(std::fabs(Mondbreite(t)), a.grenze) << jd;
            EXPECT_GT(t, jd) << jd;
            EXPECT_LT(t - jd, 8 * 29.95) << jd;
        }
    }
}

using testhilfe::Uhrzeit_Sekunden;

// Altitude (or, for the meridian, hour angle) less its target at a clock
// time, and how far it moves in a second.
struct Abweichung { double wert, je_sekunde; };

// The obliquity is the one the rise and set iteration uses, fixed for the
// day; far from the present it differs much from the clock's linear one.
Abweichung abweichung(const std::string& ereignis, bool sonne, double laenge, double breite, double jd0, double J,
                      double h0) {
    const double e = Schiefe_kubisch(jd0);
    auto ort = [&](double j, double& d, double& a) {
        const double l = sonne ? Sonnenlaenge(j) : Mondlaenge(j);
        const double b = sonne ? Sonnenbreite(j) : Mondbreite(j);
        d = Deklination(l, b, e);
        a = Rektaszension(l, b, e, d);
    };
    auto wert = [&](double j) {
        double d, a;
        ort(j, d, a);
        if (ereignis == "Meridian") return 360 * rest((360 * Ortssternzeit(j, laenge) - a) / 360);
        return Hoehe(j, laenge, breite, d, a) - h0;
    };
    const double s = 1.0 / 86400;
    return {wert(J), (wert(J + s) - wert(J - s)) / 2};
}

TEST(AstroBereich, AufUntergangEndetUeberall) {
    const double breiten[] = {-90, -89.5, -70, -45, 0, 30, 66.56, 80, 89.5, 90};
    int zeiten = 0;
    const int n = 300;
    for (int i = 0; i <= n; ++i) {
        const double laenge = std::fmod(i * 37.0, 360.0) - 180;
        const double zone = (i % 5 - 2) / 24.0;
        const double jd0 = std::floor(instant(i, n) + 0.5 + zone) - 0.5;
        for (bool sonne : {true, false}) {
            const double h0 = sonne ? -0.83333 : 0.13333;
            for (const char* ereignis : {"auf", "unter", "Meridian"}) {
                for (double breite : breiten) {
                    const std::string text = Auf_Untergang(ereignis, sonne ? "Sonne" : "Mond", laenge, breite, jd0, h0, zone);
                    if (text == "nicht" || text == "immer" || text == "nie") continue;
                    const int s = Uhrzeit_Sekunden(text);
                    ASSERT_GE(s, 0) << text;
                    ++zeiten;
                    // The altitude is h0 (the hour angle 0) within two
                    // seconds of motion and the iteration's stop of 1e-5
                    // turn, which near the poles moves the body little;
                    // the body rises at a rise and sinks at a set.
                    bool gut = false;
                    for (double t : {s / 86400.0, s == 0 ? 1.0 : s / 86400.0}) {
                        const Abweichung a = abweichung(ereignis, sonne, laenge, breite, jd0, jd0 + t - zone, h0);
                        const bool richtung = std::string(ereignis) == "Meridian" ||
                                              (std::string(ereignis) == "auf") == (a.je_sekunde > 0);
                        gut = gut || (richtung && std::fabs(a.wert) <= 2 * std::fabs(a.je_sekunde) +
                                                                          0.01 * std::cos(breite * GRAD) + 1e-7);
                    }
                    EXPECT_TRUE(gut) << ereignis << (sonne ? " Sonne " : " Mond ") << breite << " " << laenge << " "
                                     << jd0 << " " << text;
                }
            }
        }
    }
    EXPECT_GT(zeiten, 5000);
}

} // namespace
} // namespace kel
