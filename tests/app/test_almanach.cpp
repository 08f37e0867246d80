/*
 * Tests the almanach entry point `Almanach` against a temporary program folder holding a zone file
 * and a settings file, with stdout and stderr captured in string streams. Each run is checked for
 * its status (0 done, 2 a refused argument, 3 a computation that faulted), its "Name: Text" lines
 * or JSON, and its messages. The fixture's `lauf` clears both streams before every run, so a test
 * that runs several times checks only the latest output. `wert` reads one value from that output.
 * Every run passes the same fixed instant 2453502.0 as the clock's "now", so the results do not
 * depend on when the tests run.
 */
#include <gtest/gtest.h>

#include <map>

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdlib.h>

#include "app/Almanach.h"
#include "app/Bauangaben.h"
#include "astro/GenaueEphemeride.h"
#include "tests/support/Tempordner.h"
#include "tests/support/Zonen.h"

namespace kel {
namespace {

namespace fs = std::filesystem;

// The fixture writes both files anew for each test, so a test that rewrites or removes one leaves
// the others untouched.
class AlmanachTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Two zone rows with CRLF line ends: row 1 is UTC with every field zero, row 2 the central
        // European line. Zone numbers count these rows, which is why `--zone 3` is refused and
        // `--zone 1` gives UTC.
        tmp_.schreiben("Kelvara.dat",
                       std::string(";UTC;0;0;0;0;0;0;;0;0;0;0;0;0\r\n") + testhilfe::MITTELEUROPA_ZEILE + "\r\n");
        // Place 2 is selected and uses zone row 2. Its longitude -13.4 lies east of Greenwich and
        // is shown as -13°24'00'' under the sexagesimal setting.
        tmp_.schreiben("Kelvara.ini", "Winkeldarstellung=sexagesimal\r\nOrtsauswahl=2\r\nOrt2=Berlin;-13.4;52.5;2\r\n");
    }

    // Runs with the German locale unless told otherwise and returns the exit status. Output from
    // earlier runs is wiped first.
    int lauf(const std::vector<std::string>& a, const Gebietsschema& g = Gebietsschema::deutsch()) {
        aus_.str("");
        fehler_.str("");
        return Almanach(a, ordner_.string(), g, 2453502.0, aus_, fehler_);
    }
    // Takes the text after the first line that starts with "name: ". "<fehlt>" tells a missing key
    // apart from a present but empty value, such as Monddatum under the Julian calendar.
    std::string wert(const std::string& name) const {
        std::istringstream s(aus_.str());
        for (std::string z; std::getline(s, z);)
            if (z.rfind(name + ": ", 0) == 0) return z.substr(name.size() + 2);
        return "<fehlt>";
    }

    // `ordner_` is initialised from `tmp_`, so `tmp_` must be declared first: members are
    // initialised in declaration order.
    testhilfe::Tempordner tmp_{"almanach"};
    const fs::path ordner_ = tmp_.pfad();
    std::ostringstream aus_, fehler_;
};

// JD 2453502.0841: the day starts at noon and 0.0841 d is 2.0184 h, about 2 h 01 min 06 s, so the
// UTC is 14:01:06 on 11 May 2005. Berlin is on summer time (+2), giving 16:01:06 local time.
TEST_F(AlmanachTest, ZeigtDieWerteWieDieUhr) {
    ASSERT_EQ(lauf({"--jd", "2453502.0841"}), 0) << fehler_.str();
    EXPECT_EQ(fehler_.str(), "");
    EXPECT_EQ(wert("Ortsbezeichnung"), "Berlin");
    EXPECT_EQ(wert("Frame(13)"), "MESZ");
    EXPECT_EQ(wert("Zeitoffset"), "2");
    EXPECT_EQ(wert("Sommerdatum"), "So 27.03.2005 02:00");
    EXPECT_EQ(wert("Winterdatum"), "So 30.10.2005 03:00");
    EXPECT_EQ(wert("Ortszeit"), "Mi 11. Mai 2005 16:01:06");
    EXPECT_EQ(wert("UTC"), "Mi 11. Mai 2005 14:01:06");
    // The German locale writes the decimal comma, and the value has five decimals.
    EXPECT_EQ(wert("Julianisches_Datum"), "2453502,08410");
    EXPECT_EQ(wert("Länge"), "-13°24'00''");
    EXPECT_EQ(wert("Osterdatum"), "27. Mär 2005");
    // Every line is "Name: Text", the fields in the window's order, then the
    // zone status, then the sun picture's values.
    std::istringstream s(aus_.str());
    std::string erste;
    std::getline(s, erste);
    EXPECT_EQ(erste.rfind("Ortszeit: ", 0), 0u);
    // Winterdatum is the last field and is followed directly by the first sun picture value.
    EXPECT_NE(aus_.str().find("\nWinterdatum: So 30.10.2005 03:00\nSonnenbild.Wert(4): "), std::string::npos);
}

// An explicit place and zone line override the stored place. The zone line's offset of -600 is
// shown as a Zeitoffset of 10, and the Julian calendar dates the same instant 13 days earlier, on
// 28 April.
TEST_F(AlmanachTest, OptionenUndEnglisch) {
    ASSERT_EQ(lauf({"--jd", "2453502.0841", "--laenge", "-151.2", "--breite", "-33.9", "--ortsname", "Sydney",
                    "--zone-line", "Australia/Sydney;AEST;-600;4;0;1;3;0;AEDT;-60;10;0;1;2;0", "--winkel",
                    "dezimal", "--phase", "Winkel", "--kalender", "J"},
                   Gebietsschema::englisch()),
              0)
        << fehler_.str();
    EXPECT_EQ(wert("Ortsbezeichnung"), "Sydney");
    EXPECT_EQ(wert("Länge"), "-151.200°");
    EXPECT_EQ(wert("Breite"), "-33.900°");
    EXPECT_EQ(wert("Frame(13)"), "AEST"); // May is winter in Sydney
    EXPECT_EQ(wert("Zeitoffset"), "10");
    EXPECT_EQ(wert("Frame(20)"), "Universalzeit Julianisch");
    EXPECT_EQ(wert("Frame(48)"), "Phase (Winkel)");
    EXPECT_EQ(wert("UTC"), "Wed 28. Apr 2005 14:01:06");
    EXPECT_EQ(wert("Julianisches_Datum"), "2453502.08410");
    EXPECT_EQ(wert("Monddatum"), ""); // Julian calendar: no lunar date
    // A second run in the same test: zone row 1 is UTC, and `--kalender A` gives the Gregorian
    // label.
    ASSERT_EQ(lauf({"--jd", "2453502", "--zone", "1", "--kalender", "A"}, Gebietsschema::englisch()), 0);
    EXPECT_EQ(wert("Frame(13)"), "UTC");
    EXPECT_EQ(wert("Frame(20)"), "Universalzeit Gregorianisch");
    ASSERT_EQ(lauf({"--help"}), 0);
    EXPECT_NE(aus_.str().find("--zone-line"), std::string::npos);
}

// Every case must give status 2, print nothing to stdout and name the program on stderr. Among
// them are a comma decimal (refused, although the output uses one), a bare positional number,
// non-finite numbers, invalid UTF-8, `--datum` combined with `--jd` in either order, and
// coordinates outside ±180 or ±90.
TEST_F(AlmanachTest, FalscheArgumente) {
    const auto vorher = fs::last_write_time(ordner_ / "Kelvara.ini");
    const std::vector<std::vector<std::string>> faelle = {
        {"--unbekannt"}, {"--jd", "abc"}, {"--jd", "2451545,5"}, {"--jd"}, {"--zone", "3"},
        {"--zone", "0"}, {"--zone", "x"}, {"--kalender", "X"}, {"--kalender", "g"}, {"--winkel", "grad"},
        {"--phase", "Flaeche"}, {"--laenge", "1e"}, {"--zone-line", "a;b;c"}, {"--jd", "1e9"}, {"2453502"},
        {"--jd", "nan"}, {"--jd", "NaN"}, {"--jd", "-nan"}, {"--breite", "nan"}, {"--laenge", "-inf"},
        {"--laenge", "inf"}, {"--breite", "infinity"}, {"--ortsname", "Z\xfcrich"}, {"--ortsname", "a\xc3"},
        {"--zone-line", "X;W\xff;0;0;0;0;0;0;S;0;0;0;0;0;0"},
        // --datum: ISO 8601, a real date, in the clock's range, not with --jd.
        {"--datum"}, {"--datum", "2026-06-21 12:00Z"}, {"--datum", "20260621T1200:00Z"}, {"--datum", "2026-0621"},
        {"--datum", "2026-02-29T12:00Z"}, {"--datum", "2026-13-01T00:00Z"}, {"--datum", "2026-06-21T24:00:00Z"},
        {"--datum", "2026-06-21T12:60Z"}, {"--datum", "2026-06-21T12:00:00+2:00"}, {"--datum", "2026-06-21T12:00:00.Z"},
        {"--datum", "12026-06-21T12:00Z"}, {"--datum", "-40000-01-01T00:00Z"}, {"--datum", "+999999-01-01T00:00Z"},
        {"--datum", "2026-06-21T12:00Zx"}, {"--datum", "2026-06-21T12:00:00Z", "--jd", "2451545"},
        {"--jd", "2451545", "--datum", "2026-06-21T12:00:00Z"}, {"--laenge", "180.5"}, {"--breite", "-90.1"},
    };
    for (const auto& a : faelle) {
        EXPECT_EQ(lauf(a), 2) << a[0];
        EXPECT_EQ(aus_.str(), "") << a[0];
        EXPECT_NE(fehler_.str().find("kelvara-almanach: "), std::string::npos) << a[0];
    }
    // A refused run writes nothing: the settings file keeps its time stamp, and the folder still
    // holds just its two files.
    EXPECT_EQ(fs::last_write_time(ordner_ / "Kelvara.ini"), vorher);
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner_), fs::directory_iterator()), 2);
}

// The message quotes a bad argument as readable UTF-8 on one line.
TEST_F(AlmanachTest, FehlermeldungZitiertNurLesbaresUTF8) {
    // The byte \xff becomes U+FFFD (EF BF BD), and the control characters newline and \x01 each
    // become '?', so the quote stays on one line.
    EXPECT_EQ(lauf({"--jd", "1\xff\n2\x01"}), 2);
    EXPECT_EQ(fehler_.str().substr(0, fehler_.str().find('\n')),
              "kelvara-almanach: --jd: keine Zahl: 1\xEF\xBF\xBD?2?");
    EXPECT_EQ(lauf({"--ortsname", "\xff"}), 2);
    EXPECT_NE(fehler_.str().find("--ortsname: kein gültiger UTF-8-Text"), std::string::npos);
}

// A computation that faults (here: a clock that gives no number) ends with a
// message and status 3, and prints no half-finished values.
TEST_F(AlmanachTest, RechenfehlerWirdMeldungUndStatus3) {
    // Without `--jd` or `--datum` the run uses the clock's instant, so a NaN or infinite "now" has
    // to end in status 3 with stdout empty.
    for (const double jetzt : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        aus_.str("");
        fehler_.str("");
        EXPECT_EQ(Almanach({"--json"}, ordner_.string(), Gebietsschema::deutsch(), jetzt, aus_, fehler_), 3);
        EXPECT_EQ(aus_.str(), "");
        EXPECT_NE(fehler_.str().find("kelvara-almanach: Rechenfehler in "), std::string::npos) << fehler_.str();
    }
}

TEST_F(AlmanachTest, DateifehlerGehenNachStderrUndDieStandardwerteBleiben) {
    // Zone field "x" makes the settings file incompatible, and the zone file is removed. Both are
    // reported on stderr, yet the run still succeeds with Greenwich and UTC.
    std::ofstream(ordner_ / "Kelvara.ini", std::ios::binary) << "Ortsauswahl=2\r\nOrt8=Berlin;-13.4;52.5;x\r\n";
    fs::remove(ordner_ / "Kelvara.dat");
    ASSERT_EQ(lauf({"--jd", "2453502"}), 0);
    EXPECT_NE(fehler_.str().find("Fehler beim Lesen der Datei Kelvara.dat: Die Datei fehlt."), std::string::npos);
    EXPECT_NE(fehler_.str().find("Fehler beim Lesen der Datei Kelvara.ini: Die Datei ist inkompatibel"),
              std::string::npos);
    EXPECT_EQ(wert("Ortsbezeichnung"), "Greenwich");
    EXPECT_EQ(wert("Frame(13)"), "UTC");
}

// The almanac computes nothing for a stored place outside the globe, as it
// refuses such a place on its command line; given valid coordinates it does.
TEST_F(AlmanachTest, GespeicherterOrtAusserhalbDerErde) {
    tmp_.schreiben("Kelvara.ini", "Ortsauswahl=1\r\nOrt1=Test; 0; 200;1\r\n");
    EXPECT_EQ(lauf({"--jd", "2453502"}), 3);
    EXPECT_EQ(aus_.str(), "");
    EXPECT_NE(fehler_.str().find("Zeile 2: Ort1=Test; 0; 200;1"), std::string::npos) << fehler_.str();
    EXPECT_NE(fehler_.str().find("kelvara-almanach: Ort 1 hat Koordinaten außerhalb der Erde"), std::string::npos)
        << fehler_.str();
    // A valid `--breite` replaces the stored latitude and the run succeeds. An invalid one on the
    // command line is an argument error (status 2), not status 3.
    EXPECT_EQ(lauf({"--jd", "2453502", "--breite", "20"}), 0) << fehler_.str();
    EXPECT_EQ(lauf({"--jd", "2453502", "--breite", "200"}), 2);
    EXPECT_EQ(lauf({"--jd", "2453502", "--laenge", "180.5", "--breite", "20"}), 2);
}

// --datum gives the same instant as the --jd it stands for.
TEST_F(AlmanachTest, DatumNachISO8601) {
    // The first three cases are the same instant: 14:00+02:00 and 06:30-05:30 both equal 12:00Z,
    // which is JD 2461213.0. Half a second is 0.5/86400 ≈ 0.0000058 d, which shows as ,50001 at
    // five decimals.
    const struct {
        const char* datum;
        const char* jd;
    } faelle[] = {
        {"2026-06-21T12:00:00Z", "2461213,00000"},
        {"2026-06-21T14:00+02:00", "2461213,00000"},
        {"2026-06-21T06:30:00-05:30", "2461213,00000"},
        {"2000-01-01T00:00:00.5Z", "2451544,50001"},
        {"2024-02-29T00:00Z", "2460369,50000"},
        {"1582-10-04T00:00:00Z", "2299149,50000"},   // proleptic Gregorian, not the Julian 4 October
        {"-4713-11-24T12:00:00Z", "0,00000"},        // astronomical years: -4713 is 4714 BC
        {"+10000-01-01T00:00Z", "5373484,50000"},
    };
    for (const auto& f : faelle) {
        ASSERT_EQ(lauf({"--datum", f.datum, "--kalender", "G"}), 0) << f.datum << fehler_.str();
        EXPECT_EQ(wert("Julianisches_Datum"), f.jd) << f.datum;
    }
}

// The ends of the clock's range by --datum: the first instant as a date
// names it is taken (and held as the clock holds it), a moment before it or
// after the last one is refused, with the argument quoted short.
TEST_F(AlmanachTest, DatumAnDenGrenzen) {
    // A valid `--datum` does not save a bad `--jd`: the status is still 2.
    ASSERT_EQ(lauf({"--datum", "-032767-01-01T00:00Z", "--jd", "x"}), 2);
    ASSERT_EQ(lauf({"--datum", "-032767-01-01T00:00Z", "--kalender", "G"}), 0) << fehler_.str();
    // The earliest accepted instant, -32767-01-01T00:00Z, is JD -10246840.5.
    EXPECT_EQ(wert("Julianisches_Datum"), "-10246840,50000");
    EXPECT_EQ(lauf({"--datum", "-032768-12-31T23:59:59Z"}), 2);
    ASSERT_EQ(lauf({"--datum", "+32766-12-31T23:59:59Z", "--kalender", "G"}), 0) << fehler_.str();
    EXPECT_EQ(lauf({"--datum", "+32767-01-01T00:00:00Z"}), 2);
    EXPECT_NE(fehler_.str().find("außerhalb der Zeitpunkte der Uhr"), std::string::npos) << fehler_.str();

    // A 128 KiB argument: the message stays under 300 bytes, quoting its start followed by an
    // ellipsis and the argument's full length in bytes.
    const std::string lang = "2026-06-21T12:00Z" + std::string(128 * 1024, 'x');
    EXPECT_EQ(lauf({"--datum", lang}), 2);
    const std::string meldung = fehler_.str();
    EXPECT_LT(meldung.size(), 300u) << meldung.substr(0, 300);
    EXPECT_NE(meldung.find("2026-06-21T12:00Zxxx"), std::string::npos) << meldung;
    EXPECT_NE(meldung.find("\u2026 (" + std::to_string(lang.size()) + " Bytes)"), std::string::npos) << meldung;
}

// The folder it reads, in --help and with --verbose; the version.
TEST_F(AlmanachTest, ProgrammordnerUndVersion) {
    // `--help` names the folder on stdout. `--verbose` writes the folder and the zone's row and
    // source to stderr, on exactly two lines.
    ASSERT_EQ(lauf({"--help"}), 0);
    EXPECT_NE(aus_.str().find("Programmordner: " + ordner_.string() + "\n"), std::string::npos) << aus_.str();
    ASSERT_EQ(lauf({"--verbose", "--jd", "2451545"}), 0);
    EXPECT_EQ(fehler_.str(), "kelvara-almanach: Programmordner " + ordner_.string() +
                                 "\nkelvara-almanach: Zeitzone Europe/Berlin (Zeile 2, aus Kelvara.ini)\n");
    EXPECT_EQ(wert("Ortsbezeichnung"), "Berlin");
    ASSERT_EQ(lauf({"--version"}), 0);
    // The first line is the program name followed by VERSION.
    EXPECT_EQ(aus_.str().substr(0, aus_.str().find('\n')), std::string("kelvara-almanach ") + VERSION);
    EXPECT_NE(aus_.str().find("GPLv3+"), std::string::npos);
}

// Instants as users write them: a date alone is the place's midnight, a
// time without an offset is on the place's clock, the basic form, Julian
// dates with --kalender J; a zone by its name.
TEST_F(AlmanachTest, ZeitpunkteUndZonenWieMenschenSieSchreiben) {
    // The place is Berlin. A date alone means local midnight, 00:00 CEST, which is 22:00 UTC on
    // the day before. In June 12:30 local is 10:30 UTC, and in January 12:30:15 under CET (+1) is
    // 11:30:15 UTC. With `--zone 1` the local time is UTC.
    const std::pair<std::vector<std::string>, const char*> faelle[] = {
        {{"--datum", "2026-06-21"}, "Sa 20. Jun 2026 22:00:00"},
        {{"--datum", "2026-06-21T12:30"}, "So 21. Jun 2026 10:30:00"},
        {{"--datum", "2026-01-21T12:30:15"}, "Mi 21. Jan 2026 11:30:15"},
        {{"--datum", "20260621T123015Z"}, "So 21. Jun 2026 12:30:15"},
        {{"--datum", "20260621T1230+0100"}, "So 21. Jun 2026 11:30:00"},
        {{"--datum", "2026-06-21T12:30+01"}, "So 21. Jun 2026 11:30:00"},
        {{"--datum", "1582-10-04T12:00Z", "--kalender", "J"}, "Do 4. Okt 1582 12:00:00"},
        {{"--datum", "2026-06-21T12:30", "--zone", "1"}, "So 21. Jun 2026 12:30:00"},
        {{"--datum", "2026-06-21T12:30", "--zone", "Europe/Berlin"}, "So 21. Jun 2026 10:30:00"},
    };
    for (const auto& [a, utc] : faelle) {
        ASSERT_EQ(lauf(a), 0) << a[1] << fehler_.str();
        EXPECT_EQ(wert("UTC"), utc) << a[1];
    }
    // An unknown zone name is refused with status 2, and the name is quoted.
    EXPECT_EQ(lauf({"--zone", "Mars/Olympus"}), 2);
    EXPECT_NE(fehler_.str().find("Mars/Olympus"), std::string::npos);
}

// Without a zone option and without a settings file the computer's zone
// holds, and --verbose says so; with a settings file the place's zone.
TEST_F(AlmanachTest, OhneZoneDieDesSystems) {
    fs::remove(ordner_ / "Kelvara.ini");
    aus_.str("");
    fehler_.str("");
    // The extra argument is the computer's zone name. Without a settings file, "Europe/Berlin"
    // selects zone row 2 of the zone file.
    ASSERT_EQ(Almanach({"--jd", "2453502.0841", "--verbose"}, ordner_.string(), Gebietsschema::deutsch(), 2453502.0, aus_,
                       fehler_, "Europe/Berlin"),
              0);
    EXPECT_EQ(wert("Ortszeit"), "Mi 11. Mai 2005 16:01:06");
    EXPECT_NE(fehler_.str().find("Zeitzone Europe/Berlin (Zeile 2, die des Systems)"), std::string::npos) << fehler_.str();
    aus_.str("");
    // A system zone name that matches no row falls back to UTC, and the run still succeeds.
    ASSERT_EQ(Almanach({"--jd", "2453502.0841"}, ordner_.string(), Gebietsschema::deutsch(), 2453502.0, aus_, fehler_,
                       "Asia/Unbekannt"),
              0);
    EXPECT_EQ(wert("Frame(13)"), "UTC");
}

// The numbers of one instant under fixed keys, whatever the locale.
TEST_F(AlmanachTest, ZahlenAlsJSON) {
    // The JSON must hold the same keys and number forms under both locales.
    for (const auto& g : {Gebietsschema::deutsch(), Gebietsschema::englisch()}) {
        ASSERT_EQ(lauf({"--datum", "2026-06-21T12:00:00Z", "--format", "json"}, g), 0) << fehler_.str();
        const std::string j = aus_.str();
        for (const char* schluessel :
             {"\"jd\": 2461213", "\"utc\": \"2026-06-21T12:00:00Z\"", "\"ortszeit\": \"2026-06-21T14:00:00+02:00\"",
              "\"zonenoffset_std\": 2", "\"ort_laenge_grad\": -13.4", "\"sonne_abstand_ae\": 1.016",
              "\"sonnenaufgang_utc\": \"2026-06-21T02:43:", "\"ostern\": \"2026-04-05\"", "\"mond_abstand_km\": "})
            EXPECT_NE(j.find(schluessel), std::string::npos) << schluessel << "\n" << j;
        // The first comma in the output must be one that ends a line, so no value before it
        // carries a decimal comma.
        EXPECT_EQ(j.find(','), j.find(",\n")) << "a decimal comma";
    }
    // csv is refused for a single instant, as is combining `--format json` with `--json`.
    EXPECT_EQ(lauf({"--format", "csv"}), 2);
    EXPECT_EQ(lauf({"--format", "json", "--json"}), 2);
}

TEST_F(AlmanachTest, JsonMaskiertZeichen) {
    ASSERT_EQ(lauf({"--jd", "2453502", "--json", "--ortsname", "a\"b\\c\td\x1f"}), 0);
    EXPECT_NE(aus_.str().find("\"Ortsbezeichnung\": \"a\\\"b\\\\c\\u0009d\\u001f\""), std::string::npos) << aus_.str();
}

TEST_F(AlmanachTest, SonnenbildWerteAmEnde) {
    // At JD 2451545 the values have four decimals, except value 7, which has six.
    ASSERT_EQ(lauf({"--jd", "2451545"}), 0) << fehler_.str();
    EXPECT_EQ(wert("Sonnenbild.Wert(4)"), "-3,0149");
    EXPECT_EQ(wert("Sonnenbild.Wert(5)"), "2,1344");
    EXPECT_EQ(wert("Sonnenbild.Wert(6)"), "1,4501");
    EXPECT_EQ(wert("Sonnenbild.Wert(7)"), "1957,995972");
    // After the other keys, in this order.
    const std::string text = aus_.str();
    const auto sonne = text.find("\nSonnenbild.Wert(4): ");
    ASSERT_NE(sonne, std::string::npos);
    // The line before the first sun picture value is Winterdatum.
    EXPECT_EQ(text.rfind("\nWinterdatum: ", sonne), text.rfind('\n', sonne - 1));
    EXPECT_EQ(text.substr(sonne), "\nSonnenbild.Wert(4): -3,0149\nSonnenbild.Wert(5): 2,1344\n"
                                  "Sonnenbild.Wert(6): 1,4501\nSonnenbild.Wert(7): 1957,995972\n");

    // In English the JSON values use decimal points. The last entry has no trailing comma and is
    // followed by the closing brace.
    ASSERT_EQ(lauf({"--jd", "2451545", "--json"}, Gebietsschema::englisch()), 0) << fehler_.str();
    const std::string json = aus_.str();
    const auto ende = json.find("\"Sonnenbild.Wert(4)\"");
    ASSERT_NE(ende, std::string::npos) << json;
    EXPECT_NE(json.find("\"Winterdatum\""), std::string::npos);
    EXPECT_LT(json.find("\"Winterdatum\""), ende);
    EXPECT_EQ(json.substr(ende), "\"Sonnenbild.Wert(4)\": \"-3.0149\",\n \"Sonnenbild.Wert(5)\": \"2.1344\",\n "
                                 "\"Sonnenbild.Wert(6)\": \"1.4501\",\n \"Sonnenbild.Wert(7)\": \"1957.995972\"\n}\n");
}

// The JSON's "key": "value" lines as a map.
std::map<std::string, std::string> json_werte(const std::string& json) {
    // Only lines that start with a space and a quote and contain `": "` are read, so numeric
    // values are skipped. Each value ends at the line's last quote, which leaves out the comma
    // that follows it.
    std::map<std::string, std::string> w;
    std::istringstream s(json);
    for (std::string z; std::getline(s, z);) {
        const auto trenner = z.find("\": \"");
        if (z.rfind(" \"", 0) != 0 || trenner == std::string::npos) continue;
        const auto ende = z.rfind('"');
        w[z.substr(2, trenner - 2)] = z.substr(trenner + 4, ende - trenner - 4);
    }
    return w;
}

// Under an English interface on the same (German) locale the value words,
// the zone name and the weekday and month names change, and nothing else:
// every number keeps its text and its decimal comma. A polar summer at
// midnight sun, in the Central European zone of the zone file.
TEST_F(AlmanachTest, EnglischeOberflaecheAendertNurDieWoerter) {
    // JD 2453543.0 is 21 June 2005 at noon, at latitude 78.2°. Under midnight sun SA reads
    // "always" and SU "never".
    const std::vector<std::string> a = {"--jd", "2453543.0", "--laenge", "-15.6", "--breite", "78.2", "--json"};
    ASSERT_EQ(lauf(a), 0) << fehler_.str();
    const auto de = json_werte(aus_.str());
    ASSERT_EQ(lauf(a, Oberflaechengebiet(Gebietsschema::deutsch(), true)), 0) << fehler_.str();
    const auto en = json_werte(aus_.str());
    // Both runs must produce the same keys, and more than 50 of them, so the comparison covers
    // most of the output.
    ASSERT_EQ(de.size(), en.size());
    ASSERT_GT(de.size(), 50u);
    std::map<std::string, std::pair<std::string, std::string>> anders;
    for (const auto& [k, v] : de) {
        ASSERT_TRUE(en.count(k)) << k;
        if (en.at(k) != v) anders[k] = {v, en.at(k)};
    }
    const std::map<std::string, std::pair<std::string, std::string>> erwartet = {
        {"Frame(13)", {"MESZ", "CEST"}},
        {"SA", {"immer", "always"}},
        {"SU", {"nie", "never"}},
    };
    for (const auto& [k, w] : erwartet) {
        EXPECT_EQ(anders.count(k), 1u) << k;
        if (anders.count(k)) {
            EXPECT_EQ(anders[k], w) << k;
        }
    }
    for (const auto& [k, w] : erwartet) anders.erase(k);
    // The sun's distance keeps its number and changes only the unit, from AE to AU.
    ASSERT_TRUE(anders.count("Sonne_Abstand"));
    const auto [ae, au] = anders["Sonne_Abstand"];
    EXPECT_TRUE(ae.ends_with(" AE")) << ae;
    EXPECT_EQ(ae.substr(0, ae.size() - 2) + "AU", au);
    anders.erase("Sonne_Abstand");
    // Every other difference is a date in other names, or a word of the moon.
    const auto namen_englisch = [](std::string d) {
        const std::pair<const char*, const char*> namen[] = {
            {"So ", "Sun "}, {"Mo ", "Mon "}, {"Di ", "Tue "}, {"Mi ", "Wed "}, {"Do ", "Thu "}, {"Fr ", "Fri "},
            {"Sa ", "Sat "}, {" Mär ", " Mar "}, {" Mai ", " May "}, {" Okt ", " Oct "}, {" Dez ", " Dec "}};
        for (const auto& [von, nach] : namen)
            if (const auto p = d.find(von); p != std::string::npos && (p == 0 || von[0] == ' '))
                d.replace(p, std::string(von).size(), nach);
        return d;
    };
    const std::map<std::string, std::string> woerter = {{"immer", "always"}, {"nie", "never"}, {"nicht", "none"}};
    for (const char* k : {"Ortszeit", "UTC", "Frühling", "Sommerdatum", "Winterdatum"}) EXPECT_TRUE(anders.count(k)) << k;
    // Each remaining difference is either a date that the name table turns into the English value,
    // or one of the moon keys MA, MK or MU with a translated word.
    for (const auto& [k, w] : anders) {
        const bool mondwort = (k == "MA" || k == "MK" || k == "MU") && woerter.count(w.first) &&
                              woerter.at(w.first) == w.second;
        EXPECT_TRUE(mondwort || namen_englisch(w.first) == w.second) << k << ": " << w.first << " / " << w.second;
    }

    // The event list: names and words for people, the machine words as they were.
    const std::vector<std::string> e = {"--ereignisse", "2005-06-21", "2005-06-21", "--arten", "sonne,phasen",
                                        "--laenge", "-15.6", "--breite", "78.2", "--format", "json"};
    ASSERT_EQ(lauf(e), 0) << fehler_.str();
    const std::string liste_de = aus_.str();
    ASSERT_EQ(lauf(e, Oberflaechengebiet(Gebietsschema::deutsch(), true)), 0) << fehler_.str();
    const std::string liste_en = aus_.str();
    EXPECT_NE(liste_de.find("\"art\": \"sonnenaufgang\", \"name\": \"Sonnenaufgang\""), std::string::npos) << liste_de;
    EXPECT_NE(liste_de.find("\"wort\": \"immer\""), std::string::npos) << liste_de;
    EXPECT_NE(liste_en.find("\"art\": \"sonnenaufgang\", \"name\": \"Sunrise\""), std::string::npos) << liste_en;
    EXPECT_NE(liste_en.find("\"art\": \"sonnenkulmination\", \"name\": \"Sun transit\""), std::string::npos);
    EXPECT_NE(liste_en.find("\"art\": \"sonnenuntergang\", \"name\": \"Sunset\""), std::string::npos);
    EXPECT_NE(liste_en.find("\"wort\": \"always\""), std::string::npos) << liste_en;
    EXPECT_NE(liste_en.find("\"wort\": \"never\""), std::string::npos) << liste_en;
    // In the event list the "art" machine words stay as they are. Translating the English names
    // and words back must reproduce the German list byte for byte.
    std::string zurueck = liste_en;
    for (const auto& [von, nach] : {std::pair{"Sunrise", "Sonnenaufgang"}, {"Sun transit", "Sonnenkulmination"},
                                    {"Sunset", "Sonnenuntergang"}, {"always", "immer"}, {"never", "nie"},
                                    {"First quarter", "erstes Viertel"}, {"Full moon", "Vollmond"},
                                    {"Last quarter", "letztes Viertel"}, {"New moon", "Neumond"}})
        for (auto p = zurueck.find(std::string("\"") + von + "\""); p != std::string::npos;
             p = zurueck.find(std::string("\"") + von + "\""))
            zurueck.replace(p + 1, std::string(von).size(), nach);
    EXPECT_EQ(zurueck, liste_de);
}

// --genau: the values come from the precise ephemeris and say so with the
// keys Quelle and DeltaT; with the files' folder empty the analytical theory
// answers, the key and a line on stderr say so, and the values still come
// (status 0). The event lists carry the same source on each event. Without
// --genau neither key appears.
TEST_F(AlmanachTest, GenauNenntQuelleUndDeltaT) {
    // The precise ephemeris (the Swiss Ephemeris) is an optional build part, so the test is
    // skipped without it.
    if (!Genaue_Ephemeride_gebaut()) GTEST_SKIP() << "built without the Swiss Ephemeris";
    // Without `--genau` there is no Quelle key. The moon's longitude is kept to show that
    // `--genau` changes it.
    ASSERT_EQ(lauf({"--jd", "2453502.0841"}), 0);
    EXPECT_EQ(wert("Quelle"), "<fehlt>");
    const std::string reihen = wert("EklMondLänge");

    ASSERT_EQ(lauf({"--jd", "2453502.0841", "--genau"}), 0) << fehler_.str();
    EXPECT_EQ(fehler_.str(), "");
    EXPECT_NE(wert("Quelle").find("semo_18.se1"), std::string::npos) << wert("Quelle");
    EXPECT_NE(wert("Quelle").find("(DE4"), std::string::npos) << wert("Quelle");
    // Delta T in May 2005 was 64.7 s (observed, IERS).
    EXPECT_EQ(wert("DeltaT"), "64,7 s");
    EXPECT_NE(wert("EklMondLänge"), reihen);

    // Year 30000: beyond every ephemeris, the series answer and it is said.
    ASSERT_EQ(lauf({"--jd", "12678000.5", "--genau"}), 0);
    EXPECT_EQ(wert("Quelle"), "Reihen der Uhr, außerhalb der Ephemeride");
    EXPECT_NE(fehler_.str().find("außerhalb der Ephemeride"), std::string::npos) << fehler_.str();

    const testhilfe::Tempordner leer("ephe");
    // Points the ephemeris path at an empty folder. Every result is captured before `unsetenv` and
    // checked only afterwards, so a failed check cannot return early and leave the variable set.
    ASSERT_EQ(setenv("SE_EPHE_PATH", leer.pfad().c_str(), 1), 0);
    const int status = lauf({"--jd", "2453502.0841", "--genau"});
    const std::string quelle = wert("Quelle"), meldung = fehler_.str();
    const int status_liste = lauf({"--genau", "--ereignisse", "2005-05-01", "2005-05-31", "--arten", "phasen"});
    const std::string liste = aus_.str(), meldung_liste = fehler_.str();
    unsetenv("SE_EPHE_PATH");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(quelle, "analytisch (Moshier), ohne Ephemeridendatei");
    EXPECT_NE(meldung.find("keine Ephemeridendatei"), std::string::npos) << meldung;
    EXPECT_NE(meldung.find(leer.pfad().string()), std::string::npos) << meldung;
    EXPECT_EQ(status_liste, 0);
    EXPECT_NE(liste.find("\"quelle\": \"analytisch (Moshier), ohne Ephemeridendatei\", \"deltat_s\": 64."),
              std::string::npos)
        << liste;
    // Said once for the whole list, not once per event.
    EXPECT_EQ(meldung_liste.find("keine Ephemeridendatei"), meldung_liste.rfind("keine Ephemeridendatei")) << meldung_liste;

    // With `--genau` the CSV header gains the quelle and deltat_s columns, ending in CRLF. Without
    // it there is no quelle column.
    ASSERT_EQ(lauf({"--genau", "--ereignisse", "2005-05-01", "2005-05-31", "--arten", "phasen", "--format", "csv"}), 0);
    EXPECT_NE(aus_.str().find(",wort,quelle,deltat_s\r\n"), std::string::npos) << aus_.str();
    ASSERT_EQ(lauf({"--ereignisse", "2005-05-01", "2005-05-31", "--arten", "phasen", "--format", "csv"}), 0);
    EXPECT_EQ(aus_.str().find("quelle"), std::string::npos);
}

// The first of the three locale names that is neither null nor empty decides: "C" beats a German
// name and gives ".", an empty first name passes to "de_AT", and with no names at all the English
// month names apply.
TEST(AlmanachGebiet, AusDerUmgebung) {
    EXPECT_EQ(Gebiet_aus_Umgebung(nullptr, nullptr, "de_DE.UTF-8").dezimal, ",");
    EXPECT_EQ(Gebiet_aus_Umgebung("C", nullptr, "de_DE.UTF-8").dezimal, ".");
    EXPECT_EQ(Gebiet_aus_Umgebung("", "de_AT", "en_US").tag_kurz[0], "So");
    EXPECT_EQ(Gebiet_aus_Umgebung(nullptr, nullptr, nullptr).monat_kurz[2], "Mar");
}

} // namespace
} // namespace kel
