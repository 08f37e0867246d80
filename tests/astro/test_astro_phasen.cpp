#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "astro/Finsternis.h"
#include "astro/Mond.h"
#include "astro/Phasen.h"
#include "astro/Rechenfehler.h"
#include "astro/Sonne.h"

namespace kel {
namespace {

constexpr double NEUMOND = 0, ERSTES_VIERTEL = -90, VOLLMOND = 180, LETZTES_VIERTEL = 90;
constexpr double SEKUNDE = 1.0 / 86400;

// Sun minus moon longitude less `w`, in turns, brought into [-0.5, 0.5).
double phasenrest(double jd, double w) {
    const double x = (Sonnenlaenge(jd) - Mondlaenge(jd) - w) / 360;
    return x - std::floor(x + 0.5);
}

double laengenrest(double jd, double w) {
    const double x = (Sonnenlaenge(jd) - w) / 360;
    return x - std::floor(x + 0.5);
}

const double STARTS[] = {2451545.0, 2460400.3, 2415020.0, 1721424.7, 2299160.5, 2488069.9, 0.0};

TEST(AstroPhasen, MondphaseTrifftDenWinkel) {
    for (double start : STARTS) {
        for (double w : {NEUMOND, ERSTES_VIERTEL, VOLLMOND, LETZTES_VIERTEL, 270.0}) {
            const double t = naechste_Mondphase(start, w);
            EXPECT_LE(std::fabs(phasenrest(t, w)), 1e-6) << start << " w=" << w;
            EXPECT_GT(t, start) << start << " w=" << w;
            EXPECT_LT(t - start, 29.95) << start << " w=" << w; // the longest lunation
        }
        // -90 and 270 are the same angle.
        EXPECT_NEAR(naechste_Mondphase(start, -90), naechste_Mondphase(start, 270), 2 * SEKUNDE) << start;
    }
}

TEST(AstroPhasen, ZurueckgegebenGibtDieNaechste) {
    double t = naechste_Mondphase(2460400.3, NEUMOND);
    for (int i = 0; i < 13; ++i) {
        const double weiter = naechste_Mondphase(t, NEUMOND);
        EXPECT_GT(weiter - t, 29.2) << i;
        EXPECT_LT(weiter - t, 29.9) << i;
        t = weiter;
    }
}

// Fed back with the same angle, a solstice may come again less than a
// second later; the call after that passes it. Never two repeats in a row.
TEST(AstroPhasen, JahreszeitZurueckgegeben) {
    int wiederholungen = 0;
    for (double w : {0.0, 90.0, 180.0, 270.0}) {
        double t = naechste_Jahreszeit(2451545.0, w);
        bool wiederholt = false;
        for (int i = 0; i < 30; ++i) {
            const double weiter = naechste_Jahreszeit(t, w);
            const double abstand = weiter - t;
            if (abstand < SEKUNDE) {
                EXPECT_FALSE(wiederholt) << w << " " << i;
                EXPECT_GT(abstand, 0);
                wiederholt = true;
                ++wiederholungen;
            } else {
                EXPECT_NEAR(abstand, 365.2422, 0.03) << w << " " << i;
                wiederholt = false;
            }
            t = weiter;
        }
    }
    // The search stops up to a second short of the event; over thirty years
    // of December solstices that shows as repeats.
    EXPECT_GT(wiederholungen, 0);
}

TEST(AstroPhasen, JahreszeitTrifftDieSonnenlaenge) {
    for (double start : STARTS) {
        for (double w : {0.0, 90.0, 180.0, 270.0}) {
            const double t = naechste_Jahreszeit(start, w);
            EXPECT_LE(std::fabs(laengenrest(t, w)), 1e-6) << start << " w=" << w;
            EXPECT_GT(t, start) << start << " w=" << w;
            EXPECT_LT(t - start, 365.3) << start << " w=" << w;
        }
    }
}

TEST(AstroPhasen, MondphaseBeiDenVierEreignissen) {
    const double nm = naechste_Mondphase(2460400.3, NEUMOND);
    const double ev = naechste_Mondphase(nm, ERSTES_VIERTEL);
    const double vm = naechste_Mondphase(ev, VOLLMOND);
    const double lv = naechste_Mondphase(vm, LETZTES_VIERTEL);
    const double nm2 = naechste_Mondphase(lv, NEUMOND);
    for (bool winkel : {true, false}) {
        EXPECT_NEAR(Mondphase(nm, winkel), 0, 3e-6) << winkel;
        EXPECT_NEAR(Mondphase(ev, winkel), 0.5, 1e-5) << winkel;
        EXPECT_NEAR(Mondphase(lv, winkel), -0.5, 1e-5) << winkel;
        // At full moon the angle form flips from +1 to -1; the found instant
        // lies within a second of it on one side or the other.
        EXPECT_NEAR(std::fabs(Mondphase(vm, winkel)), 1, 3e-6) << winkel;
    }
    // The fraction form: smaller than the angle form in size between new
    // moon and first quarter, larger between first quarter and full moon;
    // positive while waxing, negative while waning.
    for (double f : {0.1, 0.3, 0.5, 0.7, 0.9}) {
        const double a1 = nm + f * (ev - nm), a2 = ev + f * (vm - ev);
        const double a3 = vm + f * (lv - vm), a4 = lv + f * (nm2 - lv);
        EXPECT_GT(Mondphase(a1, false), 0);
        EXPECT_LT(Mondphase(a1, false), Mondphase(a1, true)) << f;
        EXPECT_GT(Mondphase(a2, false), Mondphase(a2, true)) << f;
        for (double t : {a3, a4}) {
            EXPECT_LT(Mondphase(t, true), 0) << f;
            EXPECT_LT(Mondphase(t, false), 0) << f;
        }
        EXPECT_LT(Mondphase(a3, false), Mondphase(a3, true)) << f; // larger in size
        EXPECT_GT(Mondphase(a4, false), Mondphase(a4, true)) << f; // smaller in size
    }
    // The fraction is (1 - cos(pi c)) / 2 of the angle form c.
    for (double t = nm; t < nm2; t += 1.7) {
        const double c = Mondphase(t, true);
        EXPECT_NEAR(std::fabs(Mondphase(t, false)), (1 - std::cos(c * 3.14159265358979)) / 2, 1e-12);
    }
}

// The tick computes the phase from the longitudes it has already shown.
TEST(AstroPhasen, MondphaseAusDenLaengenBitgleich) {
    for (double jd : {2451545.0, 2460400.3, 2461387.3001, 2415020.0, 1721424.7, 2299160.5, 5373484.4, -1000.7}) {
        for (double t = jd; t < jd + 30; t += 0.77) {
            for (bool winkel : {false, true})
                EXPECT_EQ(Mondphase_aus_Laengen(Sonnenlaenge(t), Mondlaenge(t), winkel), Mondphase(t, winkel)) << t;
        }
    }
    EXPECT_THROW(Mondphase_aus_Laengen(std::numeric_limits<double>::quiet_NaN(), 0, false), Rechenfehler);
}

// The searches skip the latitude series where the mean argument of latitude
// alone proves the limit missed. Wherever that proof is claimed, the series
// must agree; and it must be claimed for most syzygies, or it saves nothing.
TEST(AstroFinsternis, SichererKnotenabstandHaeltDieBreiteFern) {
    for (const double grenze : {24.0 / 60 + 1, 34.0 / 60 + 1}) {
        const double abstand = Knotenabstand_sicher(grenze);
        int fern = 0, alle = 0;
        // Over the whole calendar; the step is no multiple of the draconic
        // month, so the samples cover every distance from the nodes.
        for (double t = 0.3; t < 5400000; t += 47.3) {
            ++alle;
            if (!Breite_sicher_jenseits(t, abstand)) continue;
            ++fern;
            ASSERT_GT(std::fabs(Mondbreite(t)), grenze) << t;
        }
        EXPECT_GT(fern, alle / 2) << grenze;
    }
    EXPECT_FALSE(Breite_sicher_jenseits(std::numeric_limits<double>::quiet_NaN(), 0));
    EXPECT_FALSE(Breite_sicher_jenseits(1e15, 0));
}

// Full and new moons found independently: where the angle form of the
// phase jumps from +1 to -1 (full) or crosses 0 upward (new), refined by
// bisection.
double kreuzung(double a, double b, bool vollmond) {
    auto seite = [&](double t) {
        const double c = Mondphase(t, true);
        return vollmond ? c > 0.5 : c < 0;
    };
    for (int i = 0; i < 40; ++i) {
        const double m = (a + b) / 2;
        (seite(m) ? a : b) = m;
    }
    return (a + b) / 2;
}

struct FinsternisArt {
    double (*suche)(double);
    bool vollmond;
    double grenze;
};

TEST(AstroFinsternis, ErsteMoeglicheFinsternisNachDemStart) {
    const FinsternisArt arten[] = {{naechste_Mondfinsternis, true, 1.4}, {naechste_Sonnenfinsternis, false, 34.0 / 60 + 1}};
    for (const auto& art : arten) {
        for (double start : {2451545.0, 2460400.3, 2415020.0, 2299160.5, 1000000.25}) {
            const double t = art.suche(start);
            EXPECT_LE(std::fabs(phasenrest(t, art.vollmond ? 180 : 0)), 1e-6) << start;
            EXPECT_LE(std::fabs(Mondbreite(t)), art.grenze) << start;
            // No full (new) moon between start and result passes the limit.
            double erste = 0;
            const double schritt = 1.0 / 24;
            for (double u = start; u < t + 2; u += schritt) {
                const double c0 = Mondphase(u, true), c1 = Mondphase(u + schritt, true);
                const bool kreuzt = art.vollmond ? (c0 > 0.5 && c1 < -0.5) : (c0 < 0 && c1 >= 0);
                if (!kreuzt) continue;
                const double k = kreuzung(u, u + schritt, art.vollmond);
                if (k > start && std::fabs(Mondbreite(k)) <= art.grenze) {
                    erste = k;
                    break;
                }
            }
            EXPECT_NEAR(t, erste, 5 * SEKUNDE) << start;
        }
    }
}

// Fed back, the searches step through eclipse seasons: candidates one
// lunation apart within a season, five to seven between seasons.
TEST(AstroFinsternis, FolgeDerFinsternisse) {
    for (auto suche : {naechste_Mondfinsternis, naechste_Sonnenfinsternis}) {
        double t = suche(2451545.0);
        for (int i = 0; i < 25; ++i) {
            double weiter = suche(t);
            if (weiter - t < SEKUNDE) weiter = suche(weiter); // the sub-second repeat
            const double lunationen = (weiter - t) / 29.5306;
            const double ganz = std::round(lunationen);
            EXPECT_NEAR(lunationen, ganz, 0.1) << i;
            EXPECT_TRUE(ganz == 1 || (ganz >= 5 && ganz <= 7)) << i << ": " << lunationen;
            t = weiter;
        }
    }
}

TEST(AstroPhasen, NaNWirdAlsRechenfehlerGemeldet) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(Mondphase(nan, true), Rechenfehler);
    EXPECT_THROW(naechste_Mondphase(nan, 0), Rechenfehler);
    EXPECT_THROW(naechste_Mondphase(2451545, nan), Rechenfehler);
    EXPECT_THROW(naechste_Jahreszeit(nan, 90), Rechenfehler);
    EXPECT_THROW(naechste_Mondfinsternis(nan), Rechenfehler);
    EXPECT_THROW(naechste_Sonnenfinsternis(std::numeric_limits<double>::infinity()), Rechenfehler);
}

} // namespace
} // namespace kel
