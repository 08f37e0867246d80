#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "astro/Rechenfehler.h"
#include "pictures/Bildquadrat.h"
#include "pictures/Mondbild.h"
#include "pictures/Sonnenbild.h"

namespace kel {
namespace {

double rad(double grad) { return grad * 3.14159265358979 / 180; }

// --- orientation values ---------------------------------------------------

TEST(SonnenAhnert, WerteZurEpoche) {
    const Sonnenachse a = Ahnert(2451545);
    const Sonnenwerte t = Sonnenwerte_Text(a, Gebietsschema::deutsch());
    EXPECT_EQ(t.B0, "-3,0149");
    EXPECT_EQ(t.P, "2,1344");
    EXPECT_EQ(t.L0, "1,4501");
    EXPECT_EQ(t.Rotation, "1957,995972");
    EXPECT_EQ(a.Rotationsnummer, 1957);
    const Sonnenwerte e = Sonnenwerte_Text(a, Gebietsschema::englisch());
    EXPECT_EQ(e.B0, "-3.0149");
    EXPECT_EQ(e.Rotation, "1957.995972");
}

// The compass letters: east on the left ("O" German, "E" English), west on
// the right, north above south.
TEST(SonnenKompass, BuchstabenDerOberflaeche) {
    for (const auto& [g, ost] : {std::pair{Gebietsschema::deutsch(), "O"}, std::pair{Gebietsschema::englisch(), "O"},
                                 std::pair{Oberflaechengebiet(Gebietsschema::deutsch(), true), "E"}}) {
        const auto k = Kompass(g);
        EXPECT_STREQ(k[0].buchstabe, ost);
        EXPECT_STREQ(k[1].buchstabe, "W");
        EXPECT_STREQ(k[2].buchstabe, "N");
        EXPECT_STREQ(k[3].buchstabe, "S");
        EXPECT_LT(k[0].x, k[2].x);
        EXPECT_LT(k[2].x, k[1].x);
        EXPECT_LT(k[2].y, k[3].y);
    }
}

TEST(SonnenAhnert, BereicheUndRotationsnummerUeberJahrzehnte) {
    // Steps of 0.05 days move L0 by about 0.66 degrees: every wrap is seen.
    Sonnenachse vorig = Ahnert(2415020.0);
    double wert_vorig = 1 - vorig.L0 / 360 + vorig.Rotationsnummer;
    int spruenge = 0;
    for (double jd = 2415020.05; jd < 2415020.0 + 365.25 * 12; jd += 0.05) {
        const Sonnenachse a = Ahnert(jd);
        ASSERT_LE(std::fabs(a.B0), 7.251) << jd;
        ASSERT_LT(std::fabs(a.P), 27) << jd;
        ASSERT_GE(a.L0, 0) << jd;
        ASSERT_LT(a.L0, 360) << jd;
        ASSERT_EQ(a.Rotationsnummer, std::floor(a.Rotationsnummer)) << jd;
        const bool umlauf = a.L0 > vorig.L0 + 180;   // L0 passed 0 and starts again below 360
        ASSERT_LT(a.L0, vorig.L0 + (umlauf ? 360 : 0)) << jd;   // L0 always falls
        ASSERT_EQ(a.Rotationsnummer - vorig.Rotationsnummer, umlauf ? 1 : 0) << jd;
        // The shown number with its fraction grows steadily through the change.
        const double wert = 1 - a.L0 / 360 + a.Rotationsnummer;
        ASSERT_GT(wert, wert_vorig) << jd;
        ASSERT_LT(wert - wert_vorig, 0.01) << jd;
        spruenge += umlauf;
        vorig = a;
        wert_vorig = wert;
    }
    EXPECT_NEAR(spruenge, 365.25 * 12 / 27.2753, 1);
    // The extremes are reached within a year.
    double bmax = 0, pmax = 0;
    for (double jd = 2460000; jd < 2460366; jd += 0.5) {
        const Sonnenachse a = Ahnert(jd);
        bmax = std::max(bmax, std::fabs(a.B0));
        pmax = std::max(pmax, std::fabs(a.P));
    }
    EXPECT_GT(bmax, 7.24);
    EXPECT_GT(pmax, 26.2);
}

TEST(SonnenAhnert, UngueltigerZeitpunktIstEinRechenfehler) {
    EXPECT_THROW(Ahnert(std::numeric_limits<double>::quiet_NaN()), Rechenfehler);
    EXPECT_THROW(Ahnert(std::numeric_limits<double>::infinity()), Rechenfehler);
}

// --- projection -----------------------------------------------------------

struct Ausrichtung {
    double B0, P;
    double cb() const { return std::sin(rad(B0 + 90)); }
    double sb() const { return std::cos(rad(B0 + 90)); }
    double drehung() const { return -P - 90; }
};

TEST(SonnenTrans, MitteRandUndZentralmeridian) {
    const Ausrichtung o{0, 0};
    // The centre: l = 90 (L = L0) on the equator gives z = 1 exactly.
    Projektion m = Trans(90, 0, o.cb(), o.sb(), o.drehung(), 0);
    ASSERT_TRUE(m.gezeichnet());
    EXPECT_EQ(m.x, 0);
    EXPECT_EQ(m.y, 0);
    // Rounding past 1 next to the centre.
    m = Trans(90, 0, std::nextafter(1.0, 2.0), 0, o.drehung(), 0);
    EXPECT_EQ(m.x, 0);
    EXPECT_EQ(m.y, 0);
    // With a tilted axis the centre is at latitude B0 on the central meridian.
    const Ausrichtung t{6.5, 21};
    m = Trans(90, 6.5, t.cb(), t.sb(), t.drehung(), 0);
    ASSERT_TRUE(std::isfinite(m.x) && std::isfinite(m.y));
    EXPECT_NEAR(m.x, 0, 1e-7);
    EXPECT_NEAR(m.y, 0, 1e-7);

    // The limb and the cut-off of 20 degrees of arc.
    EXPECT_FALSE(Trans(0, 0, o.cb(), o.sb(), o.drehung(), 0).gezeichnet());     // z = 0
    EXPECT_FALSE(Trans(180, 0, o.cb(), o.sb(), o.drehung(), 0).gezeichnet());   // sin 180 is 3e-15
    EXPECT_FALSE(Trans(270, 0, o.cb(), o.sb(), o.drehung(), 0).gezeichnet());   // far side
    EXPECT_TRUE(Trans(1, 0, o.cb(), o.sb(), o.drehung(), 0).gezeichnet());
    EXPECT_FALSE(Trans(19, 0, o.cb(), o.sb(), o.drehung(), 20).gezeichnet());
    EXPECT_TRUE(Trans(21, 0, o.cb(), o.sb(), o.drehung(), 20).gezeichnet());
    EXPECT_FALSE(Trans(90, 71, o.cb(), o.sb(), o.drehung(), 20).gezeichnet());

    // Points of the central meridian lie straight above and below the centre.
    for (double b : {-80.0, -40.0, -5.0, 5.0, 40.0, 80.0}) {
        const Projektion p = Trans(90, b, o.cb(), o.sb(), o.drehung(), 0);
        // (1 - z^2 loses half the digits near the centre.)
        EXPECT_NEAR(p.x, 0, 1e-7) << b;
        EXPECT_NEAR(p.y, std::sin(rad(b)), 1e-12) << b;
    }
    // Longitudes above L0 go west (right), on the equator at r = sin(L - L0).
    const Projektion w = Trans(90 + 30, 0, o.cb(), o.sb(), o.drehung(), 0);
    EXPECT_NEAR(w.x, 0.5, 1e-12);
    EXPECT_NEAR(w.y, 0, 1e-12);
    // P > 0 turns the north of the axis toward the east (left).
    const Ausrichtung p{0, 10};
    const Projektion n = Trans(90, 60, p.cb(), p.sb(), p.drehung(), 0);
    EXPECT_NEAR(n.x, -std::sin(rad(60)) * std::sin(rad(10)), 1e-12);
    EXPECT_NEAR(n.y, std::sin(rad(60)) * std::cos(rad(10)), 1e-12);
    // B0 > 0: the north pole is tilted toward the earth and shows inside the limb.
    const Ausrichtung b{7, 0};
    const Projektion pol = Trans(90, 90, b.cb(), b.sb(), b.drehung(), 0);
    ASSERT_TRUE(pol.gezeichnet());
    EXPECT_NEAR(pol.y, std::cos(rad(7)), 1e-12);
    EXPECT_FALSE(Trans(90, -90, b.cb(), b.sb(), b.drehung(), 0).gezeichnet());
}

// --- grid -----------------------------------------------------------------

TEST(SonnenHelionetz, OhneNeigungUndDrehung) {
    Sonnenachse a;
    a.B0 = 0;
    a.P = 0;
    a.L0 = 0;
    const Sonnennetz n = Helionetz(a);
    int aequator = 0;
    for (const Netzlinie& l : n.linien) {
        for (const auto& [x, y] : {std::pair{l.x1, l.y1}, std::pair{l.x2, l.y2}}) {
            ASSERT_TRUE(std::isfinite(x) && std::isfinite(y));
            ASSERT_LT(std::hypot(x, y), 1);
            // Grey lines keep 20 degrees of arc inside the limb.
            if (l.farbe == NETZ_GRAU) {
                ASSERT_LT(std::hypot(x, y), std::cos(rad(20)) + 1e-9);
            }
        }
        if (l.farbe == NETZ_SCHWARZ && std::fabs(l.y1) < 1e-12 && std::fabs(l.y2) < 1e-12) ++aequator;
    }
    // The equator is a horizontal black line through the centre: 17 pieces
    // from L = 80 to 0 and from 360 to 280.
    EXPECT_EQ(aequator, 16);
    // Only the central meridian of the four black ones is on the near side;
    // those 90 degrees away lie on the limb and are left out. A number is
    // printed when the point before it was drawn: 270 on the limb follows
    // the drawn point 280, 90 follows the hidden 100.
    std::vector<std::string> texte;
    for (const Netzzahl& z : n.zahlen) texte.push_back(z.text);
    EXPECT_EQ(texte,
              (std::vector<std::string>{"-40", "-20", " 20", " 40", " 330", " 300", " 270", " 60", " 30", " 0"}));
    // Each number sits at the end of the line drawn last: its own point, or
    // for 270 the point 280.
    EXPECT_NEAR(n.zahlen[0].x, 0, 1e-7);
    EXPECT_NEAR(n.zahlen[0].y, -std::sin(rad(40)), 1e-12);
    EXPECT_NEAR(n.zahlen[3].y, std::sin(rad(40)), 1e-12);
    EXPECT_NEAR(n.zahlen[4].x, -0.5, 1e-12);   // 330: 30 degrees east of L0
    EXPECT_NEAR(n.zahlen[6].x, -std::sin(rad(80)), 1e-12);
    EXPECT_NEAR(n.zahlen[7].x, std::sin(rad(60)), 1e-12);
    EXPECT_NEAR(n.zahlen[9].x, 0, 1e-12);
    for (std::size_t i = 0; i < n.zahlen.size(); ++i)   // latitudes on x = 0, longitudes on y = 0
        EXPECT_NEAR(i < 4 ? n.zahlen[i].x : n.zahlen[i].y, 0, 1e-7) << n.zahlen[i].text;
}

TEST(SonnenHelionetz, GeneigtUndGedreht) {
    for (const Sonnenachse& a : {Ahnert(2451545), Ahnert(2460409.26), Sonnenachse{-26.3, 7.25, 359.99, 0},
                                 Sonnenachse{26.3, -7.25, 0.0, 0}}) {
        const Sonnennetz n = Helionetz(a);
        ASSERT_GT(n.linien.size(), 1500u);
        ASSERT_LT(n.linien.size(), 5449u);
        for (const Netzlinie& l : n.linien) {
            ASSERT_LT(std::hypot(l.x1, l.y1), 1);
            ASSERT_LT(std::hypot(l.x2, l.y2), 1);
            // Neighbouring grid points are at most 5 degrees of arc apart.
            ASSERT_LT(std::hypot(l.x2 - l.x1, l.y2 - l.y1), rad(10.01));
        }
        // The north pole region is up, turned by P toward the east (left) for P > 0.
        const Projektion pol = Trans(90, 80, std::sin(rad(a.B0 + 90)), std::cos(rad(a.B0 + 90)), -a.P - 90, 0);
        ASSERT_TRUE(pol.gezeichnet());
        EXPECT_GT(pol.y, 0.8);
        EXPECT_EQ(pol.x < 0, a.P > 0);
        // Latitude numbers come in pairs on the visible black meridians, and
        // the longitudes along the equator.
        int breiten = 0;
        for (const Netzzahl& z : n.zahlen)
            breiten += z.text == " 20" || z.text == "-20" || z.text == " 40" || z.text == "-40";
        EXPECT_GE(breiten, 4);
        EXPECT_GE(n.zahlen.size() - breiten, 4u);
    }
}

// --- moon shadow ------------------------------------------------------------

TEST(MondSchatten, LinienBeiDenPhasen) {
    // The usual window size: the photograph at (0, 315) with side 3795, disc 3711.51.
    const float links = 0, oben = 315, seite = 3795;
    const float m = 0.011f * seite, D = seite - 2 * m, xc = links + m + D / 2;
    ASSERT_NEAR(D, 3711.51, 0.01);
    struct Fall {
        double p;
        bool von_links;   // the dark part starts at the left limb
        double ende;      // terminator: xc + ende * w (from the left) or xc - ende * w
    };
    for (const Fall f : {Fall{0, true, 1}, Fall{0.5, true, 0}, Fall{-0.5, false, 0}, Fall{-1, false, -1},
                         Fall{1, true, -1}, Fall{0.25, true, std::cos(3.14159265358979 / 4)},
                         Fall{-0.999, false, -std::cos(0.001 * 3.14159265358979)}}) {
        const auto linien = Schatten(links, oben, seite, f.p);
        ASSERT_EQ(linien.size(), 266u) << f.p;
        for (std::size_t i = 0; i < linien.size(); ++i) {
            const Schattenlinie& l = linien[i];
            const float off = 14.0f * static_cast<float>(i);
            ASSERT_FLOAT_EQ(l.y, oben + m + off - 8) << f.p << " " << i;
            const double C = (2 * off - D) / D;
            const double w = D / 2 * std::sqrt(std::max(0.0, 1 - C * C));
            if (f.von_links) {
                ASSERT_NEAR(l.x1, xc - w - 8, 0.01) << f.p << " " << i;
                ASSERT_NEAR(l.x2, xc + f.ende * w + 8, 0.01) << f.p << " " << i;
            } else {
                ASSERT_NEAR(l.x1, xc - f.ende * w - 8, 0.01) << f.p << " " << i;
                ASSERT_NEAR(l.x2, xc + w + 8, 0.01) << f.p << " " << i;
            }
            ASSERT_GE(l.x2 - l.x1, 15.9) << f.p << " " << i;
        }
        // First and last lines touch the top and bottom of the disc.
        EXPECT_FLOAT_EQ(linien.front().y, oben + m - 8);
        EXPECT_NEAR(linien.back().y, oben + m + 3710 - 8, 0.01);
    }
}

TEST(MondSchatten, GroesseUndLage) {
    // One line per 14 twips of disc, none without a picture.
    EXPECT_EQ(Schatten(0, 0, 100, 0.3).size(), 7u);   // D = 97.8: off 0..84
    EXPECT_EQ(Schatten(0, 0, 1, 0.3).size(), 1u);
    EXPECT_TRUE(Schatten(0, 0, 0, 0.3).empty());
    EXPECT_TRUE(Schatten(0, 0, -20, 0.3).empty());
    EXPECT_TRUE(Schatten(0, 0, 3795, std::numeric_limits<double>::quiet_NaN()).empty());
    // Moving the photograph moves every line with it.
    const auto a = Schatten(0, 0, 3000, -0.3), b = Schatten(100, 250, 3000, -0.3);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_NEAR(b[i].x1 - a[i].x1, 100, 0.01);
        EXPECT_NEAR(b[i].y - a[i].y, 250, 0.01);
    }
}

TEST(Bildlage, QuadratischUndMittig) {
    struct Fall {
        double breite, hoehe, kopf;
        Bildquadrat erwartet;
    };
    for (const Fall& f : {
             Fall{3795, 4305, 0, {20, 275, 3755}},      // moon, usual size: taller than wide
             Fall{3795, 4305, 500, {20, 525, 3755}},    // sun below its value labels
             Fall{6000, 3000, 0, {1520, 20, 2960}},     // wide: centred left to right
             Fall{6000, 3000, 500, {1770, 520, 2460}},
             Fall{1000, 6000, 0, {20, 2520, 960}},      // tall: centred top to bottom
             Fall{30, 30, 0, {20, 20, -10}},            // nothing fits
         }) {
        const Bildquadrat q = Bildquadrat_einpassen(f.breite, f.hoehe, f.kopf);
        EXPECT_DOUBLE_EQ(q.links, f.erwartet.links) << f.breite << "x" << f.hoehe;
        EXPECT_DOUBLE_EQ(q.oben, f.erwartet.oben) << f.breite << "x" << f.hoehe;
        EXPECT_DOUBLE_EQ(q.seite, f.erwartet.seite) << f.breite << "x" << f.hoehe;
    }
}

} // namespace
} // namespace kel
