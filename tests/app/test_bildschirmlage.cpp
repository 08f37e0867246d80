#include <gtest/gtest.h>

#include "app/Bildschirmlage.h"

namespace kel {

// Readable failures (found by argument-dependent lookup, so outside the anonymous namespace).
void PrintTo(const Rechteck& r, std::ostream* os) {
    *os << "(" << r.x << "," << r.y << " " << r.breite << "x" << r.hoehe << ")";
}
void PrintTo(const Punkt& p, std::ostream* os) { *os << "(" << p.x << "," << p.y << ")"; }

namespace {

// Two monitors side by side, the left one with a panel at its top; at 200 %
// the same 1920 x 1200 monitor is 960 x 600 logical pixels.
const std::vector<Rechteck> ZWEI = {{0, 30, 1920, 1170}, {1920, 0, 1280, 1024}};
const std::vector<Rechteck> HALB = {{0, 0, 960, 600}};

TEST(Bildschirmlage, FensterKommtAufDenBildschirm) {
    struct Fall {
        const char* name;
        Rechteck fenster;
        const std::vector<Rechteck>& flaechen;
        Rechteck erwartet;
    };
    const Fall faelle[] = {
        {"ganz innen bleibt", {100, 100, 400, 300}, ZWEI, {100, 100, 400, 300}},
        {"auf dem zweiten bleibt", {2000, 500, 400, 300}, ZWEI, {2000, 500, 400, 300}},
        {"unter dem Panel", {100, 0, 400, 300}, ZWEI, {100, 30, 400, 300}},
        {"rechts halb hinaus", {3000, 100, 400, 300}, ZWEI, {2800, 100, 400, 300}},
        {"über beiden: zur größeren Überlappung", {1800, 100, 400, 300}, ZWEI, {1920, 100, 400, 300}},
        {"weit weg: zum nächsten", {-5000, 5000, 400, 300}, ZWEI, {0, 900, 400, 300}},
        {"bei 100 % gespeichert, bei 200 % geöffnet", {1500, 900, 700, 500}, HALB, {260, 100, 700, 500}},
        {"höher als die Fläche: oben bündig", {100, 200, 400, 800}, HALB, {100, 0, 400, 800}},
        {"breiter als die Fläche: links bündig", {300, 0, 1200, 300}, HALB, {0, 0, 1200, 300}},
        {"kein Bildschirm: bleibt", {-70, -80, 10, 10}, {}, {-70, -80, 10, 10}},
        {"Randwerte ohne Überlauf", {2147483000, 2147483000, 2000, 2000}, HALB, {0, 0, 2000, 2000}},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(auf_den_Bildschirm(f.fenster, f.flaechen), f.erwartet) << f.name;
    }
}

TEST(Bildschirmlage, EinpassenBegrenztDieGroesse) {
    EXPECT_EQ(in_den_Bildschirm_einpassen({50, 400, 700, 1300}, HALB), (Rechteck{50, 0, 700, 600}));
    EXPECT_EQ(in_den_Bildschirm_einpassen({3000, 100, 2000, 300}, ZWEI), (Rechteck{1920, 100, 1280, 300}));
    EXPECT_EQ(in_den_Bildschirm_einpassen({10, 40, 300, 200}, ZWEI), (Rechteck{10, 40, 300, 200}));
}

// The frame as the window manager adds it: a title bar of 20 and borders of
// 1 (and 5 below) around a client area of 694 x 412.
Rechteck rahmen_bei(int x, int y) { return {x, y, 696, 437}; }

// Openbox puts the client area where the frame belongs; the frame, once
// reported, goes to the saved corner and stays there.
TEST(Rahmenlage, RahmenKommtAufDieGespeicherteEcke) {
    Rahmenlage lage(Punkt{200, 160});
    EXPECT_TRUE(lage.wartet());
    EXPECT_EQ(lage.Rahmen_gemeldet(rahmen_bei(199, 140), ZWEI), (Punkt{200, 160}));
    // A report before the move arrived asks again for the same corner.
    EXPECT_EQ(lage.Rahmen_gemeldet(rahmen_bei(199, 140), ZWEI), (Punkt{200, 160}));
    EXPECT_EQ(lage.Rahmen_gemeldet(rahmen_bei(200, 160), ZWEI), std::nullopt);
    EXPECT_FALSE(lage.wartet());
    EXPECT_EQ(lage.zu_speichern(rahmen_bei(200, 160)), (Punkt{200, 160}));
    // Later the window is the user's: a move is neither undone nor forgotten.
    EXPECT_EQ(lage.Rahmen_gemeldet(rahmen_bei(900, 500), ZWEI), std::nullopt);
    EXPECT_EQ(lage.zu_speichern(rahmen_bei(900, 500)), (Punkt{900, 500}));
}

// Saved at 100 % at (700, 400), opened at 200 %: the frame goes inside with
// its real size, and no later report puts it back on the saved pixel.
TEST(Rahmenlage, AusserhalbGespeichertBleibtDerRahmenInnen) {
    Rahmenlage lage(Punkt{700, 400});
    const Punkt innen{960 - 696, 600 - 437};
    EXPECT_EQ(lage.Rahmen_gemeldet(rahmen_bei(700, 380), HALB), innen);
    EXPECT_EQ(lage.Rahmen_gemeldet(rahmen_bei(700, 400), HALB), innen);
    EXPECT_EQ(lage.Rahmen_gemeldet(rahmen_bei(innen.x, innen.y), HALB), std::nullopt);
    EXPECT_EQ(lage.Rahmen_gemeldet(rahmen_bei(innen.x, innen.y), HALB), std::nullopt);
    EXPECT_EQ(lage.zu_speichern(rahmen_bei(innen.x, innen.y)), innen);
}

// A frame never reported is never saved: the client area's corner is not the
// frame's. Without a saved corner nothing moves, and the frame, once
// reported, is saved where the window manager put it.
TEST(Rahmenlage, UnbekannterRahmenWirdNichtGespeichert) {
    Rahmenlage lage(Punkt{200, 160});
    EXPECT_FALSE(lage.bekannt());
    EXPECT_EQ(lage.zu_speichern(rahmen_bei(200, 160)), std::nullopt);

    Rahmenlage frei;
    EXPECT_FALSE(frei.wartet());
    EXPECT_EQ(frei.zu_speichern(rahmen_bei(30, 40)), std::nullopt);
    EXPECT_EQ(frei.Rahmen_gemeldet(rahmen_bei(30, 40), ZWEI), std::nullopt);
    EXPECT_EQ(frei.zu_speichern(rahmen_bei(30, 40)), (Punkt{30, 40}));
}

// A window manager that keeps the window where it is gets a few requests,
// then the frame stays where it is.
TEST(Rahmenlage, VerweigerteVerschiebungEndet) {
    Rahmenlage lage(Punkt{200, 160});
    for (int i = 0; i < Rahmenlage::HOECHSTENS_VERSCHIEBEN; ++i)
        EXPECT_EQ(lage.Rahmen_gemeldet(rahmen_bei(0, 0), ZWEI), (Punkt{200, 160})) << i;
    EXPECT_EQ(lage.Rahmen_gemeldet(rahmen_bei(0, 0), ZWEI), std::nullopt);
    EXPECT_FALSE(lage.wartet());
    EXPECT_EQ(lage.zu_speichern(rahmen_bei(0, 0)), (Punkt{0, 0}));
}

} // namespace
} // namespace kel
