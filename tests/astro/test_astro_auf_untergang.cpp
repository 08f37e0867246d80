#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "astro/AufUntergang.h"
#include "astro/Kern.h"
#include "astro/Mond.h"
#include "astro/Phasen.h"
#include "astro/Rechenfehler.h"
#include "astro/Sonne.h"
#include "astro/Transformation.h"
#include "astro/Zeit.h"
#include "calendar/Kalender.h"
#include "tests/support/Uhrzeit.h"

namespace kel {
namespace {

constexpr double H0_SONNE = -0.83333, H0_MOND = 0.13333;

using testhilfe::Uhrzeit_Sekunden;

// Start of the local day that holds the universal instant `jd`.
double tagesanfang(double jd, double zone) { return std::floor(jd + 0.5 + zone) - 0.5; }

struct Lage { double d, a; };

// Equatorial place of the body with the clock's obliquity.
Lage lage(bool sonne, double jd) {
    const double e = Schiefe_linear(jd);
    const double l = sonne ? Sonnenlaenge(jd) : Mondlaenge(jd);
    const double b = sonne ? Sonnenbreite(jd) : Mondbreite(jd);
    const double d = Deklination(l, b, e);
    return {d, Rektaszension(l, b, e, d)};
}

struct Ort { double laenge, breite, zone; };

// At the clock time given for a rise or set the body stands at h0, rising or
// sinking as the event says, and at
// the time given for the meridian its hour angle is 0, within what the
// rounding to the second and the iteration's stop leave: two seconds of the
// body's motion. "00:00:00" may mean either end of the day.
::testing::AssertionResult stimmt(const std::string& text, const std::string& ereignis, bool sonne, const Ort& o,
                                  double jd0, double h0) {
    const int s = Uhrzeit_Sekunden(text);
    if (s < 0) return ::testing::AssertionFailure() << "keine Uhrzeit: " << text;
    double schlechteste = std::numeric_limits<double>::quiet_NaN();
    for (double t : {s / 86400.0, s == 0 ? 1.0 : s / 86400.0}) {
        const double J = jd0 + t - o.zone;
        const double sek = 1.0 / 86400;
        double wert, rate;
        if (ereignis == "Meridian") {
            auto stundenwinkel = [&](double j) {
                const double H = 360 * Ortssternzeit(j, o.laenge) - lage(sonne, j).a;
                return H - 360 * std::floor(H / 360 + 0.5);
            };
            wert = stundenwinkel(J);
            rate = 360.0 / 86400;
        } else {
            auto hoehe = [&](double j) {
                const Lage p = lage(sonne, j);
                return Hoehe(j, o.laenge, o.breite, p.d, p.a);
            };
            wert = hoehe(J) - h0;
            const double steigt = (hoehe(J + sek) - hoehe(J - sek)) / 2;
            // Rising at the rise, sinking at the set.
            if ((ereignis == "auf") != (steigt > 0)) continue;
            rate = std::fabs(steigt);
        }
        if (std::fabs(wert) <= 2 * rate + 1e-7) return ::testing::AssertionSuccess();
        schlechteste = wert / rate;
    }
    return ::testing::AssertionFailure() << text << " liegt " << schlechteste << " s daneben";
}

TEST(AstroAufUntergang, ZeitenTreffenHoeheUndMeridian) {
    const Ort orte[] = {{0, 0, 0}, {-13.4, 52.5, 1.0 / 24}, {-151.2, -33.9, 10.0 / 24}, {21.9, 64.1, 0},
                        {74.0, 40.7, -5.0 / 24}};
    int zeiten = 0;
    for (const auto& o : orte) {
        for (int tag = 0; tag < 730; tag += 17) {
            const double jd0 = tagesanfang(2460310.5 + tag, o.zone);
            for (bool sonne : {true, false}) {
                const double h0 = sonne ? H0_SONNE : H0_MOND;
                for (const char* ereignis : {"auf", "unter", "Meridian"}) {
                    const std::string text = Auf_Untergang(ereignis, sonne ? "Sonne" : "Mond", o.laenge, o.breite, jd0, h0, o.zone);
                    if (text == "nicht" || text == "immer" || text == "nie") continue;
                    ++zeiten;
                    EXPECT_TRUE(stimmt(text, ereignis, sonne, o, jd0, h0))
                        << ereignis << (sonne ? " Sonne " : " Mond ") << o.breite << " " << jd0;
                }
            }
        }
    }
    EXPECT_GT(zeiten, 1000);
}

struct WortFall {
    const char* ereignis;
    const char* koerper;
    double breite;
    double jahreszeit; // 90 June solstice, 270 December solstice
    const char* erwartet;
};

TEST(AstroAufUntergang, WorteStattZeiten) {
    const WortFall faelle[] = {
        {"auf", "Sonne", 70, 270, "nie"},      {"unter", "Sonne", 70, 270, "immer"},
        {"auf", "Sonne", 70, 90, "immer"},     {"unter", "Sonne", 70, 90, "nie"},
        {"auf", "Sonne", -70, 270, "immer"},   {"unter", "Sonne", -70, 90, "immer"},
        {"auf", "Sonne", 90, 90, "immer"},     {"auf", "Sonne", -90, 90, "nie"},
        // An unknown event: the half-arc test answers first when it decides.
        {"nieder", "Sonne", 70, 90, "immer"},  {"nieder", "Sonne", 70, 270, "immer"},
        {"nieder", "Sonne", 50, 90, "was ?"},  {"Auf", "Sonne", 50, 90, "was ?"},
        {"Meridian", "Erde", 50, 90, "wer ?"}, {"auf", "sonne", 50, 90, "wer ?"},
        {"nieder", "Erde", 70, 90, "wer ?"},
    };
    for (const auto& f : faelle) {
        const double jd0 = tagesanfang(naechste_Jahreszeit(2460310.5, f.jahreszeit), 0);
        const double h0 = std::string(f.koerper) == "Mond" ? H0_MOND : H0_SONNE;
        EXPECT_EQ(Auf_Untergang(f.ereignis, f.koerper, 0, f.breite, jd0, h0, 0), f.erwartet)
            << f.ereignis << " " << f.koerper << " " << f.breite << " " << f.jahreszeit;
    }
    // The sun still culminates on the polar night's day, even at the pole.
    for (double breite : {70.0, 90.0}) {
        const double jd0 = tagesanfang(naechste_Jahreszeit(2460310.5, 270), 0);
        EXPECT_GE(Uhrzeit_Sekunden(Auf_Untergang("Meridian", "Sonne", 0, breite, jd0, H0_SONNE, 0)), 0) << breite;
    }
}

// The moon is late by about fifty minutes a day, so about once a month one
// local day has no rise, one no set and one no meridian passage. The sun at
// middle latitudes has all three every day.
TEST(AstroAufUntergang, MondFehltEinmalImMonat) {
    const Ort o{-13.4, 52.5, 1.0 / 24};
    for (const char* ereignis : {"auf", "unter", "Meridian"}) {
        int mond_nicht = 0;
        for (int tag = 0; tag < 365; ++tag) {
            const double jd0 = 2460310.5 + tag;
            const std::string mond = Auf_Untergang(ereignis, "Mond", o.laenge, o.breite, jd0, H0_MOND, o.zone);
            const std::string sonne = Auf_Untergang(ereignis, "Sonne", o.laenge, o.breite, jd0, H0_SONNE, o.zone);
            if (mond == "nicht") ++mond_nicht;
            else EXPECT_GE(Uhrzeit_Sekunden(mond), 0) << ereignis << " " << jd0 << " " << mond;
            EXPECT_GE(Uhrzeit_Sekunden(sonne), 0) << ereignis << " " << jd0 << " " << sonne;
        }
        EXPECT_GE(mond_nicht, 11) << ereignis;
        EXPECT_LE(mond_nicht, 14) << ereignis;
    }
}

// Longitude counts west-positive and the zone is local minus universal time:
// a place 15 degrees east keeping zone time one hour ahead (or 30 west two
// hours behind) sees the sun at the same clock times as Greenwich on zone
// time 0, up to the sun's motion in
// those hours.
TEST(AstroAufUntergang, LaengeUndZone) {
    const double paare[][2] = {{-15, 1.0 / 24}, {30, -2.0 / 24}, {-150, 10.0 / 24}};
    for (int tag = 0; tag < 365; tag += 29) {
        const double jd0 = 2460310.5 + tag;
        for (const char* ereignis : {"auf", "unter", "Meridian"}) {
            const int greenwich = Uhrzeit_Sekunden(Auf_Untergang(ereignis, "Sonne", 0, 48, jd0, H0_SONNE, 0));
            ASSERT_GE(greenwich, 0);
            for (const auto& p : paare) {
                const int dort = Uhrzeit_Sekunden(Auf_Untergang(ereignis, "Sonne", p[0], 48, jd0, H0_SONNE, p[1]));
                // Up to about eight seconds for each hour the sun moves on.
                EXPECT_NEAR(dort, greenwich, 5 + 8 * std::fabs(p[1]) * 24) << ereignis << " " << p[0] << " " << jd0;
            }
        }
    }
}

TEST(AstroAufUntergang, RechenfehlerOhneHaengen) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(Auf_Untergang("auf", "Mond", 0, nan, 2460310.5, H0_MOND, 0), Rechenfehler);
    EXPECT_THROW(Auf_Untergang("Meridian", "Sonne", 0, 50, nan, H0_SONNE, 0), Rechenfehler);
    EXPECT_THROW(Auf_Untergang("unter", "Sonne", nan, 50, 2460310.5, H0_SONNE, 0), Rechenfehler);
    EXPECT_THROW(Auf_Untergang("auf", "Sonne", 0, 50, 2460310.5, H0_SONNE, nan), Rechenfehler);
    // The body is checked before anything is computed.
    EXPECT_EQ(Auf_Untergang("auf", "Erde", 0, nan, nan, H0_SONNE, 0), "wer ?");
}

} // namespace
} // namespace kel

namespace kel {
namespace {

// Where the half-arc quotient is exactly -1 the sun just touches h0: a time
// must come back, not a fault from the arccosine's ends.
TEST(AstroAufUntergang, HalbbogenAmRand) {
    const double zone = 1.0 / 12, h0 = -0.83333;
    int getroffen = 0;
    for (int tag = 0; tag < 40; ++tag) {
        const double jd0 = 2460100.5 + tag;
        const double e = Schiefe_kubisch(jd0);
        const double j = 0.5 + jd0 - zone;
        const double d = kern::deklination(kern::sonnenlaenge(j), kern::sonnenbreite(j), e);
        auto k = [&](double p) { return (kern::sg(h0) - kern::sg(p) * kern::sg(d)) / (kern::cg(p) * kern::cg(d)); };
        double unten = 40, oben = 89.9;
        if (!(k(unten) > -1 && k(oben) < -1)) continue;
        for (int i = 0; i < 200; ++i) {
            const double mitte = (unten + oben) / 2;
            (k(mitte) > -1 ? unten : oben) = mitte;
        }
        for (double p = std::nextafter(unten, 0); p <= std::nextafter(oben, 100); p = std::nextafter(p, 100)) {
            if (k(p) != -1) continue;
            ++getroffen;
            for (const char* ereignis : {"auf", "unter"})
                EXPECT_NO_THROW(Auf_Untergang(ereignis, "Sonne", -13.4, p, jd0, h0, zone)) << tag << " " << p;
        }
    }
    EXPECT_GT(getroffen, 0);
}

} // namespace
} // namespace kel
