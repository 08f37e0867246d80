// The precise ephemeris against independent references: worked examples of
// the standard astronomical-algorithms literature, and PyEphem (VSOP87 sun,
// ELP 2000-82 moon; tools/genau_referenz.py) over 1801-2199. The tolerances
// are the references' own accuracy, not the ephemeris': the literature's
// figures come from truncated theories, PyEphem's moon is good to a few
// arcseconds. And the source it names: the files when they answer, the
// analytical theory when they are missing, the series beyond both.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "astro/Ephemeride.h"
#include "astro/GenaueEphemeride.h"
#include "tests/support/Tempordner.h"
#include "tests/support/Referenztabelle.h"

namespace kel {
namespace {

using testhilfe::Referenztabelle;
using testhilfe::Winkelabstand;

constexpr double BOGENSEKUNDE = 1.0 / 3600;
constexpr double SEKUNDE = 1.0 / 86400;

double grad(double g, double m, double s) { return g + m / 60 + s / 3600; }

class Genau : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Genaue_Ephemeride_gebaut()) GTEST_SKIP() << "built without the Swiss Ephemeris";
        e = Genaue_Ephemeride_oeffnen();
        // Delta T 0: the Julian days below are Terrestrial Time, as the
        // references give them.
        e->DeltaT_setzen(0.0);
    }
    std::unique_ptr<Genaue_Ephemeride> e;
};

// The apparent sun of 1992 October 13.0 TD and the apparent moon of 1992
// April 12.0 TD, the worked examples of the standard text (full VSOP87 for
// the sun; the moon from its truncated lunar series, good to about 10" in
// longitude and 4" in latitude).
TEST_F(Genau, SonneUndMondWieDieRechenbeispiele) {
    const Himmelsort s = e->Ort(Koerper::Sonne, 2448908.5);
    EXPECT_NEAR(Winkelabstand(s.laenge, grad(199, 54, 21.56)), 0, 0.1 * BOGENSEKUNDE);
    EXPECT_NEAR(s.breite, 0.72 * BOGENSEKUNDE, 0.1 * BOGENSEKUNDE);
    EXPECT_NEAR(Winkelabstand(s.rektaszension, 15 * grad(13, 13, 30.749)), 0, 0.1 * BOGENSEKUNDE);
    EXPECT_NEAR(s.deklination, -grad(7, 47, 1.74), 0.1 * BOGENSEKUNDE);
    EXPECT_NEAR(s.abstand, 0.99760853, 2e-8);

    const Himmelsort m = e->Ort(Koerper::Mond, 2448724.5);
    EXPECT_NEAR(Winkelabstand(m.laenge, 133.167265), 0, 10 * BOGENSEKUNDE);
    EXPECT_NEAR(m.breite, -3.229126, 4 * BOGENSEKUNDE);
    EXPECT_NEAR(Winkelabstand(m.rektaszension, 134.688470), 0, 10 * BOGENSEKUNDE);
    EXPECT_NEAR(m.deklination, 13.768368, 4 * BOGENSEKUNDE);
    EXPECT_NEAR(m.abstand, 368409.7, 10);
}

// The moon's illuminated fraction on 1992 April 12.0 TD, the worked example:
// 0.6786 at phase angle 69.0756 degrees, waxing; ten days on, waning. The
// angle form is the elongation over 180 degrees.
TEST_F(Genau, BeleuchteterTeilWieDasRechenbeispiel) {
    EXPECT_NEAR(e->Mondphase(2448724.5, false), 0.6786, 0.0001);
    EXPECT_LT(e->Mondphase(2448734.5, false), 0);
    const double elongation = Winkelabstand(e->Laenge(Koerper::Mond, 2448724.5), e->Laenge(Koerper::Sonne, 2448724.5));
    EXPECT_NEAR(e->Mondphase(2448724.5, true), elongation / 180, 1e-12);
}

// Apparent sidereal time at Greenwich, 1987 April 10, 0h UT: 13h10m46.1351s.
TEST_F(Genau, ScheinbareSternzeit) {
    EXPECT_NEAR(e->Ortssternzeit(2446895.5, 0) * 86400, 13 * 3600 + 10 * 60 + 46.1351, 0.01);
    // Longitude is positive toward the west: 90 degrees west is six hours earlier.
    EXPECT_NEAR(e->Ortssternzeit(2446895.5, 90) * 86400, 7 * 3600 + 10 * 60 + 46.1351, 0.01);
}

// The new moon of 1977 February 18 at 3h37m40s TD and the June solstice of
// 1962 on June 21 at 21h24m42s TD, both from the full theories. The
// literature refers the solstice to the equinox of date by the 1976
// precession, whose rate the 2006 one (the library's) lowers by 0.30" a
// century: 0.38 centuries before 2000 the equinoxes lie 0.11" apart, and the
// sun, at 0.0397" a second, reaches 90 degrees 2.9 s sooner by the files.
// (In 1992, 0.08 centuries before 2000, the worked sun above agrees to
// 0.03".) The new moon, a difference of longitudes, does not depend on the
// equinox. The searches find the first event from the instant on, also when
// it lies seconds ahead.
TEST_F(Genau, NeumondUndSonnenwendeWieDieRechenbeispiele) {
    const double neumond = 2443192.5 + (3 * 3600 + 37 * 60 + 40) * SEKUNDE;
    const double wende = 2437836.5 + (21 * 3600 + 24 * 60 + 42 - 2.9) * SEKUNDE;
    for (const double vorlauf : {20.0, 1.0, 0.01, 10 * SEKUNDE}) {
        EXPECT_NEAR(e->naechste_Mondphase(neumond - vorlauf, 0), neumond, 1 * SEKUNDE) << vorlauf;
        EXPECT_NEAR(e->naechste_Jahreszeit(wende - vorlauf, 90), wende, 1 * SEKUNDE) << vorlauf;
    }
    // Just past the event: the next one.
    EXPECT_GT(e->naechste_Mondphase(neumond + 10 * SEKUNDE, 0), neumond + 29);
    EXPECT_GT(e->naechste_Jahreszeit(wende + 10 * SEKUNDE, 90), wende + 365);
}

// At every phase and season found, the apparent longitudes meet the angle to
// better than a tenth of a second of their motion, and the event is the
// first from the instant on: the angle still to go, at the slowest and the
// fastest rate, brackets the time to it (a skipped event would add a
// lunation or a year). From 1801 to 2199 on the files, and in the years
// 2000 BC, 500 BC, 1000 and 2500 on the analytical theory, where the series
// that start the search lack up to half a day of Delta T.
TEST_F(Genau, PhasenUndJahreszeitenAufEinZehntelSekunde) {
    std::vector<double> zeitpunkte = {990557.5, 1538431.5, 2086307.5, 2634166.5};
    for (double jd = 2378862.5; jd < 2524000; jd += 7305.37) zeitpunkte.push_back(jd);
    e->DeltaT_setzen(std::nullopt);
    // The angle from the value at jd down (phases) or up (seasons) to w, [0, 360).
    const auto noch = [](double wert, double w, bool abwaerts) {
        const double d = abwaerts ? wert - w : w - wert;
        return d - 360 * std::floor(d / 360);
    };
    for (const double jd : zeitpunkte) {
        const double elongation = e->Laenge(Koerper::Sonne, jd) - e->Laenge(Koerper::Mond, jd);
        for (const double w : {0.0, -90.0, 180.0, 90.0}) {
            // Sun minus moon falls by 10 to 15.5 degrees a day.
            const double t = e->naechste_Mondphase(jd, w);
            const double winkel = noch(elongation, w, true);
            EXPECT_GE(t - jd, winkel / 15.5) << jd << " " << w;
            EXPECT_LE(t - jd, winkel / 10) << jd << " " << w;
            const double abweichung = Winkelabstand(e->Laenge(Koerper::Sonne, t) - e->Laenge(Koerper::Mond, t), w);
            EXPECT_LT(std::fabs(abweichung), 15.5 * 0.1 * SEKUNDE) << jd << " " << w;
            // The sun moves 0.95 to 1.02 degrees a day.
            const double s = e->naechste_Jahreszeit(jd, w + 90);
            const double bogen = noch(e->Laenge(Koerper::Sonne, jd), w + 90, false);
            EXPECT_GE(s - jd, bogen / 1.02) << jd << " " << w;
            EXPECT_LE(s - jd, bogen / 0.95) << jd << " " << w;
            EXPECT_LT(std::fabs(Winkelabstand(e->Laenge(Koerper::Sonne, s), w + 90)), 1.02 * 0.1 * SEKUNDE)
                << jd << " " << w;
        }
    }
}

// PyEphem's apparent places over four centuries. Its sun's distance is good
// to about 5e-7 AU (the worked example above holds ours to 2e-8), its moon's
// to some kilometres.
TEST_F(Genau, WiePyEphem) {
    const auto zeilen = Referenztabelle("genau.txt");
    ASSERT_GE(zeilen.size(), 100u);
    for (const auto& z : zeilen) {
        ASSERT_EQ(z.size(), 8u);
        const double jd = z[0];
        const Himmelsort s = e->Ort(Koerper::Sonne, jd);
        EXPECT_NEAR(Winkelabstand(s.rektaszension, z[1]) * std::cos(z[2] * std::numbers::pi / 180), 0, 1 * BOGENSEKUNDE)
            << jd;
        EXPECT_NEAR(s.deklination, z[2], 1 * BOGENSEKUNDE) << jd;
        EXPECT_NEAR(s.abstand, z[3], 5e-7) << jd;
        const Himmelsort m = e->Ort(Koerper::Mond, jd);
        EXPECT_NEAR(Winkelabstand(m.rektaszension, z[4]) * std::cos(z[5] * std::numbers::pi / 180), 0, 5 * BOGENSEKUNDE)
            << jd;
        EXPECT_NEAR(m.deklination, z[5], 5 * BOGENSEKUNDE) << jd;
        EXPECT_NEAR(m.abstand, z[6], 10) << jd;
    }
}

// Azimuth and height for five places over four decades, topocentric and
// without refraction as PyEphem gives them; radial velocities from PyEphem's
// distances an hour apart.
TEST_F(Genau, HorizontUndRadialgeschwindigkeitWiePyEphem) {
    const auto zeilen = Referenztabelle("genau_ort.txt");
    ASSERT_GE(zeilen.size(), 200u);
    for (const auto& z : zeilen) {
        ASSERT_EQ(z.size(), 10u);
        const double jd = z[0], laenge = -z[1], breite = z[2];
        e->DeltaT_setzen(z[3]);
        for (const Koerper k : {Koerper::Sonne, Koerper::Mond}) {
            const bool sonne = k == Koerper::Sonne;
            const Himmelsort o = e->Ort(k, jd);
            const Horizontort h = e->Horizont(k, jd, o, laenge, breite);
            const double az = z[sonne ? 4 : 6] - 180, hoehe = z[sonne ? 5 : 7];
            const double toleranz = (sonne ? 1 : 5) * BOGENSEKUNDE;
            EXPECT_NEAR(Winkelabstand(h.azimut, az) * std::cos(hoehe * std::numbers::pi / 180), 0, toleranz) << jd;
            EXPECT_NEAR(h.hoehe, hoehe, toleranz) << jd << " " << sonne;
            EXPECT_NEAR(e->Radialgeschwindigkeit(k, jd, o), z[sonne ? 8 : 9], 0.3) << jd << " " << sonne;
        }
    }
}

// What the ephemeris keeps from one call to the next (the last sidereal
// time, the last places, the next eclipses, the phases and seasons found,
// the day's rise and set) gives what a fresh one computes: along a run of
// ticks and rare updates, across a day and a new moon, across a jump, and
// after Delta T changes.
TEST(GenauGemerkt, GleichWieFrischGerechnet) {
    if (!Genaue_Ephemeride_gebaut()) GTEST_SKIP() << "built without the Swiss Ephemeris";
    const auto warm = Genaue_Ephemeride_oeffnen();
    const double laenge = -13.4, breite = 52.5;
    const auto werte = [&](const Genaue_Ephemeride& e, double jd) {
        std::vector<double> w{e.Ortssternzeit(jd, laenge), e.DeltaT(jd), e.naechste_Sonnenfinsternis(jd),
                              e.Zeitgleichung(jd, e.Ort(Koerper::Sonne, jd)),
                              e.naechste_Mondfinsternis(jd)};
        for (const Koerper k : {Koerper::Sonne, Koerper::Mond}) {
            const Himmelsort o = e.Ort(k, jd);
            const Horizontort h = e.Horizont(k, jd, o, laenge, breite);
            w.insert(w.end(), {o.laenge, o.rektaszension, o.abstand, h.azimut, h.hoehe,
                               e.Radialgeschwindigkeit(k, jd, o)});
            // The local day's events, as the rare update asks for them.
            const double jd0 = std::floor(jd + 0.5) - 0.5;
            for (const Tagesvorgang v : {Tagesvorgang::Aufgang, Tagesvorgang::Kulmination, Tagesvorgang::Untergang}) {
                const Tagesereignis t = e.Tagesereignis_von(v, k, laenge, breite, jd0, 1.0 / 24);
                w.push_back(static_cast<double>(t.sekunde.value_or(-1)));
            }
        }
        // The lunation's phases and the year's seasons, chained as the rare
        // update chains them.
        double j = e.naechste_Mondphase(jd, 0) - 30;
        for (const double winkel : {-90.0, 180.0, 90.0, 0.0}) w.push_back(j = e.naechste_Mondphase(j, winkel));
        j = std::floor(jd - 200);
        for (const double winkel : {0.0, 90.0, 180.0, 270.0}) w.push_back(j = e.naechste_Jahreszeit(j, winkel));
        return w;
    };
    // 2026 December 9 and the days after, across the new moon of
    // December 9 and the full moon of December 24; a jump ten years on and back.
    const double instanten[] = {2461383.3, 2461383.3 + 0.2 / 86400, 2461383.3 + 1.0 / 86400, 2461384.1,
                                2461385.9, 2461398.2, 2461400.0, 2465000.7, 2461383.3};
    for (const std::optional<double> deltat : {std::optional<double>{}, std::optional<double>{100.0}}) {
        warm->DeltaT_setzen(deltat);
        for (const double jd : instanten) {
            const auto frisch = Genaue_Ephemeride_oeffnen();
            frisch->DeltaT_setzen(deltat);
            EXPECT_EQ(werte(*warm, jd), werte(*frisch, jd)) << jd;
        }
    }
}

// A day's event against a reference table's entry for the day that starts
// at `tag`: the event's instant (JD UT), or -1 when it does not happen that
// day, -2 when the body stays up, -3 when it stays down.
void wie_tabelle(const Tagesereignis& r, Tagesvorgang v, double tag, double t, const std::string& wo) {
    if (t >= 0) {
        ASSERT_TRUE(r.sekunde) << wo << " " << r.text;
        EXPECT_NEAR(static_cast<double>(*r.sekunde), (t - tag) * 86400, 2) << wo;
    } else if (t == -1) {
        EXPECT_EQ(r.text, "nicht") << wo;
    } else {
        const bool oben = t == -2;
        EXPECT_EQ(r.text, v == Tagesvorgang::Aufgang ? (oben ? "immer" : "nie") : (oben ? "nie" : "immer")) << wo;
    }
}

// Rise, transit and set on a day for five places over a year, by the
// almanac's definition as PyEphem reckons it (upper limb 34' below the
// horizon, the moon seen from the place).
TEST_F(Genau, AufUndUntergangWiePyEphem) {
    e->DeltaT_setzen(std::nullopt);
    const auto zeilen = Referenztabelle("genau_tag.txt");
    ASSERT_GE(zeilen.size(), 300u);
    const Tagesvorgang vorgaenge[] = {Tagesvorgang::Aufgang, Tagesvorgang::Kulmination, Tagesvorgang::Untergang};
    for (const auto& z : zeilen) {
        ASSERT_EQ(z.size(), 6u);
        const double tag = z[0], t = z[5];
        const Koerper k = z[3] == 0 ? Koerper::Sonne : Koerper::Mond;
        const auto v = vorgaenge[static_cast<int>(z[4])];
        const Tagesereignis r = e->Tagesereignis_von(v, k, -z[1], z[2], tag, 0);
        wie_tabelle(r, v, tag, t,
                    std::to_string(tag) + " " + std::to_string(z[1]) + " " + std::to_string(z[3]) + " " +
                        std::to_string(z[4]));
    }
}

// At the edges of the midnight sun and the polar night the sun grazes the
// horizon: a set and a rise minutes apart, a day with only one of them, and
// days up or down throughout, as PyEphem's height gives them hour by hour.
TEST_F(Genau, AufUndUntergangAnDenPolarenRaendern) {
    e->DeltaT_setzen(std::nullopt);
    const auto zeilen = Referenztabelle("genau_polar.txt");
    ASSERT_GE(zeilen.size(), 300u);
    for (const auto& z : zeilen) {
        ASSERT_EQ(z.size(), 5u);
        const double tag = z[0];
        for (const bool auf : {true, false}) {
            const double t = z[auf ? 3 : 4];
            const Tagesvorgang v = auf ? Tagesvorgang::Aufgang : Tagesvorgang::Untergang;
            wie_tabelle(e->Tagesereignis_von(v, Koerper::Sonne, -z[1], z[2], tag, 0), v, tag, t,
                        std::to_string(tag) + " " + std::to_string(z[2]) + (auf ? " auf" : " unter"));
        }
    }
}

// The countdowns end at greatest eclipse, as the published canon gives it
// (UT): solar eclipses anywhere on earth, partial ones included, and lunar
// eclipses, penumbral ones included.
TEST_F(Genau, FinsternisseWieVeroeffentlicht) {
    e->DeltaT_setzen(std::nullopt);
    const auto ut = [](double jd0, int h, int m, int s) { return jd0 + (h * 3600 + m * 60 + s) * SEKUNDE; };
    // Total, 2017 August 21, 18:25:32; partial, 2018 February 15, 20:51:25.
    EXPECT_NEAR(e->naechste_Sonnenfinsternis(2457970.5), ut(2457986.5, 18, 25, 32), 20 * SEKUNDE);
    EXPECT_NEAR(e->naechste_Sonnenfinsternis(ut(2457986.5, 18, 26, 0)), ut(2458164.5, 20, 51, 25), 20 * SEKUNDE);
    // Total, 2018 July 27, 20:21:44; penumbral, 2020 January 10, 19:09:59.
    EXPECT_NEAR(e->naechste_Mondfinsternis(2458300.5), ut(2458326.5, 20, 21, 44), 20 * SEKUNDE);
    EXPECT_NEAR(e->naechste_Mondfinsternis(2458681.5), ut(2458858.5, 19, 9, 59), 20 * SEKUNDE);
    // Ticks during an eclipse count down to its greatest phase, then to the next.
    const double groesste = e->naechste_Mondfinsternis(2458300.5);
    EXPECT_EQ(e->naechste_Mondfinsternis(groesste - 0.01), groesste);
    EXPECT_GT(e->naechste_Mondfinsternis(groesste + 0.01), groesste + 29);
}

// Delta T of the library's model against published values (1900.0, 1950.0,
// 2000.0) and against PyEphem's model from 1900 to 2020, where both rest on
// the same observations, within 1.5 s (the most near 1900). Before 1900 the
// models part by up to 5 s: the library follows a newer reduction of the
// historical record.
TEST(GenauDeltaT, WieVeroeffentlicht) {
    if (!Genaue_Ephemeride_gebaut()) GTEST_SKIP() << "built without the Swiss Ephemeris";
    const auto e = Genaue_Ephemeride_oeffnen();
    EXPECT_NEAR(e->DeltaT(2415020.3), -2.7, 1.0);
    EXPECT_NEAR(e->DeltaT(2433282.4), 29.1, 0.5);
    EXPECT_NEAR(e->DeltaT(2451544.5), 63.8, 0.5);
    for (const auto& z : Referenztabelle("genau.txt"))
        if (z[0] >= 2415020 && z[0] < 2458850) { EXPECT_NEAR(e->DeltaT(z[0]), z[7], 1.5) << z[0]; }
    // A value of the user's replaces the model, and the model comes back.
    e->DeltaT_setzen(100.0);
    EXPECT_DOUBLE_EQ(e->DeltaT(2451544.5), 100);
    e->DeltaT_setzen(std::nullopt);
    EXPECT_NEAR(e->DeltaT(2451544.5), 63.8, 0.5);
}

// Which source answered: the files with their integration inside their
// years; with the files' folder empty the analytical theory, said so; beyond
// every theory the series, which then give the values.
TEST(GenauQuelle, DateiAnalytischReihen) {
    if (!Genaue_Ephemeride_gebaut()) GTEST_SKIP() << "built without the Swiss Ephemeris";
    const auto datei = Genaue_Ephemeride_oeffnen();
    const Ephemeridenquelle q = datei->Quelle(2451545);
    EXPECT_EQ(q.art, Ephemeridenquelle::Art::Datei) << q.text;
    EXPECT_NE(q.text.find("sepl_18.se1"), std::string::npos) << q.text;
    EXPECT_NE(q.text.find("semo_18.se1"), std::string::npos) << q.text;
    EXPECT_NE(q.text.find("(DE4"), std::string::npos) << q.text;

    const testhilfe::Tempordner leer("genau");
    const auto ohne = Genaue_Ephemeride_oeffnen(leer.pfad().string());
    EXPECT_EQ(ohne->Quelle(2451545).art, Ephemeridenquelle::Art::Analytisch);
    // The analytical theory is still within an arcsecond or so of the files.
    EXPECT_NEAR(Winkelabstand(ohne->Laenge(Koerper::Mond, 2451545), datei->Laenge(Koerper::Mond, 2451545)), 0,
                5 * BOGENSEKUNDE);
    // The two ephemerides take turns with the library's one set of settings.
    EXPECT_EQ(datei->Quelle(2451545).art, Ephemeridenquelle::Art::Datei);
    EXPECT_EQ(ohne->Quelle(2451545).art, Ephemeridenquelle::Art::Analytisch);

    // Year -20000 and 30000: the series answer.
    for (const double jd : {-5583000.5, 12678000.5}) {
        EXPECT_EQ(datei->Quelle(jd).art, Ephemeridenquelle::Art::Reihen) << jd;
        const Ephemeride& r = Reihenephemeride();
        EXPECT_EQ(datei->Laenge(Koerper::Mond, jd), r.Laenge(Koerper::Mond, jd)) << jd;
        EXPECT_EQ(datei->naechste_Mondphase(jd, 180), r.naechste_Mondphase(jd, 180)) << jd;
        EXPECT_EQ(datei->DeltaT(jd), 0) << jd;
    }
}

} // namespace
} // namespace kel
