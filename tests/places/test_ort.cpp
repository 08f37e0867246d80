/*
 * Checks the coordinate helpers against typed and stored text. Koordinate_lesen turns one number
 * into degrees, or refuses it with a reason. Koordinaten_nutzbar and
 * Nutzbare_Laenge/Nutzbare_Breite judge a stored place's texts under a locale. Koordinate_Text
 * writes degrees without an exponent, and the last test feeds its output back into
 * Koordinate_lesen under both locales.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "places/Ort.h"

namespace kel {
namespace {

// DE writes decimals with a comma and EN with a point, as the expected texts "0,00005" and
// "-0.0000462962962962963" show.
const Gebietsschema DE = Gebietsschema::deutsch();
const Gebietsschema EN = Gebietsschema::englisch();

// What a user types for a coordinate: one number in decimal or sexagesimal
// notation, with the marks and dashes other programs print, or a refusal
// that says why. Nothing is wrapped or guessed.
TEST(Ort, KoordinateLesen) {
    // The kind sets the allowed range: longitude −180 to 180 and latitude −90 to 90, as the
    // refusal texts for "180.000001" and "200" show.
    const auto L = Koordinate::Laenge;
    const auto B = Koordinate::Breite;
    struct Fall {
        std::string text;
        Koordinate art;
        std::optional<double> grad;  // no value: refused
        // Matched as a substring of the reason, so a case names only the part it cares about.
        const char* grund = "";      // part of the reason given
    };
    const Fall faelle[] = {
        {"51°28'40''00'''", B, 51 + 28.0 / 60 + 40.0 / 3600},
        {"51° 28′ 40″", B, 51 + 28.0 / 60 + 40.0 / 3600},
        {"51°28'40\"", B, 51 + 28.0 / 60 + 40.0 / 3600},
        {"51 28 40", B, 51 + 28.0 / 60 + 40.0 / 3600},
        {"51:28:40", B, 51 + 28.0 / 60 + 40.0 / 3600},
        {"-12°30'", L, -12.5},
        // A zero degree group still carries the sign of the whole angle.
        {"-0°10'50''", L, -(10.0 / 60 + 50.0 / 3600)},
        {"-0°30'", L, -0.5},
        {"52°31,2'", B, 52.52},
        {"52°31.2'", B, 52.52},
        {"13,4", L, 13.4},
        {"13.4", L, 13.4},
        {"+13.4°", L, 13.4},
        {"  -11.5833\t", L, -11.5833},
        {",5", L, 0.5},
        {"5.", L, 5},
        // The Unicode minus and the dashes pasted from web pages are minus signs.
        {"\u221211.5", L, -11.5},
        {"\u201311.5", L, -11.5},
        {"\u201411.5", L, -11.5},
        {"\u2212 0°30'", L, -0.5},
        // Exponent forms, as an older settings file held small numbers.
        {"4,62962962962963E-05", L, 4.62962962962963e-05},
        {"1E-05", B, 0.00001},
        {"1e-400", B, 0},
        {"0." + std::string(398, '0') + "1", B, 0},
        {"-0.0000462962962962963", L, -4.62962962962963e-05},
        {"180", L, 180},
        {"-180", L, -180},
        {"90", B, 90},
        {"-90°00'00''00'''", B, -90},
        {"", L, 0},
        {"   ", B, 0},
        // Refused.
        {"1.234,5", L, std::nullopt, "Dezimalzeichen"},
        {"1,234.5", L, std::nullopt, "Dezimalzeichen"},
        {"1,2,3", L, std::nullopt, "Dezimalzeichen"},
        {"1e400", L, std::nullopt, "außerhalb von -180 bis 180"},
        {std::string(400, '9'), L, std::nullopt, "außerhalb"},
        {"1" + std::string(399, '0') + "e-398", L, 10},
        {"0x10", L, std::nullopt, "Hexadezimal"},
        {"5-", L, std::nullopt, "keine Zahl"},
        {"12-5", L, std::nullopt, "keine Zahl"},
        {"--5", L, std::nullopt, "keine Zahl"},
        {"-", L, std::nullopt, "keine Zahl"},
        {"abc", L, std::nullopt, "keine Zahl"},
        {"12.5%", L, std::nullopt, "keine Zahl"},
        {"51.5°28'", B, std::nullopt, "keine Zahl"},
        {"51°28.5'40''", B, std::nullopt, "keine Zahl"},
        {"51'28°", B, std::nullopt, "keine Zahl"},
        {"51°28'40''00'''1", B, std::nullopt, "keine Zahl"},
        {"1.5e3°", L, std::nullopt, "keine Zahl"},
        {"1e", L, std::nullopt, "keine Zahl"},
        {"51:", B, std::nullopt, "keine Zahl"},
        {"51°75'", B, std::nullopt, "kleiner als 60"},
        {"51°28'60''", B, std::nullopt, "kleiner als 60"},
        {"180.000001", L, std::nullopt, "außerhalb von -180 bis 180"},
        {"200", B, std::nullopt, "außerhalb von -90 bis 90"},
        {"370", B, std::nullopt, "außerhalb"},
        {"-725", L, std::nullopt, "außerhalb"},
        {"-90°00'01''", B, std::nullopt, "außerhalb"},
    };
    for (const auto& f : faelle) {
        const Koordinatenwert w = Koordinate_lesen(f.text, f.art);
        // ASSERT stops at the first disagreement, so a refused text is never dereferenced in the
        // branch below.
        ASSERT_EQ(w.grad.has_value(), f.grad.has_value()) << f.text << ": " << w.grund;
        if (f.grad) {
            // An absolute 1e-13 absorbs rounding in sums such as 51 + 28/60 + 40/3600 = 51.4777…
            EXPECT_NEAR(*w.grad, *f.grad, 1e-13) << f.text;
            // An accepted value must come with an empty reason.
            EXPECT_EQ(w.grund, "") << f.text;
        } else {
            EXPECT_NE(w.grund.find(f.grund), std::string::npos) << f.text << ": " << w.grund;
        }
    }
    // For "-0°30'" the minus in front of the zero degree group carries over to the minutes, so the
    // value itself is negative.
    EXPECT_TRUE(std::signbit(*Koordinate_lesen("-0°30'", L).grad));
}

// Empty texts count as usable, and a place that is not usable yields 0 for both coordinates.
TEST(Ort, GespeicherteKoordinatenNutzbar) {
    const struct {
        const char* laenge;
        const char* breite;
        bool nutzbar;
    } faelle[] = {
        {"-13,4", "52,5", true}, {"180", "-90", true}, {"", "", true},        {"0", "200", false},
        {"-181", "0", false},    {"1,2,3", "0", false}, {"0", "abc", false},
    };
    for (const auto& f : faelle) {
        // Coordinates are stored as text, so they are read under the locale passed in.
        const Ortsdaten o{.Name = "X", .Breite = f.breite, .Laenge = f.laenge, .Zone = "1"};
        EXPECT_EQ(Koordinaten_nutzbar(o, DE), f.nutzbar) << f.laenge << " " << f.breite;
        if (!f.nutzbar) {
            EXPECT_EQ(Nutzbare_Laenge(o, DE), 0);
            EXPECT_EQ(Nutzbare_Breite(o, DE), 0);
        }
    }
    const Ortsdaten berlin{.Name = "Berlin", .Breite = "52.5", .Laenge = "-13.4", .Zone = "1"};
    // Under EN the point-decimal "52.5" and "-13.4" read exactly, so the test compares for
    // equality.
    EXPECT_EQ(Nutzbare_Laenge(berlin, EN), -13.4);
    EXPECT_EQ(Nutzbare_Breite(berlin, EN), 52.5);
}

// Values are written in plain decimal with up to fifteen significant digits, e.g. 51 + 28/60 +
// 40/3600 → "51,4777777777778".
TEST(Ort, KoordinatentextOhneExponent) {
    EXPECT_EQ(Koordinate_Text(0.00005, DE), "0,00005");
    EXPECT_EQ(Koordinate_Text(-4.62962962962963e-05, EN), "-0.0000462962962962963");
    EXPECT_EQ(Koordinate_Text(51 + 28.0 / 60 + 40.0 / 3600, DE), "51,4777777777778");
    // Negative zero is written without a sign.
    EXPECT_EQ(Koordinate_Text(-0.0, DE), "0");
    // Whatever the dialog stores reads back as the same angle.
    for (double v : {0.00005, -1e-9, 1.0 / 216000, -0.180555555555556, 179.999999999999, -11.55, 47.7666666666667}) {
        // The tolerance is relative, |v|·1e-14, so even -1e-9 must come back almost exactly;
        // value_or(1e9) turns a refusal into a failed comparison instead of an exception.
        for (const auto* g : {&DE, &EN})
            EXPECT_NEAR(Koordinate_lesen(Koordinate_Text(v, *g), Koordinate::Laenge).grad.value_or(1e9), v,
                        std::fabs(v) * 1e-14)
                << v << " " << Koordinate_Text(v, *g);
    }
}

} // namespace
} // namespace kel
