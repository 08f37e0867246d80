/*
 * Tests text formatting and parsing of numbers, dates and angles under a German and an English
 * Gebietsschema whose decimal separators differ. Format_Zahl lays a value onto a digit pattern.
 * Format_Datum reads day numbers counted from 30 December 1899, with the fraction as the time of
 * day. Gebietszahl_Text and Gebietszahl_Wert convert to and from a plain number text. Winkel_Text
 * and Winkel_Wert turn degrees into grouped degree, minute and second text and read single groups
 * back. One test switches the C locale to German to show the output does not follow it.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include "text/Muster.h"
#include "text/Winkel.h"

namespace kel {
namespace {

const Gebietsschema DE = Gebietsschema::deutsch();
const Gebietsschema EN = Gebietsschema::englisch();

struct ZahlFall {
    double wert;
    const char* muster;
    const char* de;
    const char* en;
};

TEST(Muster, Zahlen) {
    // '0' places a digit always and '#' only when needed. A backslash makes the next character
    // literal, so "0\\. " writes a plain dot and "A\\E" keeps the E from starting an exponent. For
    // example 0.125 with "0.00" rounds half away from zero to 0,13, and -44 with "0000 " pads to
    // -0044.
    const ZahlFall faelle[] = {
        {2451545.0, "0.00000", "2451545,00000", "2451545.00000"},
        {-0.1234567, "0.00000", "-0,12346", "-0.12346"},
        {2.5, "0", "3", "3"},                    // halves away from zero
        {-2.5, "0", "-3", "-3"},
        {0.125, "0.00", "0,13", "0.13"},
        {2005, "0000 ", "2005 ", "2005 "},
        {44, "0000 ", "0044 ", "0044 "},
        {-44, "0000 ", "-0044 ", "-0044 "},
        {-43, "0000 ", "-0043 ", "-0043 "},
        {123456, "0000 ", "123456 ", "123456 "},
        {7, "0\\. ", "7. ", "7. "},
        {5, "00", "05", "05"},
        {59.7, "00", "60", "60"},
        {384400.12345, "0.000 km", "384400,123 km", "384400.123 km"},
        {-123.4567, "0.000 m/s", "-123,457 m/s", "-123.457 m/s"},
        {0.98329, "0.000000000 A\\E", "0,983290000 AE", "0.983290000 AE"},
        {5.12345, "##0.0000", "5,1235", "5.1235"},
        {0.5, "##0.0000", "0,5000", "0.5000"},
        {123.456789, "####0.000000", "123,456789", "123.456789"},
        {12.3456, "0.00000 d", "12,34560 d", "12.34560 d"},
        {123.4567891, "0.000000°", "123,456789°", "123.456789°"},
        {-0.8333, "0.000°", "-0,833°", "-0.833°"},
        {1.5, "0.0", "1,5", "1.5"},
        {0.9999996, "0.000000", "1,000000", "1.000000"},
        {1234.5, "#.##", "1234,5", "1234.5"},
        {12345, "0.00E+00", "1,23E+04", "1.23E+04"},
        {0.00012, "0.0E-00", "1,2E-04", "1.2E-04"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Format_Zahl(f.wert, f.muster, DE), f.de) << f.wert << " " << f.muster;
        EXPECT_EQ(Format_Zahl(f.wert, f.muster, EN), f.en) << f.wert << " " << f.muster;
    }
    // No pattern places the digits of an infinity: it is written as the system writes it.
    EXPECT_EQ(Format_Zahl(std::numeric_limits<double>::infinity(), "0.00000", DE), "INF");
    // The unit text of the pattern is dropped as well: only the sign and INF remain.
    EXPECT_EQ(Format_Zahl(-std::numeric_limits<double>::infinity(), "0.000 km", DE), "-INF");
    EXPECT_EQ(Format_Zahl(std::numeric_limits<double>::quiet_NaN(), "0.00E+00", EN), "NAN");
}

// Exponent patterns at the ends of the double's range: the scaling to the
// placeholders' digits must not pass through 10^-324 (which is 0).
TEST(Muster, ExponentAmRandDesBereichs) {
    const double kleinst = std::numeric_limits<double>::denorm_min();
    // denorm_min is about 4.94e-324, the smallest positive double.
    EXPECT_EQ(Format_Zahl(kleinst, "0.00E+00", EN), "4.94E-324");
    // With two integer placeholders the mantissa becomes 25.0 and the exponent -321. The lowercase
    // e and its minus are kept as written.
    EXPECT_EQ(Format_Zahl(-2.5e-320, "00.0e-0", DE), "-25,0e-321");
    EXPECT_EQ(Format_Zahl(std::numeric_limits<double>::max(), "0.000E+000", EN), "1.798E+308");
    // More integer digits than any double has: the system's form instead.
    EXPECT_EQ(Format_Zahl(1e300, std::string(400, '0') + "E+0", EN), "1E+300");
}

TEST(Muster, Daten) {
    // Weekday numbers read as day numbers: 1 = Sunday ... 7 = Saturday.
    for (int w = 1; w <= 7; ++w) {
        // Day 1 is 31 December 1899, a Sunday, so weekday w indexes the name tables at w-1.
        EXPECT_EQ(Format_Datum(w, "ddd ", DE), DE.tag_kurz[static_cast<std::size_t>(w - 1)] + " ");
        EXPECT_EQ(Format_Datum(w, "dddd", EN), EN.tag_lang[static_cast<std::size_t>(w - 1)]);
    }
    // 1904 is a leap year, so 29 February is a valid date here.
    EXPECT_EQ(Format_Datum(Tagnummer(1904, 3, 20), "d. MMM ", DE), "20. Mär ");
    EXPECT_EQ(Format_Datum(Tagnummer(1904, 2, 29), "d. MMM ", DE), "29. Feb ");
    EXPECT_EQ(Format_Datum(Tagnummer(1904, 5, 11), "d. MMM ", EN), "11. May ");
    EXPECT_EQ(Format_Datum(Tagnummer(2006, 4, 16), "d. MMM ", DE), "16. Apr ");
    EXPECT_EQ(Format_Datum(Tagnummer(1904, 10, 1), "MMM ", DE), "Okt ");
    EXPECT_EQ(Format_Datum(Tagnummer(1904, 12, 1), "MMM ", DE), "Dez ");
    // Times of day, rounded to the nearest second.
    const double t = (12 * 3600 + 33 * 60 + 45.4) / 86400.0;
    EXPECT_EQ(Format_Datum(t, " hh:mm:ss", DE), " 12:33:45");
    EXPECT_EQ(Format_Datum((6 * 3600 + 23 * 60 + 44.6) / 86400.0, "hh:mm:ss", DE), "06:23:45");
    // 0.9999999 of a day rounds to 86400 seconds and wraps to midnight. The whole day 1.0 shows
    // only its time part, also midnight.
    EXPECT_EQ(Format_Datum(0.9999999, "hh:mm:ss", DE), "00:00:00");
    EXPECT_EQ(Format_Datum(1.0, "hh:mm:ss", DE), "00:00:00");
    EXPECT_EQ(Tagnummer(1899, 12, 30), 0);
    // 1 January 1970 is 25569 days after the day-zero date.
    EXPECT_EQ(Tagnummer(1970, 1, 1), 25569);
}

TEST(Muster, ZahlTextWieDasSystem) {
    // The text carries fifteen significant digits.
    EXPECT_EQ(Gebietszahl_Text(51.0 + 28.0 / 60 + 40.0 / 3600, DE), "51,4777777777778");
    EXPECT_EQ(Gebietszahl_Text(51.0 + 28.0 / 60 + 40.0 / 3600, EN), "51.4777777777778");
    EXPECT_EQ(Gebietszahl_Text(-13.5, DE), "-13,5");
    EXPECT_EQ(Gebietszahl_Text(123, DE), "123");
    // A negative zero is written without its sign.
    EXPECT_EQ(Gebietszahl_Text(-0.0, DE), "0");
    // 1e15 needs sixteen digits and switches to exponent form, while the fifteen-digit
    // 123456789012345 stays plain. Likewise 0.00001 gets an exponent and 0.0001 does not.
    EXPECT_EQ(Gebietszahl_Text(1e15, EN), "1E+15");
    EXPECT_EQ(Gebietszahl_Text(123456789012345.0, EN), "123456789012345");
    EXPECT_EQ(Gebietszahl_Text(0.00001, EN), "1E-05");
    EXPECT_EQ(Gebietszahl_Text(0.0001, EN), "0.0001");
    // The float variant writes seven significant digits, as 1/3 shows with 0.3333333.
    EXPECT_EQ(Gebietszahl_Text_einfach(5.5f, DE), "5,5");
    EXPECT_EQ(Gebietszahl_Text_einfach(-3.5f, DE), "-3,5");
    EXPECT_EQ(Gebietszahl_Text_einfach(-0.0f, DE), "0");
    EXPECT_EQ(Gebietszahl_Text_einfach(1.0f / 3.0f, EN), "0.3333333");
    bool ok = false;
    EXPECT_DOUBLE_EQ(Gebietszahl_Wert("51,4777777777778", DE, &ok), 51.4777777777778);
    EXPECT_TRUE(ok);
    EXPECT_DOUBLE_EQ(Gebietszahl_Wert("-3.5", EN, &ok), -3.5);
    // Under English the comma is not a decimal separator, so the text fails: the value is 0 and ok
    // is false.
    EXPECT_EQ(Gebietszahl_Wert("5,5", EN, &ok), 0);
    EXPECT_FALSE(ok);
    // Besides text and NaN or infinity words, the dot form "1.5" is rejected under German.
    for (const char* kein : {"abc", "", "nan", "inf", "-infinity", "1,5,5", "1.5"}) {
        EXPECT_EQ(Gebietszahl_Wert(kein, DE, &ok), 0) << kein;
        EXPECT_FALSE(ok) << kein;
    }
    // Surrounding spaces and an exponent are accepted.
    EXPECT_DOUBLE_EQ(Gebietszahl_Wert(" 1e5 ", DE, &ok), 1e5);
    EXPECT_TRUE(ok);
}

// stellen sets the precision. In grouped mode 0, 1, 2 and 3 give degrees only, then minutes,
// seconds and one further group. In decimal mode 2 gives three decimals and 3 gives six, as the
// cases show.
struct WinkelFall {
    double wert;
    int stellen;
    const char* art;
    bool dezimal;
    const char* de;
};

// A desktop program runs with the user's C locale (Qt sets it from LANG);
// the texts must not follow it.
TEST(Muster, UnabhaengigVomCLocale) {
    // The locale name is copied right away, because the pointer setlocale returns may be
    // overwritten by the next call.
    const std::string vorher = std::setlocale(LC_ALL, nullptr);
    // Two common spellings of the German UTF-8 locale are tried before skipping.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "de_DE.utf8"))
        GTEST_SKIP() << "no German locale installed";
    const std::string jahr = Format_Zahl(2005, "0000 ", DE);
    const std::string jd = Format_Zahl(2451545.25, "0.00000", EN);
    const std::string breite = Gebietszahl_Text(51.0 + 28.0 / 60 + 40.0 / 3600, EN);
    const std::string klein = Gebietszahl_Text(0.00001, EN);
    const std::string winkel = Winkel_Text(-12.3456, 2, "Winkel", true, EN);
    // The locale is restored before any expectation runs, so a failing check cannot leave the
    // process in German.
    std::setlocale(LC_ALL, vorher.c_str());
    EXPECT_EQ(jahr, "2005 ");
    EXPECT_EQ(jd, "2451545.25000");
    EXPECT_EQ(breite, "51.4777777777778");
    EXPECT_EQ(klein, "1E-05");
    EXPECT_EQ(winkel, "-12.346°");
}

TEST(Winkel, Text) {
    // Rounding carries through the groups, e.g. 12.99999 becomes 13°00'00'' and 359.99999 becomes
    // 360° with no wrap. A negative value below one degree keeps its minus. "Zeit" uses colons,
    // and 23.9999999 stays at 23:59:59 instead of carrying to 24.
    const WinkelFall faelle[] = {
        {-12.3456, 2, "Winkel", false, "-12°20'44''"},
        {51.0 + 28.0 / 60 + 40.0 / 3600, 3, "Winkel", false, "51°28'40''00'''"},
        {12.99999, 2, "Winkel", false, "13°00'00''"},
        {359.99999, 2, "Winkel", false, "360°00'00''"},
        {12.7, 0, "Winkel", false, "13°"},
        {5.05, 1, "Winkel", false, "5°03'"},
        {-0.5, 2, "Winkel", false, "-0°30'00''"},
        {0, 2, "Winkel", false, "0°00'00''"},
        {9.0875, 2, "Zeit", false, "9:05:15"},
        {23.9999999, 2, "Zeit", false, "23:59:59"},
        {7.5, 0, "Zeit", false, "07"},
        {123.4567891, 3, "Winkel", true, "123,456789°"},
        {-0.8333, 2, "Winkel", true, "-0,833°"},
        {-0.8333, 2, "Zeit", true, "-0,833°"},
    };
    for (const auto& f : faelle) EXPECT_EQ(Winkel_Text(f.wert, f.stellen, f.art, f.dezimal, DE), f.de) << f.wert;
    EXPECT_EQ(Winkel_Text(123.4567891, 3, "Winkel", true, EN), "123.456789°");
}

struct WertFall {
    const char* text;
    int nummer;
    bool punkt;
    double wert;
};

TEST(Winkel, Wert) {
    // nummer picks which number group of the text is returned, and an absent group reads 0. punkt
    // chooses a dot rather than a comma as the decimal separator; the other one is skipped, so
    // "51.5" read with commas gives 515. A trailing % divides by 100, and a minus between digits
    // starts a new group.
    const WertFall faelle[] = {
        {"51°28'40''00'''", 1, false, 51}, {"51°28'40''00'''", 2, false, 28},
        {"51°28'40''00'''", 3, false, 40}, {"51°28'40''00'''", 4, false, 0},
        {"-12°30'", 1, true, -12}, {"-12°30'", 2, true, 30},
        {"51,5", 1, false, 51.5}, {"51.5", 1, false, 515},
        {"51.5", 1, true, 51.5}, {"51,5", 1, true, 515},
        {"12.5%", 1, true, 0.125}, {"12", 2, true, 0}, {"abc", 1, true, 0},
        {"12-5", 2, true, 5}, {"12-5", 1, true, 12},
        {"-13,25°", 1, false, -13.25}, {"x -5 7", 2, true, 7},
    };
    for (const auto& f : faelle)
        EXPECT_DOUBLE_EQ(Winkel_Wert(f.text, f.nummer, 1, f.punkt), f.wert) << f.text << " #" << f.nummer;
    // With a third argument of 4 and nummer 1, the value returned is 28, the text's second group.
    EXPECT_DOUBLE_EQ(Winkel_Wert("51°28'40''", 1, 4, true), 28);
    // A zero group keeps its minus as the sign bit, which is all that tells
    // -0°30' from 0°30'.
    EXPECT_TRUE(std::signbit(Winkel_Wert("-0°10'50''", 1, 1, false)));
    EXPECT_FALSE(std::signbit(Winkel_Wert("0°10'50''", 1, 1, false)));
    // The minus belongs only to the first group, so the minutes read as a positive 10.
    EXPECT_DOUBLE_EQ(Winkel_Wert("-0°10'50''", 2, 1, false), 10);
    // In comma mode "-12,5%" reads -12.5 and the percent sign makes it -0.125.
    EXPECT_DOUBLE_EQ(Winkel_Wert("-12,5%", 1, 1, false), -0.125);
}

} // namespace
} // namespace kel
