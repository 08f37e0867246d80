// The C library's locale must not reach any number text. The window toolkit
// sets it from the environment, so on a German desktop LC_NUMERIC writes and
// reads "," where the program expects its own separator.
#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/Almanach.h"
#include "text/Muster.h"
#include "text/Winkel.h"
#include "text/Zahltext.h"
#include "files/Felder.h"
#include "files/Zeitzonendatei.h"

namespace kel {
namespace {

// Switches the process's LC_NUMERIC for the lifetime of the object.
class NumerischesGebiet {
public:
    // The current LC_NUMERIC name is queried with nullptr and copied into a string. The pointer
    // setlocale returns may be overwritten by the next setlocale call.
    explicit NumerischesGebiet(const char* name) : vorher_(std::setlocale(LC_NUMERIC, nullptr)) {
        // setlocale returns null when the named locale is not installed. The flag lets a test skip
        // instead of running under the unchanged locale.
        gesetzt_ = std::setlocale(LC_NUMERIC, name) != nullptr;
    }
    // Restores the earlier locale even when a failed assertion leaves the scope early, so later
    // tests start from the same LC_NUMERIC.
    ~NumerischesGebiet() { std::setlocale(LC_NUMERIC, vorher_.c_str()); }
    bool gesetzt() const { return gesetzt_; }

private:
    std::string vorher_;
    bool gesetzt_ = false;
};

// A read-back value as exact text, so a difference in the last bit shows.
std::string genau(double w) {
    char puffer[40];
    // Without a precision, to_chars writes the shortest text that reads back to the same double
    // and does not follow the C locale. This check text therefore cannot shift with the switch,
    // and 40 bytes hold any such form.
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, w);
    return std::string(puffer, r.ptr);
}

// The text is produced only when the function is called, so each call runs under whatever
// LC_NUMERIC is set at that moment.
struct Fall {
    const char* name;
    std::function<std::string()> text;
};

// Every way the core turns numbers into text and back.
std::vector<Fall> faelle() {
    // Static, so both schemas are built on the first call and shared by every later one.
    static const Gebietsschema DE = Gebietsschema::deutsch(), EN = Gebietsschema::englisch();
    // The cases mix German and English schemas over format strings, fixed-digit texts, angle texts
    // and readers, so both writing and reading numbers are covered.
    return {
        {"JD", [] { return Format_Zahl(2461387.4629994, "0.00000", DE); }},
        {"Abstand", [] { return Format_Zahl(0.98457055111, "0.000000000 A\\E", DE); }},
        {"Tag", [] { return Format_Zahl(12, "0\\. ", DE); }},
        {"Jahr", [] { return Format_Zahl(-44, "0000 ", EN); }},
        {"Raute", [] { return Format_Zahl(1234.5, "#.##", EN); }},
        {"Exponent", [] { return Format_Zahl(0.00012, "0.0E-00", DE); }},
        {"Halbe", [] { return Format_Zahl(-2.5, "0", DE); }},
        {"15 Stellen", [] { return Gebietszahl_Text(51.4777777777778, DE); }},
        {"15 Stellen C", [] { return Gebietszahl_Text(-8.54, EN); }},
        {"15 Stellen Exponent", [] { return Gebietszahl_Text(0.00001, DE); }},
        {"7 Stellen", [] { return Gebietszahl_Text_einfach(-3.5f, DE); }},
        {"7 Stellen Drittel", [] { return Gebietszahl_Text_einfach(1.0f / 3.0f, EN); }},
        {"schlicht", [] { return Zahl_schlicht(-13.4, 15, "."); }},
        {"Winkel dezimal", [] { return Winkel_Text(-65.615808756, 2, "Winkel", true, DE); }},
        {"Winkel sexagesimal", [] { return Winkel_Text(51.4777777777778, 3, "Winkel", false, DE); }},
        {"Sternzeit", [] { return Winkel_Text(5.1234, 2, "Zeit", false, DE); }},
        {"Wert Komma", [] { return genau(Gebietszahl_Wert("-8,54", DE)); }},
        {"Wert Punkt", [] { return genau(Gebietszahl_Wert("-8.54", EN)); }},
        {"Winkelwert Komma", [] { return genau(Winkel_Wert("-13,25°", 1, 1, false)); }},
        {"Winkelwert Punkt", [] { return genau(Winkel_Wert("51.5°", 1, 1, true)); }},
        {"Dateizahl", [] { return genau(Zahlwert(" -13.4E1")); }},
        {"Ortszeile", [] {
             Ortsdaten ort;
             std::string zeile = "Berlin;-13.4;52.5;1";
             // The line writes the longitude with a point. The expected result shows Laenge and
             // Breite come back as German-schema text, "-13,4 52,5".
             Ort_zerlegen(zeile, ort, 1, DE);
             return ort.Laenge + " " + ort.Breite;
         }},
    };
}

std::map<std::string, std::string> texte() {
    std::map<std::string, std::string> t;
    // Runs every case under the locale in force now and keys each text by its case name for
    // comparison.
    for (const auto& f : faelle()) t[f.name] = f.text();
    return t;
}

TEST(Prozessgebiet, ZahlentexteFolgenNichtDemCGebiet) {
    std::map<std::string, std::string> unter_c;
    {
        // The C locale gives the reference texts. The braces end its scope, so C is restored
        // before the German locale is set.
        NumerischesGebiet c("C");
        unter_c = texte();
    }
    // The reference itself uses the schema's comma: 2461387.4629994 in format 0.00000 rounds to
    // 2461387,46300.
    EXPECT_EQ(unter_c["JD"], "2461387,46300");
    // 5.1234 hours: 0.1234 × 60 = 7.404 minutes, and 0.404 × 60 = 24.24 seconds, giving 5:07:24.
    EXPECT_EQ(unter_c["Sternzeit"], "5:07:24");
    EXPECT_EQ(unter_c["Ortszeile"], "-13,4 52,5");

    NumerischesGebiet de("de_DE.UTF-8");
    if (!de.gesetzt()) GTEST_SKIP() << "de_DE.UTF-8 is not installed (./test.sh generates it)";
    // Confirms the C library really switched to the comma before anything is compared.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    // Every case must produce exactly the text it gave under C.
    for (const auto& [name, text] : texte()) EXPECT_EQ(text, unter_c[name]) << name;
}

// The almanac prints every field of a tick: the whole output must not change.
TEST(Prozessgebiet, AlmanachWieUnterC) {
    namespace fs = std::filesystem;
    // A random suffix keeps repeated or parallel runs from sharing a folder.
    const fs::path ordner = fs::temp_directory_path() / ("kelvara_lc_" + std::to_string(std::random_device{}()));
    fs::create_directories(ordner);
    // Binary mode writes the CRLF line ends to disk unchanged on every platform.
    std::ofstream(ordner / "Kelvara.dat", std::ios::binary)
        << ";UTC;0;0;0;0;0;0;;0;0;0;0;0;0\r\nEurope/Berlin;MEZ;-60;10;0;5;3;0;MESZ;-60;3;0;5;2;0\r\n";
    // The settings choose place 2, Berlin, whose coordinates are written with a point.
    std::ofstream(ordner / "Kelvara.ini", std::ios::binary) << "Ortsauswahl=2\r\nOrt2=Berlin;-13.4;52.5;2\r\n";

    // Two command lines. One is given by Julian day with decimal angles; the other uses
    // sexagesimal angles, a phase option and explicit longitude and latitude.
    const std::vector<std::vector<std::string>> aufrufe = {
        {"--jd", "2461387.4629994", "--winkel", "dezimal"},
        {"--jd", "2299160.5", "--winkel", "sexagesimal", "--phase", "Fläche", "--laenge", "-151.25", "--breite",
         "-33.875"},
    };
    for (const auto& a : aufrufe) {
        // Each command line runs under both schemas, so both the comma and the point are compared
        // across the two process locales.
        for (const Gebietsschema& g : {Gebietsschema::deutsch(), Gebietsschema::englisch()}) {
            std::ostringstream aus_c, fehler_c, aus_de, fehler_de;
            {
                NumerischesGebiet c("C");
                // A return value of 0 is required; on failure the error stream's text is shown.
                ASSERT_EQ(Almanach(a, ordner.string(), g, 0, aus_c, fehler_c), 0) << fehler_c.str();
            }
            NumerischesGebiet de("de_DE.UTF-8");
            if (!de.gesetzt()) {
                // The folder is removed first, because GTEST_SKIP leaves the test and the cleanup
                // at its end would not run.
                fs::remove_all(ordner);
                GTEST_SKIP() << "de_DE.UTF-8 is not installed (./test.sh generates it)";
            }
            ASSERT_EQ(Almanach(a, ordner.string(), g, 0, aus_de, fehler_de), 0) << fehler_de.str();
            EXPECT_EQ(aus_de.str(), aus_c.str()) << a[1] << " " << g.dezimal;
            EXPECT_EQ(fehler_de.str(), fehler_c.str());
            // Only for the first command line under the German schema: the C-locale output must
            // already carry the comma. Otherwise the comparison could pass with both runs writing
            // the point.
            if (&a == &aufrufe[0] && g.dezimal == ",") {
                EXPECT_NE(aus_c.str().find("Julianisches_Datum: 2461387,46300\n"), std::string::npos);
                // Longitude -13.4 from the settings line shows to three places as -13,400°.
                EXPECT_NE(aus_c.str().find("Länge: -13,400°\n"), std::string::npos);
            }
        }
    }
    fs::remove_all(ordner);
}

} // namespace
} // namespace kel
