#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/Start.h"
#include "files/Einstellungen.h"
#include "files/Meldungen.h"
#include "tests/support/Tempordner.h"

namespace kel {
namespace {

namespace fs = std::filesystem;

const std::string TITEL = "Fehler beim Lesen der Datei Kelvara.ini";

class Einstellungsdatei : public ::testing::Test {
protected:
    void SetUp() override {
        Grundzustand(z_, Gebietsschema::deutsch(), ordner_.string());
        z_.Zeitzonen.resize(12, UTC_Zone());
    }

    // Writes the raw bytes of the file (Windows-1252, CRLF).
    void datei(const std::vector<std::string>& zeilen) {
        std::ofstream o(ordner_ / "Kelvara.ini", std::ios::binary);
        for (const auto& z : zeilen) o << z << "\r\n";
    }
    bool lesen() {
        Einstellungsdaten d = Einstellungen_aus(z_);
        const bool ok = Einstellungen_lesen(ordner_, d, z_.Zeitzonen.size(), z_.gebiet, meldungen_);
        if (ok) {
            Einstellungen_uebernehmen(d, z_);
            pos_ = d.position;
        }
        return ok;
    }

    testhilfe::Tempordner tmp_{"ini"};
    const fs::path ordner_ = tmp_.pfad();
    Anwendungszustand z_;
    Meldungssammler meldungen_;
    Fensterposition pos_;
};

TEST_F(Einstellungsdatei, FehlendeDateiLaesstDieStandardwerte) {
    const Anwendungszustand vorher = z_;
    EXPECT_FALSE(lesen());
    ASSERT_EQ(meldungen_.liste.size(), 1u);
    EXPECT_EQ(meldungen_.liste[0].first, TITEL);
    EXPECT_EQ(meldungen_.liste[0].second, "Die Datei fehlt. Das Programm startet mit seinen Standardwerten.");
    EXPECT_EQ(z_.Ort(1), vorher.Ort(1));
    EXPECT_EQ(z_.Ortsnummer, 1);
    EXPECT_FALSE(pos_.gelesen);
}

TEST_F(Einstellungsdatei, GuteDateiWirdUebernommen) {
    datei({"Position links= 1200", "Position oben=abc", "immer im Vordergrund=ja", "Winkeldarstellung=dezimal",
           "Kalenderdarstellung=julianisch", "Mondphasendarstellung=Fl\xE4" "che", "Ortsauswahl=2",
           "Ort1=Greenwich; 0; 51.4777777777778;1", "Ort2=Bern;-7.44;46.95;12", "Ort3=Wien;-16.37;48.2;13",
           "Ort4= x; 13\xB0" "24';abc;3", "Ort5=;0;0;1", "Zeitpunkt3= 2451545;Mittag;G",
           "Zeitpunkt4=-20000000;fr\xFC" "h;J", "Zeitpunkt5= 1;a;b;A", "ortsauswahl=7", "kein Gleichheitszeichen"});
    EXPECT_TRUE(lesen()) << (meldungen_.liste.empty() ? "" : meldungen_.liste[0].second);
    EXPECT_TRUE(meldungen_.liste.empty());
    EXPECT_TRUE(pos_.gelesen);
    EXPECT_EQ(pos_.links, 1200);
    EXPECT_EQ(pos_.oben, 0);
    EXPECT_EQ(z_.Vordergrund, "ja");
    EXPECT_EQ(z_.Winkeldarstellung, "dezimal");
    EXPECT_EQ(z_.Kalenderdarstellung, "julianisch");
    EXPECT_EQ(z_.Mondphasendarstellung, "Fläche");
    EXPECT_EQ(z_.Ortsnummer, 2); // the lower-case key later on is ignored
    EXPECT_EQ(z_.Ort(1).Breite, "51,4777777777778");
    // Fields of a place: name, latitude, longitude, zone.
    EXPECT_EQ(z_.Ort(2), (Ortsdaten{.Name = "Bern", .Breite = "46,95", .Laenge = "-7,44", .Zone = "12"}));
    EXPECT_EQ(z_.Ort(3).Zone, "1"); // only 12 zones
    EXPECT_EQ(z_.Ort(4), (Ortsdaten{.Name = " x", .Breite = "0", .Laenge = "13", .Zone = "3"}));
    EXPECT_EQ(z_.Ort(5), (Ortsdaten{.Name = "", .Breite = "0", .Laenge = "0", .Zone = "1"}));
    EXPECT_EQ(z_.Zeitpunkt(3), (Zeitpunktdaten{2451545, "Mittag", 'G'}));
    EXPECT_EQ(z_.Zeitpunkt(4), (Zeitpunktdaten{JD_KLEINSTER, "früh", 'J'}));
    // A name with ";" splits: the kind comes from the rest of the name.
    EXPECT_EQ(z_.Zeitpunkt(5), (Zeitpunktdaten{1, "a", 'b'}));
}

// A file without the position lines keeps the default position, like any
// other missing key; a position left unknown is not written at all.
TEST_F(Einstellungsdatei, OhnePositionKeinePosition) {
    datei({"Winkeldarstellung=dezimal", "Position oben= 300"});
    ASSERT_TRUE(lesen());
    EXPECT_TRUE(pos_.gelesen);
    EXPECT_FALSE(pos_.links.has_value());
    EXPECT_EQ(pos_.oben, 300.0f);

    Einstellungsdaten d = Einstellungen_aus(z_);
    ASSERT_TRUE(Einstellungen_schreiben(ordner_, d, z_.gebiet).ok);
    std::ifstream ein(ordner_ / "Kelvara.ini", std::ios::binary);
    const std::string inhalt((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    EXPECT_EQ(inhalt.find("Position"), std::string::npos);
    EXPECT_EQ(inhalt.rfind("immer im Vordergrund=", 0), 0u);
    ASSERT_TRUE(lesen());
    EXPECT_FALSE(pos_.links.has_value());
    EXPECT_FALSE(pos_.oben.has_value());
}

TEST_F(Einstellungsdatei, FehlerVerwirftDieGanzeDatei) {
    const Anwendungszustand vorher = z_;
    const std::vector<std::vector<std::string>> faelle = {
        {"Winkeldarstellung=dezimal", "Ort1=A;1;2;3", "Ort8=Berlin;-13.4;52.5;x"},
        {"Winkeldarstellung=dezimal", "Ortsauswahl=zwei"},
        {"Winkeldarstellung=dezimal", "Ortsauswahl=40000"},
        {"Winkeldarstellung=dezimal", "Ort2=Bern;-7.44;46.95;"},
        {"Winkeldarstellung=dezimal", "Zeitpunkt1= 2451545;Mittag;"},
        {"Winkeldarstellung=dezimal", "Zeitpunkt1= 2451545;Mittag"},
    };
    for (const auto& zeilen : faelle) {
        meldungen_.liste.clear();
        datei(zeilen);
        EXPECT_FALSE(lesen()) << zeilen.back();
        ASSERT_EQ(meldungen_.liste.size(), 1u) << zeilen.back();
        EXPECT_EQ(meldungen_.liste[0].first, TITEL);
        EXPECT_EQ(meldungen_.liste[0].second.substr(0, 42), "Die Datei ist inkompatibel oder fehlerhaft");
        EXPECT_EQ(z_.Winkeldarstellung, vorher.Winkeldarstellung) << zeilen.back();
        EXPECT_EQ(z_.Ort(1), vorher.Ort(1)) << zeilen.back();
        EXPECT_EQ(z_.Zeitpunkt(1), vorher.Zeitpunkt(1)) << zeilen.back();
        EXPECT_FALSE(pos_.gelesen);
    }
}

TEST_F(Einstellungsdatei, OrtsauswahlAusserhalbBleibtBeimErstenOrt) {
    datei({"Ortsauswahl=11"});
    EXPECT_TRUE(lesen());
    EXPECT_EQ(z_.Ortsnummer, 1);
    datei({"Ortsauswahl=2,5"}); // locale number, halves to even
    EXPECT_TRUE(lesen());
    EXPECT_EQ(z_.Ortsnummer, 2);
}

// A stored place outside the globe is kept as text for correcting, the rest
// of the file applies, and one message names its line.
TEST_F(Einstellungsdatei, OrtAusserhalbDerErdeBleibtMitMeldung) {
    datei({"Ortsauswahl=1", "Ort1=Test; 0; 200;1", "Ort2=Berlin;-13.4;52.5;2", "Ort3=Weit;-181;0;1", "Ort4=;500;0;1"});
    EXPECT_TRUE(lesen());
    EXPECT_EQ(z_.Ort(1).Name, "Test");
    EXPECT_EQ(z_.Ort(1).Breite, "200");
    EXPECT_FALSE(Koordinaten_nutzbar(z_.Ort(1), z_.gebiet));
    EXPECT_EQ(Nutzbare_Breite(z_.Ort(1), z_.gebiet), 0);
    EXPECT_EQ(z_.Ort(2).Breite, "52,5");
    EXPECT_EQ(z_.Ort(3).Laenge, "-181");
    ASSERT_EQ(meldungen_.liste.size(), 1u);
    EXPECT_EQ(meldungen_.liste[0].first, TITEL);
    const std::string& text = meldungen_.liste[0].second;
    EXPECT_NE(text.find("Zeile 2: Ort1=Test; 0; 200;1"), std::string::npos) << text;
    EXPECT_NE(text.find("Zeile 4: Ort3=Weit;-181;0;1"), std::string::npos) << text;
    // A row without a name is no place; it is not named.
    EXPECT_EQ(text.find("Ort4"), std::string::npos) << text;
    // A later fault still rejects the whole file, with that message only.
    meldungen_.liste.clear();
    datei({"Ort1=Test; 0; 200;1", "Ort8=Berlin;-13.4;52.5;x"});
    EXPECT_FALSE(lesen());
    ASSERT_EQ(meldungen_.liste.size(), 1u);
    EXPECT_NE(meldungen_.liste[0].second.find("inkompatibel"), std::string::npos);
}

TEST_F(Einstellungsdatei, EinzelnenZeitpunktLesen) {
    EXPECT_FALSE(Zeitpunkte_lesen(ordner_, 2, z_.Zeitpunkt(2))); // no file: silent
    EXPECT_TRUE(meldungen_.liste.empty());
    datei({"Zeitpunkt2= 100;erst;G", "Zeitpunkt2= 200;zweit;J", "Zeitpunkt3= 300;kaputt;"});
    EXPECT_TRUE(Zeitpunkte_lesen(ordner_, 2, z_.Zeitpunkt(2)));
    EXPECT_EQ(z_.Zeitpunkt(2), (Zeitpunktdaten{100, "erst", 'G'})); // the first line counts
    EXPECT_FALSE(Zeitpunkte_lesen(ordner_, 3, z_.Zeitpunkt(3)));
    EXPECT_EQ(z_.Zeitpunkt(3).JD, 300); // fields before the fault keep their new values
    EXPECT_EQ(z_.Zeitpunkt(3).Name, "kaputt");
    EXPECT_FALSE(Zeitpunkte_lesen(ordner_, 4, z_.Zeitpunkt(4)));
    // A never-set slot is written with the character of code 0 and reads back as kind 0.
    std::string zeile = std::string(" 0;;") + '\0';
    Zeitpunktdaten zp{5, "x", 'G'};
    EXPECT_TRUE(Zeitpunkt_zerlegen(zeile, zp));
    EXPECT_EQ(zp, (Zeitpunktdaten{0, "", 0}));
    zeile = "13688961;spät;\xC3\xA4"; // a UTF-8 ä in memory is code E4 in the file's code page
    EXPECT_TRUE(Zeitpunkt_zerlegen(zeile, zp));
    EXPECT_EQ(zp.JD, JD_GROESSTER);
    EXPECT_EQ(zp.Kalender, 0xE4);
}

} // namespace
} // namespace kel
