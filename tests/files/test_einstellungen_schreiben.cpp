/*
 * Tests saving the settings: the exact bytes written, round trips under both locale values and
 * under a German process locale, the replacement of characters a name cannot carry, failed saves,
 * files damaged before the next start, keeping a rejected file aside, and a full start, save and
 * restart. Each test works in a fresh temporary folder that TearDown removes. A save is checked by
 * reading the bytes back and by parsing them with Einstellungen_lesen into a fresh record, which
 * vergleichen compares field by field. voller_Zustand supplies a record whose values sit at the
 * edges of what the file can carry.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <locale>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/Start.h"
#include "text/Zahltext.h"
#include "files/Einstellungen.h"
#include "files/Meldungen.h"
#include "files/Textdatei.h"
#include "files/Zeitzonendatei.h"
#include "text/Windows1252.h"

namespace kel {

// Readable failures; internal linkage, found through the records' namespace.
static std::ostream& operator<<(std::ostream& os, const Ortsdaten& o) {
    // Printers let gtest show the fields of a failing place or instant. They are static, so only
    // this file sees them, and they sit in kel so argument-dependent lookup finds them.
    return os << '{' << o.Name << '|' << o.Breite << '|' << o.Laenge << '|' << o.Zone << '}';
}
static std::ostream& operator<<(std::ostream& os, const Zeitpunktdaten& zp) {
    // The kind is printed as a number because it may be 0, which as a character would print
    // nothing visible.
    return os << '{' << Zahltext(zp.JD) << '|' << zp.Name << '|' << int(zp.Kalender) << '}';
}

namespace {

namespace fs = std::filesystem;

const Gebietsschema DE = Gebietsschema::deutsch();
const Gebietsschema EN = Gebietsschema::englisch();

const std::string LESEFEHLER = "Fehler beim Lesen der Datei Kelvara.ini";

class Schreiben : public ::testing::Test {
protected:
    void SetUp() override {
        // A random suffix keeps the folders of separate runs apart. TearDown removes the folder
        // even after a failed ASSERT.
        ordner_ = fs::temp_directory_path() / ("kelvara_schreiben_" + std::to_string(std::random_device{}()));
        fs::create_directories(ordner_);
    }
    void TearDown() override { fs::remove_all(ordner_); }

    // Reads in binary, so CR, LF and zero bytes come back exactly as written.
    std::string bytes(const fs::path& datei) const {
        std::ifstream ein(datei, std::ios::binary);
        return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
    }
    // The temporary stream is flushed and closed at the end of the statement, so the bytes are on
    // disk before the next line reads them.
    void ablegen(const fs::path& datei, const std::string& b) const { std::ofstream(datei, std::ios::binary) << b; }
    // Sorting makes the listing independent of directory order.
    std::vector<std::string> inhalt() const {
        std::vector<std::string> namen;
        for (const auto& e : fs::directory_iterator(ordner_)) namen.push_back(e.path().filename().string());
        std::sort(namen.begin(), namen.end());
        return namen;
    }
    // Reads the file back into a record that starts from `d`.
    bool zuruecklesen(Einstellungsdaten& d, const Gebietsschema& g, std::size_t zonen = 400) {
        // Messages from earlier reads are cleared, so each check sees only this read's. The
        // default of 400 zones keeps every zone number voller_Zustand writes valid (the largest is
        // 9 * 40 + 1 = 361).
        meldungen_.liste.clear();
        return Einstellungen_lesen(ordner_, d, zonen, g, meldungen_);
    }

    fs::path ordner_;
    Meldungssammler meldungen_;
};

// Everything the file holds, with the awkward values: both ends of the
// instant range, all four kinds, names with umlauts, "€", "=", blanks.
Einstellungsdaten voller_Zustand(const Gebietsschema& g) {
    // The third position member is false here; vergleichen compares only links and oben, and the
    // round-trip test expects the reader to set it.
    Einstellungsdaten d;
    d.position = {-75, 18510, false};
    d.Vordergrund = "ja";
    d.Winkeldarstellung = "dezimal";
    d.Kalenderdarstellung = "julianisch";
    d.Mondphasendarstellung = "Fläche";
    d.Ortsnummer = 10;
    // Latitude and longitude pairs: the poles and the date line, values near zero that may print
    // with an exponent, and values with many digits that must survive the text form unchanged.
    const double koordinaten[][2] = {
        {51.4777777777778, 0},       {-33.8688197, -151.2092955}, {4.62962962962963e-05, -0.000123456789012345},
        {89.9999999999999, 179.999999999999}, {-90, -180},       {0.1, -0.1},
        {12.3456789012345, 98.7654321098765}, {1e-10, 179.5},    {47.37, -8.54}, {-0.5, 0.5},
    };
    // Names with blanks at both ends, with '=', which also separates key and value, and with
    // characters inside and outside the code page.
    const char* namen[] = {"Greenwich", "Zürich = ZH", "  Sankt Gallen ", "€uro", "Ærø",
                           "a=b=c",     "Ĳssel?",      "x",               "Ölbad", "ende "};
    // Zones 1, 41, ... 361 give each place a distinct zone number.
    for (std::size_t i = 0; i < 10; ++i)
        d.Ortsliste[i] = {.Name = namen[i],
                          .Breite = Gebietszahl_Text(koordinaten[i][0], g),
                          .Laenge = Gebietszahl_Text(koordinaten[i][1], g),
                          .Zone = std::to_string(i * 40 + 1)};
    d.Ortsliste[6].Name = "Ijssel?"; // "Ĳ" is outside the code page; kept out of the round trip
    // The instants cover a zero slot with kind 0, both ends of the range, fractional days, a
    // negative value, and names that are a single blank or mix '=' with code-page characters.
    const Zeitpunktdaten zp[] = {
        {0, "", 0},
        {JD_KLEINSTER, "Anfang", 'J'},
        {JD_GROESSTER, "Ende", 'G'},
        {2451545, "Mittag", 'A'},
        {2299160.4999999, "Reform = früh", 'A'},
        {-0.5, " ", 'G'},
        {1234567.890123, "Ä€=", 'J'},
        {0, "ohne Art", 0},
        {2460000.25, "spät", 'G'},
    };
    for (std::size_t j = 0; j < 9; ++j) d.Zeitpunkte[j] = zp[j];
    return d;
}

// Compares every value the file carries; position.gelesen is left out.
void vergleichen(const Einstellungsdaten& a, const Einstellungsdaten& b, const std::string& wo) {
    EXPECT_EQ(a.position.links, b.position.links) << wo;
    EXPECT_EQ(a.position.oben, b.position.oben) << wo;
    EXPECT_EQ(a.Vordergrund, b.Vordergrund) << wo;
    EXPECT_EQ(a.Winkeldarstellung, b.Winkeldarstellung) << wo;
    EXPECT_EQ(a.Kalenderdarstellung, b.Kalenderdarstellung) << wo;
    EXPECT_EQ(a.Mondphasendarstellung, b.Mondphasendarstellung) << wo;
    EXPECT_EQ(a.Ortsnummer, b.Ortsnummer) << wo;
    for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(a.Ortsliste[i], b.Ortsliste[i]) << wo << " Ort" << i + 1;
    for (std::size_t j = 0; j < 9; ++j) EXPECT_EQ(a.Zeitpunkte[j], b.Zeitpunkte[j]) << wo << " Zeitpunkt" << j + 1;
}

// The ephemeris choice is one more line after the 26, only when it differs
// from the default (the golden bytes above hold the default's 26 lines), and
// comes back as written. Its line is read leniently: what it cannot read
// stays at the default, and the rest of the file is applied.
TEST_F(Schreiben, EphemeridenwahlAlsSiebenundzwanzigsteZeile) {
    // With all three members set, the file gets a 27th line. Its number is padded with one blank,
    // like the other positive numbers in the file.
    Einstellungsdaten d = voller_Zustand(DE);
    d.Ephemeridenauswahl = {true, 69.25, true};
    ASSERT_TRUE(Einstellungen_schreiben(ordner_, d, DE).ok);
    const std::string b = bytes(ordner_ / "Kelvara.ini");
    EXPECT_EQ(std::count(b.begin(), b.end(), '\n'), 27);
    EXPECT_TRUE(b.ends_with("\r\nEphemeride=genau; 69.25;ja\r\n")) << b.substr(b.size() - 60);
    Einstellungsdaten zurueck;
    ASSERT_TRUE(zuruecklesen(zurueck, DE));
    EXPECT_EQ(zurueck.Ephemeridenauswahl, d.Ephemeridenauswahl);

    // Only refraction differs from the default: still written.
    d.Ephemeridenauswahl = {false, std::nullopt, true};
    // Only the third member differs from the default here, and the line is still written, with the
    // middle field empty for the absent number.
    ASSERT_TRUE(Einstellungen_schreiben(ordner_, d, DE).ok);
    EXPECT_TRUE(bytes(ordner_ / "Kelvara.ini").ends_with("\r\nEphemeride=Reihen;;ja\r\n"));

    // Each case reads a file made of a place selection plus one ephemeris line, into a record
    // whose choice differs from every expected value. The key word is case-sensitive: "GENAU", or
    // an empty value, gives the default choice. A number that cannot be read or is too large, such
    // as 1e300, gives no number. A missing third field gives false. No case adds a message, and
    // the place selection still applies.
    const struct {
        const char* zeile;
        Ephemeridenwahl wahl;
    } faelle[] = {
        {"Ephemeride=genau;;nein", {true, std::nullopt, false}},
        {"Ephemeride=genau;-12.5", {true, -12.5, false}},
        {"Ephemeride=GENAU;abc;vielleicht", {}},
        {"Ephemeride=genau;1e300;ja", {true, std::nullopt, true}},
        {"Ephemeride=", {}},
    };
    for (const auto& f : faelle) {
        ablegen(ordner_ / "Kelvara.ini", std::string("Ortsauswahl=3\r\n") + f.zeile + "\r\n");
        Einstellungsdaten gelesen;
        gelesen.Ephemeridenauswahl = {true, 5.0, true};
        ASSERT_TRUE(zuruecklesen(gelesen, DE)) << f.zeile;
        EXPECT_TRUE(meldungen_.liste.empty()) << f.zeile;
        EXPECT_EQ(gelesen.Ortsnummer, 3) << f.zeile;
        EXPECT_EQ(gelesen.Ephemeridenauswahl, f.wahl) << f.zeile;
    }
}

// The expected bytes pin down the layout: key=value lines with CRLF, the code-page byte for the
// umlaut, positive numbers padded with one blank, and coordinates in file order, longitude then
// latitude, with decimal points. Place rows that were never set are written as an empty name, 0, 0
// and zone 1.
TEST_F(Schreiben, GoldeneBytes) {
    Einstellungsdaten d;
    d.position = {1500, -13.4f, true};
    d.Vordergrund = "nein";
    d.Winkeldarstellung = "sexagesimal";
    d.Kalenderdarstellung = "gregorianisch";
    d.Mondphasendarstellung = "Fläche";
    d.Ortsnummer = 4;
    d.Ortsliste[0] = Standardort(DE);
    // A free row as the places dialog leaves it.
    d.Ortsliste[1] = {.Name = "", .Breite = "0", .Laenge = "0", .Zone = "1"};
    d.Ortsliste[3] = {.Name = "Berlin", .Breite = "52,5", .Laenge = "-13,4", .Zone = "7"};
    // Ortsliste[2] stays all empty, as before the dialog ever applied: the
    // zone must still be a number, or the next start rejects the file.
    d.Zeitpunkte[1] = {2451545, "Mittag", 'G'};
    // JD_KLEINSTER is written as -10246840.4999999, as the expected bytes show.
    d.Zeitpunkte[2] = {JD_KLEINSTER, "früh", 'J'};
    // name_geaendert and fehlerhaft_gesichert stay false: every name fits the code page, and no
    // rejected file had to be kept.
    const auto e = Einstellungen_schreiben(ordner_, d, DE);
    ASSERT_TRUE(e.ok) << e.grund;
    EXPECT_FALSE(e.name_geaendert);
    EXPECT_FALSE(e.fehlerhaft_gesichert);

    const std::string nie = std::string("; 0;;") + '\0' + "\r\n";
    // Instants never set are written as 0, an empty name and a zero byte for the kind. The reader
    // takes that back as kind 0.
    const std::string erwartet = std::string("Position links= 1500\r\n") + "Position oben=-13.4\r\n" +
        "immer im Vordergrund=nein\r\n" + "Winkeldarstellung=sexagesimal\r\n" +
        "Kalenderdarstellung=gregorianisch\r\n" + "Mondphasendarstellung=Fl\xE4" "che\r\n" + "Ortsauswahl=4\r\n" +
        "Ort1=Greenwich; 0; 51.4777777777778;1\r\n" + "Ort2=; 0; 0;1\r\n" + "Ort3=; 0; 0;1\r\n" +
        "Ort4=Berlin;-13.4; 52.5;7\r\n" + "Ort5=; 0; 0;1\r\n" + "Ort6=; 0; 0;1\r\n" + "Ort7=; 0; 0;1\r\n" +
        "Ort8=; 0; 0;1\r\n" + "Ort9=; 0; 0;1\r\n" + "Ort10=; 0; 0;1\r\n" +
        "Zeitpunkt1= 0;;" + '\0' + "\r\n" + "Zeitpunkt2= 2451545;Mittag;G\r\n" +
        "Zeitpunkt3=-10246840.4999999;fr\xFC" "h;J\r\n" + "Zeitpunkt4= 0;;" + '\0' + "\r\n" +
        "Zeitpunkt5= 0;;" + '\0' + "\r\n" + "Zeitpunkt6= 0;;" + '\0' + "\r\n" + "Zeitpunkt7= 0;;" + '\0' + "\r\n" +
        "Zeitpunkt8= 0;;" + '\0' + "\r\n" + "Zeitpunkt9= 0;;" + '\0' + "\r\n";
    EXPECT_EQ(bytes(ordner_ / "Kelvara.ini"), erwartet);
    // Only the target file remains, so no temporary file from writing stays.
    EXPECT_EQ(inhalt(), std::vector<std::string>{"Kelvara.ini"});

    // And the next start accepts it.
    Einstellungsdaten zurueck;
    // The all-empty third row comes back as a free row because it was written as one.
    EXPECT_TRUE(zuruecklesen(zurueck, DE)) << (meldungen_.liste.empty() ? "" : meldungen_.liste[0].second);
    EXPECT_EQ(zurueck.Zeitpunkte[0], (Zeitpunktdaten{0, "", 0}));
    EXPECT_EQ(zurueck.Ortsliste[2], (Ortsdaten{.Name = "", .Breite = "0", .Laenge = "0", .Zone = "1"}));
}

// Written and read back under the German and the C locale value, and once more
// with the process's own numeric locale German: nothing may go through it.
TEST_F(Schreiben, RundreiseUnterJedemGebietsschema) {
    // The same full record, built once with comma text and once with point text, must round-trip
    // under its own locale value.
    for (const Gebietsschema* g : {&DE, &EN}) {
        const Einstellungsdaten d = voller_Zustand(*g);
        const auto e = Einstellungen_schreiben(ordner_, d, *g);
        ASSERT_TRUE(e.ok) << e.grund;
        EXPECT_FALSE(e.name_geaendert);
        Einstellungsdaten zurueck;
        ASSERT_TRUE(zuruecklesen(zurueck, *g));
        EXPECT_TRUE(zurueck.position.gelesen);
        vergleichen(zurueck, d, g->dezimal);
    }
    // The file itself does not depend on the locale value.
    Einstellungen_schreiben(ordner_, voller_Zustand(DE), DE);
    // The record built under each locale value gives identical bytes, so written numbers never use
    // the locale's decimal separator.
    const std::string deutsch = bytes(ordner_ / "Kelvara.ini");
    Einstellungen_schreiben(ordner_, voller_Zustand(EN), EN);
    EXPECT_EQ(bytes(ordner_ / "Kelvara.ini"), deutsch);
}

// Both the C numeric locale and the global C++ locale are switched to German, so formatting or
// parsing that consults either would pick up the comma. The test is skipped when no German locale
// is installed.
TEST_F(Schreiben, RundreiseMitDeutschemLCNUMERIC) {
    const std::string vorher = std::setlocale(LC_NUMERIC, nullptr);
    const char* deutsch = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"})
        if (std::setlocale(LC_NUMERIC, name)) { deutsch = name; break; }
    if (!deutsch) GTEST_SKIP() << "no German locale installed";
    const std::locale global_vorher = std::locale::global(std::locale(deutsch));

    const Einstellungsdaten d = voller_Zustand(DE);
    const auto e = Einstellungen_schreiben(ordner_, d, DE);
    Einstellungsdaten zurueck;
    const bool gelesen = zuruecklesen(zurueck, DE);
    const std::string datei = bytes(ordner_ / "Kelvara.ini");

    // Both locales are restored before any assertion; otherwise a failing ASSERT would return
    // early and leave them German for later tests.
    std::locale::global(global_vorher);
    std::setlocale(LC_NUMERIC, vorher.c_str());
    ASSERT_TRUE(e.ok) << e.grund;
    ASSERT_TRUE(gelesen);
    vergleichen(zurueck, d, deutsch);
    // The place line must use points and file order, and no comma may appear anywhere in the file.
    EXPECT_NE(datei.find("\r\nOrt2=Z\xFCrich = ZH;-151.2092955;-33.8688197;41\r\n"), std::string::npos);
    EXPECT_EQ(datei.find(','), std::string::npos);
}

// The writer replaces what a line cannot carry. A ';' becomes ','. CR, LF, tab, DEL and the code
// page's control characters become blanks. Each character outside the code page becomes one '?'.
// name_geaendert reports any replacement. Place and instant names get the same replacement, and
// the file still reads back with the instant's kind intact.
TEST_F(Schreiben, LetzteSchutzstufeFuerNamen) {
    struct Fall { std::string name; std::string feld; bool geaendert; };
    const Fall faelle[] = {
        {"Bad Ems; Kurort", "Bad Ems, Kurort", true},
        {"zwei\r\nZeilen", "zwei  Zeilen", true},
        {"Tab\tund\x7F" "Ende", "Tab und Ende", true},
        {"日本", "??", true},
        {"Ĳssel", "?ssel", true},
        {"\xC2\x81" "x", " x", true},        // one of the code page's control characters
        {"Fläche €„“", "Fl\xE4" "che \x80\x84\x93", false},
        {"a=b", "a=b", false},
    };
    for (const auto& f : faelle) {
        Einstellungsdaten d;
        d.Ortsliste[0] = {.Name = f.name, .Breite = "1", .Laenge = "2", .Zone = "1"};
        d.Zeitpunkte[0] = {2451545, f.name, 'G'};
        const auto e = Einstellungen_schreiben(ordner_, d, DE);
        ASSERT_TRUE(e.ok) << e.grund;
        EXPECT_EQ(e.name_geaendert, f.geaendert) << f.name;
        const std::string datei = bytes(ordner_ / "Kelvara.ini");
        EXPECT_NE(datei.find("\r\nOrt1=" + f.feld + "; 2; 1;1\r\n"), std::string::npos) << f.name;
        EXPECT_NE(datei.find("\r\nZeitpunkt1= 2451545;" + f.feld + ";G\r\n"), std::string::npos) << f.name;
        Einstellungsdaten zurueck;
        EXPECT_TRUE(zuruecklesen(zurueck, DE)) << f.name; // still 26 whole lines, accepted
        EXPECT_EQ(zurueck.Zeitpunkte[0].Kalender, 'G') << f.name;
    }
}

// Each failing case returns ok false with its own reason text and leaves the earlier file as it
// was, byte for byte.
TEST_F(Schreiben, FehlschlagLaesstAlteDateiUnberuehrt) {
    const Einstellungsdaten d = voller_Zustand(DE);
    const std::string alt = "Ortsauswahl=2\r\n";

    // A read-only file (also for root), a folder in the file's place, a
    // program folder below a regular file, a missing program folder.
    ablegen(ordner_ / "Kelvara.ini", alt);
    fs::permissions(ordner_ / "Kelvara.ini", fs::perms::owner_read);
    // The message text puts the reason in parentheses and states that an earlier file is
    // unchanged.
    auto e = Einstellungen_schreiben(ordner_, d, DE);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.grund, "die Datei ist schreibgeschützt");
    EXPECT_EQ(Schreibfehler_Titel(), "Fehler beim Schreiben der Datei Kelvara.ini");
    EXPECT_EQ(Schreibfehler_Text(e), "Die Einstellungen wurden nicht gespeichert (die Datei ist schreibgeschützt). "
                                     "Eine bisherige Datei ist unverändert geblieben.");
    EXPECT_EQ(bytes(ordner_ / "Kelvara.ini"), alt);
    EXPECT_EQ(inhalt(), std::vector<std::string>{"Kelvara.ini"});

    const fs::path unter_ordner = ordner_ / "u";
    fs::create_directories(unter_ordner / "Kelvara.ini");
    // Passing true asks to keep a rejected file aside first. With a folder in the file's place,
    // nothing is kept and nothing new appears.
    e = Einstellungen_schreiben(unter_ordner, d, DE, true);
    EXPECT_FALSE(e.ok);
    EXPECT_FALSE(e.fehlerhaft_gesichert);
    EXPECT_TRUE(fs::is_directory(unter_ordner / "Kelvara.ini"));
    EXPECT_EQ(std::distance(fs::directory_iterator(unter_ordner), fs::directory_iterator()), 1);

    ablegen(ordner_ / "datei", "x");
    e = Einstellungen_schreiben(ordner_ / "datei", d, DE);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.grund, "ein Teil des Pfades ist kein Ordner");

    // A missing program folder is not created, and the file written earlier is untouched.
    e = Einstellungen_schreiben(ordner_ / "fehlt", d, DE);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.grund, "der Ordner existiert nicht");
    EXPECT_FALSE(fs::exists(ordner_ / "fehlt"));
    EXPECT_EQ(bytes(ordner_ / "Kelvara.ini"), alt);
}

// A saved file, damaged afterwards: what the next start makes of it.
TEST_F(Schreiben, BeschaedigteDateien) {
    // Each damaged variant comes from one good file: cut at a byte offset, cut at a line end, or
    // one value replaced. A cut inside a line rejects the file. A cut at a line end is accepted,
    // with the missing keys at their defaults. A bad place selection or an empty kind field
    // rejects the file; unreadable position values do not.
    Einstellungsdaten gut = voller_Zustand(DE);
    ASSERT_TRUE(Einstellungen_schreiben(ordner_, gut, DE).ok);
    const std::string voll = bytes(ordner_ / "Kelvara.ini");
    // zeile_ende gives the offset just past the CRLF that ends the line holding the key, so the
    // cut keeps that whole line.
    const auto zeile_ende = [&](const std::string& schluessel) {
        return voll.find("\r\n", voll.find(schluessel)) + 2;
    };
    // ersetzt replaces the first occurrence in a copy of the good bytes; each text it looks for
    // occurs in voll, such as "Position links=-75" with no blank, because the number is negative.
    const auto ersetzt = [&](const std::string& alt, const std::string& neu) {
        std::string b = voll;
        return b.replace(b.find(alt), alt.size(), neu);
    };
    enum Ergebnis { ABGELEHNT, ANGENOMMEN };
    struct Fall { const char* name; std::string bytes; Ergebnis ergebnis; };
    const Fall faelle[] = {
        {"mitten in der letzten Zeile abgeschnitten", voll.substr(0, voll.find("Zeitpunkt9=") + 20), ABGELEHNT},
        {"mitten in einer Ortszeile abgeschnitten", voll.substr(0, voll.find("Ort4=") + 12), ABGELEHNT},
        {"an einem Zeilenende abgeschnitten", voll.substr(0, zeile_ende("Ort3=")), ANGENOMMEN},
        {"Ortsauswahl mit Buchstaben", ersetzt("Ortsauswahl=10", "Ortsauswahl=zehn"), ABGELEHNT},
        {"Ortsauswahl 99999", ersetzt("Ortsauswahl=10", "Ortsauswahl=99999"), ABGELEHNT},
        {"leeres drittes Feld", ersetzt(";Mittag;A", ";Mittag;"), ABGELEHNT},
        {"Position 1e39", ersetzt("Position links=-75", "Position links=1e39"), ANGENOMMEN},
        {"Position abc", ersetzt("Position oben= 18510", "Position oben=abc"), ANGENOMMEN},
    };
    for (const auto& f : faelle) {
        ablegen(ordner_ / "Kelvara.ini", f.bytes);
        // d starts from defaults plus the standard first place, so after a rejected read it must
        // still equal the copy vorher.
        Einstellungsdaten d; // the defaults stand in for the program's
        d.Ortsliste[0] = Standardort(DE);
        const Einstellungsdaten vorher = d;
        const bool ok = zuruecklesen(d, DE);
        EXPECT_EQ(ok, f.ergebnis == ANGENOMMEN) << f.name;
        if (f.ergebnis == ABGELEHNT) {
            ASSERT_EQ(meldungen_.liste.size(), 1u) << f.name;
            EXPECT_EQ(meldungen_.liste[0].first, LESEFEHLER);
            EXPECT_EQ(meldungen_.liste[0].second.substr(0, 42), "Die Datei ist inkompatibel oder fehlerhaft");
            vergleichen(d, vorher, f.name); // nothing applied, not even the lines before the fault
            EXPECT_FALSE(d.position.gelesen);
        } else {
            EXPECT_TRUE(meldungen_.liste.empty()) << f.name;
            EXPECT_TRUE(d.position.gelesen) << f.name;
        }
    }
    // What the accepted ones gave.
    ablegen(ordner_ / "Kelvara.ini", voll.substr(0, zeile_ende("Ort3=")));
    // The file cut after the Ort3 line keeps the third place and leaves later places and instants
    // as default-constructed records.
    Einstellungsdaten d;
    ASSERT_TRUE(zuruecklesen(d, DE));
    EXPECT_EQ(d.Ortsliste[2], gut.Ortsliste[2]);
    EXPECT_EQ(d.Ortsliste[3], Ortsdaten{});   // the missing lines keep the defaults
    EXPECT_EQ(d.Zeitpunkte[3], Zeitpunktdaten{});
    ablegen(ordner_ / "Kelvara.ini", ersetzt("Position links=-75", "Position links=1e39"));
    ASSERT_TRUE(zuruecklesen(d, DE));
    ASSERT_TRUE(d.position.links.has_value());
    // 1e39 is beyond the float range, so the stored value is infinite rather than missing.
    EXPECT_FALSE(std::isfinite(*d.position.links)); // the window will ignore it
    ablegen(ordner_ / "Kelvara.ini", ersetzt("Position oben= 18510", "Position oben=abc"));
    ASSERT_TRUE(zuruecklesen(d, DE));
    // An unreadable position value becomes 0 and still counts as read.
    EXPECT_EQ(d.position.oben, 0);

    // Opened in an editor and saved as UTF-8, with and without byte-order mark:
    // the same settings.
    for (const std::string& vorspann : {std::string(), std::string("\xEF\xBB\xBF")}) {
        // The good bytes converted to UTF-8, with and without a byte-order mark, must give the
        // same record as the code-page file.
        ablegen(ordner_ / "Kelvara.ini", vorspann + Windows1252_nach_UTF8(voll));
        Einstellungsdaten u;
        ASSERT_TRUE(zuruecklesen(u, DE)) << vorspann.size();
        vergleichen(u, gut, "UTF-8");
    }
}

// A rejected file is kept aside before the first save overwrites it.
TEST_F(Schreiben, AbgelehnteDateiWirdAufbewahrt) {
    // The zone file is copied in because Starten reads it. The settings file fails on the zone
    // field of its Ort8 line.
    fs::copy_file(fs::path(KELVARA_DATA_DIR) / "Kelvara.dat", ordner_ / "Kelvara.dat");
    const std::string kaputt = "Winkeldarstellung=dezimal\r\nOrt8=Berlin;-13.4;52.5;x\r\n";
    ablegen(ordner_ / "Kelvara.ini", kaputt);

    Anwendungszustand z;
    const Startergebnis s = Starten(z, DE, ordner_, meldungen_);
    // The fault flag passed to the save makes it copy the old bytes to a ".fehlerhaft" file before
    // writing the new one.
    ASSERT_TRUE(s.einstellungen_fehlerhaft);
    ASSERT_EQ(meldungen_.liste.size(), 1u);
    EXPECT_EQ(z.Winkeldarstellung, ""); // nothing applied

    Einstellungsdaten d = Einstellungen_aus(z);
    auto e = Einstellungen_schreiben(ordner_, d, DE, s.einstellungen_fehlerhaft);
    ASSERT_TRUE(e.ok) << e.grund;
    EXPECT_TRUE(e.fehlerhaft_gesichert);
    EXPECT_EQ(bytes(ordner_ / "Kelvara.ini.fehlerhaft"), kaputt);
    EXPECT_NE(bytes(ordner_ / "Kelvara.ini"), kaputt);
    EXPECT_EQ(inhalt(), (std::vector<std::string>{"Kelvara.dat", "Kelvara.ini", "Kelvara.ini.fehlerhaft"}));

    // Without a file there is nothing to keep; the save goes on.
    fs::remove(ordner_ / "Kelvara.ini");
    fs::remove(ordner_ / "Kelvara.ini.fehlerhaft");
    // With no old file the flag does nothing harmful: the save succeeds and reports that nothing
    // was kept.
    e = Einstellungen_schreiben(ordner_, d, DE, true);
    EXPECT_TRUE(e.ok);
    EXPECT_FALSE(e.fehlerhaft_gesichert);
    EXPECT_FALSE(fs::exists(ordner_ / "Kelvara.ini.fehlerhaft"));
}

// A new user: only Kelvara.dat in the folder, one message; places, views and
// stored instants changed and saved; the next start brings it all back.
TEST_F(Schreiben, ErsterStartSpeichernUndNeustart) {
    // Without a settings file, Starten gives one missing-file message and does not mark the
    // settings as faulty.
    fs::copy_file(fs::path(KELVARA_DATA_DIR) / "Kelvara.dat", ordner_ / "Kelvara.dat");
    Anwendungszustand z;
    Startergebnis s = Starten(z, DE, ordner_, meldungen_);
    ASSERT_EQ(meldungen_.liste.size(), 1u);
    EXPECT_EQ(meldungen_.liste[0].second, "Die Datei fehlt. Das Programm startet mit seinen Standardwerten.");
    EXPECT_FALSE(s.einstellungen_fehlerhaft);

    z.Ortsliste[1] = {.Name = "Köln", .Breite = "50,9375", .Laenge = "-6,9603", .Zone = "150"};
    z.Ortsnummer = 2;
    z.Winkeldarstellung = "dezimal";
    z.Kalenderdarstellung = "julianisch";
    z.Mondphasendarstellung = "Winkel";
    z.Vordergrund = "ja";
    z.Zeitpunkte[4] = {2451545.25, "Jahrtausend", 'A'};
    Einstellungsdaten d = Einstellungen_aus(z);
    // The window position is set on the data record before saving; after the restart Starten
    // returns it in its result.
    d.position = {1500, 900, true};
    ASSERT_TRUE(Einstellungen_schreiben(ordner_, d, DE, s.einstellungen_fehlerhaft).ok);

    Anwendungszustand neu;
    meldungen_.liste.clear();
    s = Starten(neu, DE, ordner_, meldungen_);
    EXPECT_TRUE(meldungen_.liste.empty());
    EXPECT_EQ(s.position.links, 1500);
    EXPECT_EQ(s.position.oben, 900);
    // Free rows come back as the places dialog writes them into the list.
    for (std::size_t i = 2; i < 10; ++i) z.Ortsliste[i] = {.Name = "", .Breite = "0", .Laenge = "0", .Zone = "1"};
    vergleichen(Einstellungen_aus(neu), Einstellungen_aus(z), "Neustart");
    // Both starts read the same zone file, so the tables have the same size.
    EXPECT_EQ(neu.Zeitzonen.size(), z.Zeitzonen.size());
}

} // namespace
} // namespace kel
