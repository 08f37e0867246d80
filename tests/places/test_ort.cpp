#include <gtest/gtest.h>

#include <cmath>

#include "places/Ort.h"

namespace kel {
namespace {

const Gebietsschema DE = Gebietsschema::deutsch();
const Gebietsschema EN = Gebietsschema::englisch();

TEST(Ort, WinkelLesen) {
    struct Fall { const char* text; bool punkt; double grad; };
    const Fall faelle[] = {
        {"51°28'40''00'''", false, 51 + 28.0 / 60 + 40.0 / 3600},
        {"-12°30'", false, -12.5},
        // A zero degree group still carries the sign of the whole angle.
        {"-0°10'50''", false, -(10.0 / 60 + 50.0 / 3600)},
        {"-0°30'", false, -0.5},
        {"0°30'", false, 0.5},
        {"13,4", false, 13.4},
        {"13.4", true, 13.4},
        {"370", false, 10},
        {"-725", false, -5},
        {"100", false, 100}, // no range check beyond the full circle
        // Exponent forms, as the system wrote small numbers, are one number,
        // not the groups "4", "62962962962963" and "-05".
        {"4,62962962962963E-05", false, 4.62962962962963e-05},
        {"1E-05", false, 0.00001},
        {" 1.5E-05 ", true, 0.000015},
        {"", false, 0},
        {"abc", false, 0},
    };
    for (const auto& f : faelle)
        EXPECT_NEAR(Winkel_lesen(f.text, f.punkt, f.punkt ? EN : DE), f.grad, 1e-13) << f.text;
}

// Coordinates carry no digit grouping, so "." and "," both separate the
// decimals under either locale; on a German desktop "48.1333" once became
// 481333, that is 13 degrees, and "-11.5833" -273 degrees.
TEST(Ort, BeideDezimalzeichen) {
    struct Fall { const char* text; double grad; };
    const Fall faelle[] = {
        {"48.1333", 48.1333},
        {"48,1333", 48.1333},
        {"-11.5833", -11.5833},
        {"-11,5833", -11.5833},
        {"52°31.2'", 52.52},
        {"52°31,2'", 52.52},
        {"4.62962962962963E-05", 4.62962962962963e-05},
        {"-0.5", -0.5},
    };
    for (const auto* g : {&DE, &EN})
        for (const auto& f : faelle)
            EXPECT_NEAR(Winkel_lesen(f.text, g->dezimalpunkt(), *g), f.grad, 1e-12) << f.text << " " << g->dezimal;
}

TEST(Ort, RiesigeEingabeBleibtImVollkreis) {
    // 1.23456789e23 is 168 modulo 360; subtracting trunc(v/360)*360 in
    // doubles gave 16777216.
    EXPECT_DOUBLE_EQ(Winkel_lesen("123456789000000000000000", false, DE), 168);
    EXPECT_DOUBLE_EQ(Winkel_lesen("-123456789000000000000000", false, DE), -168);
    const double v = Winkel_lesen(std::string(400, '9'), false, DE);
    EXPECT_TRUE(v > -360 && v < 360) << v;
}

TEST(Ort, KoordinatentextOhneExponent) {
    EXPECT_EQ(Koordinate_Text(0.00005, DE), "0,00005");
    EXPECT_EQ(Koordinate_Text(-4.62962962962963e-05, EN), "-0.0000462962962962963");
    EXPECT_EQ(Koordinate_Text(51 + 28.0 / 60 + 40.0 / 3600, DE), "51,4777777777778");
    EXPECT_EQ(Koordinate_Text(-0.0, DE), "0");
    // Whatever the dialog stores reads back as the same angle.
    for (double v : {0.00005, -1e-9, 1.0 / 216000, -0.180555555555556, 359.999999999999, -11.55, 47.7666666666667}) {
        for (const auto* g : {&DE, &EN})
            EXPECT_NEAR(Winkel_lesen(Koordinate_Text(v, *g), g->dezimalpunkt(), *g), v, std::fabs(v) * 1e-14)
                << v << " " << Koordinate_Text(v, *g);
    }
}

} // namespace
} // namespace kel
