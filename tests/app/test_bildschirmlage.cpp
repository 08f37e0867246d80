#include <gtest/gtest.h>

#include "app/Bildschirmlage.h"

namespace kel {

// Readable failures (found by argument-dependent lookup, so outside the anonymous namespace).
void PrintTo(const Rechteck& r, std::ostream* os) {
    *os << "(" << r.x << "," << r.y << " " << r.breite << "x" << r.hoehe << ")";
}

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

} // namespace
} // namespace kel
