#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "text/Muster.h"
#include "text/Zahltext.h"
#include "calendar/Zeitpunkt.h"

namespace kel {
namespace {

TEST(Zahltext, SchlichteSchreibweiseOhneExponent) {
    struct Fall { double wert; const char* text; };
    const Fall faelle[] = {
        {4.62962962962963e-05, "0,0000462962962962963"}, // would be "4,6...E-05" in the system's short form
        {-13.4, "-13,4"},
        {51.4777777777778, "51,4777777777778"},
        {123456789012345678.0, "123456789012346000"},     // 15 significant digits, then zeros
        {1.23456789e23, "123456789000000000000000"},
        {-0.0, "0"},
        {0.1, "0,1"},
        {-2451545.5, "-2451545,5"},
        {0.99999999999999999, "1"},
    };
    for (const auto& f : faelle) EXPECT_EQ(Zahl_schlicht(f.wert, 15, ","), f.text) << f.wert;
    EXPECT_EQ(Zahl_schlicht(5.5f, "."), "5.5");
    EXPECT_EQ(Zahl_schlicht(-1e-5f, "."), "-0.00001");
    EXPECT_EQ(Zahl_schlicht(0.1f, "."), "0.1"); // the single's own 7 digits, not 0.100000001
    // Reading the text back gives the value to 15 digits.
    for (double v : {4.62962962962963e-05, 51.4777777777778, -1.5e-300, 9.87654321012345e200}) {
        const std::string t = Zahl_schlicht(v, 15, ".");
        double zurueck = 0;
        std::from_chars(t.data(), t.data() + t.size(), zurueck); // not stod: it follows LC_NUMERIC
        EXPECT_NEAR(zurueck / v, 1.0, 1e-14) << v;
    }
}

TEST(Zahltext, DateischreibweiseOhneGebietsschema) {
    struct Fall { double wert; const char* text; };
    const Fall faelle[] = {
        {2340, " 2340"}, {-13.4, "-13.4"}, {0, " 0"}, {-0.0, " 0"}, {0.1, " 0.1"},
        {1e-5, " 0.00001"}, {1e20, " 100000000000000000000"}, {JD_GROESSTER, " 13688960.4999885"},
        {JD_KLEINSTER, "-10246840.4999999"}, {2451545.123456789012, " 2451545.12345679"},
        {std::numeric_limits<double>::quiet_NaN(), " 0"}, {-std::numeric_limits<double>::infinity(), " 0"},
    };
    for (const auto& f : faelle) EXPECT_EQ(Zahltext(f.wert), f.text) << f.wert;
    EXPECT_EQ(Zahltext(1500.0f), " 1500");
    EXPECT_EQ(Zahltext(-75.0f), "-75");
    EXPECT_EQ(Zahltext(0.1f), " 0.1");
    EXPECT_EQ(Zahltext(-0.0f), " 0");
    const std::string gross = Zahltext(std::numeric_limits<float>::max());
    EXPECT_EQ(gross.size(), 40u) << gross; // blank and 39 digits, no exponent
    EXPECT_EQ(gross.substr(0, 8), " 3402823");
}

// The values just below the double's maximum would round up past it at 15
// digits; the text written must still read back as (nearly) that value.
TEST(Zahltext, GroessteWerteLesenSichZurueck) {
    const double max = std::numeric_limits<double>::max();
    for (const double v : {max, -max, std::nextafter(1.79769313486231e308, max)}) {
        SCOPED_TRACE(v);
        const std::string t = Zahl_schlicht(v, 15, ".");
        double zurueck = 0;
        const auto [p, fehler] = std::from_chars(t.data() + (v < 0 ? 1 : 0), t.data() + t.size(), zurueck);
        ASSERT_EQ(fehler, std::errc());
        EXPECT_EQ(std::copysign(zurueck, v), std::copysign(1.79769313486231e308, v));
        EXPECT_EQ(Zahltext(v), (v < 0 ? "-" : " ") + t.substr(v < 0 ? 1 : 0));
    }
    // The locale's text of a coordinate too: "-1,79769313486232E+308" would read as no number.
    const Gebietsschema de = Gebietsschema::deutsch();
    EXPECT_EQ(Gebietszahl_Text(-max, de), "-1,79769313486231E+308");
    bool ok = false;
    EXPECT_EQ(Gebietszahl_Wert(Gebietszahl_Text(max, de), de, &ok), 1.79769313486231e308);
    EXPECT_TRUE(ok);
    EXPECT_EQ(Lesbar_begrenzt(max, 17), max);
    EXPECT_EQ(Lesbar_begrenzt(1e308, 15), 1e308);
    EXPECT_TRUE(std::isnan(Lesbar_begrenzt(std::numeric_limits<double>::quiet_NaN(), 15)));
    EXPECT_EQ(Lesbar_begrenzt(-std::numeric_limits<double>::infinity(), 15), -std::numeric_limits<double>::infinity());
}

} // namespace
} // namespace kel
