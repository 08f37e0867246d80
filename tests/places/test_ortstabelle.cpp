// The places dialog's rules without widgets: typing marks edits, applying
// writes the place list and shows it in the notation in force, a reset flips
// the notation, an emptied chosen row hands the choice on, a new name brings
// the computer's zone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/Kalender.h"
#include "places/Ortstabelle.h"
#include "tests/support/Zonen.h"

namespace kel {
namespace {

constexpr long BERLIN = 2;

class Umgebung : public Ortsumgebung {
public:
    Umgebung(Ortszeilen& zeilen, const std::vector<Zeitzonendaten>& zonen, const Gebietsschema& g)
        : zeilen_(zeilen), zonen_(zonen), g_(g) {}
    void auswerten(int i) override {
        ++auswertungen;
        Zeitzone_aktualisieren(zeilen_, i, zonen_, bezug, true, g_);
    }
    std::string Systemzone() override { return systemzone; }
    void uebernommen() override { ++uebernahmen; }

    double bezug = JD_aus_Datum(2005, 1, 15, 0.5, true); // winter
    std::string systemzone;
    int auswertungen = 0;
    int uebernahmen = 0;

private:
    Ortszeilen& zeilen_;
    const std::vector<Zeitzonendaten>& zonen_;
    const Gebietsschema& g_;
};

class OrtstabelleTest : public ::testing::Test {
protected:
    OrtstabelleTest() { orte_[0] = Standardort(gebiet_); }

    Ortsdaten& ort(int i) { return orte_.at(static_cast<std::size_t>(i - 1)); }
    // Loading and the start-up's reset, as the program starts.
    void starten() {
        t_.Form_Load();
        t_.Ruecksetzen_Click();
    }

    Gebietsschema gebiet_ = Gebietsschema::deutsch();
    std::vector<Zeitzonendaten> zonen_{UTC_Zone(), testhilfe::Mitteleuropa()};
    std::array<Ortsdaten, 10> orte_{};
    int ortsnummer_ = 1;
    Ortszeilen zeilen_;
    bool neu_ = false;
    Umgebung u_{zeilen_, zonen_, gebiet_};
    Ortstabelle t_{Ortsbestand{.orte = orte_,
                               .ortsnummer = ortsnummer_,
                               .zeilen = zeilen_,
                               .zonen = zonen_,
                               .gebiet = gebiet_,
                               .neuberechnung = neu_},
                   u_};
};

TEST_F(OrtstabelleTest, JedesRuecksetzenWechseltDieDarstellung) {
    EXPECT_FALSE(t_.geladen());
    // A reset before loading loads, and loading resets once: decimal.
    t_.Ruecksetzen_Click();
    EXPECT_TRUE(t_.geladen());
    EXPECT_TRUE(t_.dezimal_anzeigen());
    EXPECT_EQ(t_.Breite(1), "51,477778°");
    // The start-up's own reset: sexagesimal again, nothing pending.
    t_.Ruecksetzen_Click();
    EXPECT_FALSE(t_.dezimal_anzeigen());
    EXPECT_EQ(t_.Name(1), "Greenwich");
    EXPECT_EQ(t_.Breite(1), "51°28'40''00'''");
    EXPECT_EQ(t_.Laenge(1), "0°00'00''00'''");
    EXPECT_FALSE(t_.geaendert());
    EXPECT_TRUE(neu_);
    // Every row's zone was evaluated, empty ones included.
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(t_.Zone(i), 1) << i;
        EXPECT_EQ(t_.Offset(i), "0") << i;
    }
    // The notation button flips without a reset, and applies.
    const int vorher = u_.uebernahmen;
    t_.Command1_Click();
    EXPECT_TRUE(t_.dezimal_anzeigen());
    EXPECT_EQ(u_.uebernahmen, vorher + 1);
    // The exact stored value survives the round trips.
    EXPECT_EQ(ort(1).Breite, "51,4777777777778");
}

TEST_F(OrtstabelleTest, EingabenMarkierenAenderungenUndUebernehmenSchreibt) {
    starten();
    t_.Ortsname_Change(2, "Berlin");
    EXPECT_TRUE(t_.geaendert());
    t_.Ortslaenge_Change(2, "-13°24'");
    t_.Ortsbreite_Change(2, "52,5");
    t_.Zone_setzen(2, BERLIN);
    EXPECT_EQ(t_.Offset(2), "1");
    EXPECT_EQ(zeilen_.zeile(2).zonenname, "MEZ");
    t_.Option1_Click(2);
    EXPECT_EQ(ortsnummer_, 1); // not applied yet
    t_.Uebernehmen_Click();
    EXPECT_FALSE(t_.geaendert());
    EXPECT_EQ(ortsnummer_, 2);
    EXPECT_EQ(ort(2), (Ortsdaten{.Name = "Berlin", .Breite = "52,5", .Laenge = "-13,4", .Zone = "2"}));
    EXPECT_EQ(t_.Laenge(2), "-13°24'00''00'''");
    EXPECT_EQ(t_.Seite(2), "östl.");
    EXPECT_EQ(t_.Seite(1), "");
    EXPECT_EQ(t_.Seite(3), "");
    // Zone 0 does not exist: it moves on to zone 1, and the row shows zone 1.
    t_.Zone_setzen(2, 0);
    EXPECT_EQ(t_.Zone(2), 1);
    EXPECT_EQ(t_.Offset(2), "0");
    EXPECT_EQ(zeilen_.zeile(2).zonenname, "UTC");
    EXPECT_EQ(zeilen_.zeile(2).sommerdatum, "");
    EXPECT_EQ(zeilen_.zeile(2).winterdatum, "");
    // A reset drops what was not applied.
    t_.Ruecksetzen_Click();
    EXPECT_EQ(t_.Zone(2), BERLIN);
    EXPECT_FALSE(t_.geaendert());
    // Choosing the applied row again is no edit.
    t_.Option1_Click(2);
    EXPECT_FALSE(t_.geaendert());
}

TEST_F(OrtstabelleTest, GeleerteZeilenUndDieWahl) {
    ort(2) = {.Name = "Bern", .Breite = "46,95", .Laenge = "-7,44", .Zone = "1"};
    ort(3) = {.Name = "Wien", .Breite = "48,2", .Laenge = "-16,37", .Zone = "2"};
    ortsnummer_ = 3;
    starten();
    // The emptied chosen row hands the choice to the first named row; it is
    // stored as it stood, then cleared back to zone 1.
    t_.Ortsname_Change(3, "");
    t_.Uebernehmen_Click();
    EXPECT_EQ(ortsnummer_, 1);
    EXPECT_EQ(t_.Ortswahl(), 1);
    EXPECT_EQ(ort(3), (Ortsdaten{.Name = "", .Breite = "48,2", .Laenge = "-16,37", .Zone = "2"}));
    EXPECT_EQ(t_.Zone(3), 1);
    EXPECT_EQ(t_.Laenge(3), "");
    t_.Uebernehmen_Click();
    EXPECT_EQ(ort(3), (Ortsdaten{.Name = "", .Breite = "0", .Laenge = "0", .Zone = "1"}));

    // With no name left the built-in place takes row 1.
    t_.Ortsname_Change(1, "");
    t_.Ortsname_Change(2, "");
    t_.Uebernehmen_Click();
    EXPECT_EQ(ortsnummer_, 1);
    EXPECT_EQ(ort(1), Standardort(gebiet_));
    // Row 2 was reached only after the pass restarted: stored as it stood.
    EXPECT_EQ(ort(2), (Ortsdaten{.Name = "", .Breite = "46,95", .Laenge = "-7,44", .Zone = "1"}));
    EXPECT_EQ(t_.Name(1), "Greenwich");
}

// The chosen row emptied while the first named row is not row 1; then the
// last name emptied while the chosen row comes after an emptied one.
TEST_F(OrtstabelleTest, GeleerteWahlHinterEinerLeerenZeile) {
    ort(1) = {};
    ort(2) = {.Name = "Bern", .Breite = "46,95", .Laenge = "-7,44", .Zone = "1"};
    ort(3) = {.Name = "Wien", .Breite = "48,2", .Laenge = "-16,37", .Zone = "2"};
    ortsnummer_ = 3;
    starten();
    t_.Ruecksetzen_Click(); // an opening: decimal
    ASSERT_TRUE(t_.dezimal_anzeigen());
    t_.Ortsname_Change(3, "");
    t_.Uebernehmen_Click();
    EXPECT_EQ(ortsnummer_, 2);
    EXPECT_EQ(t_.Ortswahl(), 2);

    // The built-in place takes row 1; row 2, emptied in the pass before the
    // restart, is stored cleared; row 1 shows in the notation in force.
    t_.Ortsname_Change(2, "");
    t_.Uebernehmen_Click();
    EXPECT_EQ(ortsnummer_, 1);
    EXPECT_EQ(t_.Ortswahl(), 1);
    EXPECT_EQ(ort(1), Standardort(gebiet_));
    EXPECT_EQ(ort(2), (Ortsdaten{.Name = "", .Breite = "0", .Laenge = "0", .Zone = "1"}));
    EXPECT_EQ(t_.Name(1), "Greenwich");
    EXPECT_EQ(t_.Breite(1), "51,477778°");
    EXPECT_FALSE(t_.geaendert());
}

// Applying reads what is typed in either notation, stores it as a plain
// decimal and shows it back in the notation in force; applying what is shown
// again leaves the place where it is (a place just west of Greenwich does
// not wander east on every second apply).
TEST_F(OrtstabelleTest, WinkeltexteWerdenGelesenUndZurueckgeschrieben) {
    struct Fall { const char* eingabe; const char* gespeichert; const char* sexagesimal; };
    const Fall faelle[] = {
        {"-0°10'50''", "-0,180555555555556", "-0°10'50''00'''"},
        {"-0°30'", "-0,5", "-0°30'00''00'''"},
        {"13,4", "13,4", "13°24'00''00'''"},
        {"0,00005", "0,00005", "0°00'00''11'''"},
    };
    starten();
    ASSERT_FALSE(t_.dezimal_anzeigen());
    for (const auto& f : faelle) {
        t_.Ortslaenge_Change(1, f.eingabe);
        t_.Uebernehmen_Click();
        EXPECT_EQ(ort(1).Laenge, f.gespeichert) << f.eingabe;
        EXPECT_EQ(t_.Laenge(1), f.sexagesimal) << f.eingabe;
        t_.Uebernehmen_Click();
        EXPECT_NEAR(Gebietszahl_Wert(ort(1).Laenge, gebiet_), Gebietszahl_Wert(f.gespeichert, gebiet_), 1.0 / 216000)
            << f.eingabe;
    }
}

// The places dialog's answer to what users type, under the German and the
// English locale: the value stored (as the locale writes it), or a refusal
// that leaves the place as it was, keeps the typed text for correcting,
// keeps the edit pending and says why in the hint.
TEST_F(OrtstabelleTest, GetippteKoordinatenUnterBeidenGebieten) {
    struct Fall {
        const char* eingabe;
        const char* de;  // stored under German, "" = refused
        const char* en;
    };
    const Fall faelle[] = {
        {"\u221211.5", "-11,5", "-11.5"},
        {"\u2013 11,5", "-11,5", "-11.5"},
        {"48.1333", "48,1333", "48.1333"},
        {"48,1333", "48,1333", "48.1333"},
        {"-0°30'", "-0,5", "-0.5"},
        {"52°31,2'", "52,52", "52.52"},
        {"4,62962962962963E-05", "0,0000462962962962963", "0.0000462962962962963"},
        {"1.234,5", "", ""},
        {"1,234.5", "", ""},
        {"1,2,3", "", ""},
        {"1e400", "", ""},
        {"0x10", "", ""},
        {"5-", "", ""},
        {"200", "", ""},
        {"370", "", ""},
    };
    for (const Gebietsschema& g : {Gebietsschema::deutsch(), Gebietsschema::englisch()}) {
        gebiet_ = g;
        orte_ = {};
        orte_[0] = Standardort(gebiet_);
        ortsnummer_ = 1;
        t_.Ruecksetzen_Click();
        t_.Ruecksetzen_Click();
        for (const auto& f : faelle) {
            const std::string erwartet = g.dezimalpunkt() ? f.en : f.de;
            const Ortsdaten vorher = ort(1);
            t_.Ortslaenge_Change(1, f.eingabe);
            t_.Uebernehmen_Click();
            if (!erwartet.empty()) {
                EXPECT_EQ(ort(1).Laenge, erwartet) << f.eingabe << " " << g.dezimal;
                EXPECT_EQ(t_.Koordinatenhinweis(), "") << f.eingabe;
                EXPECT_FALSE(t_.geaendert()) << f.eingabe;
                continue;
            }
            EXPECT_EQ(ort(1), vorher) << f.eingabe << " " << g.dezimal;
            EXPECT_EQ(t_.Laenge(1), f.eingabe);
            EXPECT_TRUE(t_.geaendert()) << f.eingabe;
            EXPECT_NE(t_.Koordinatenhinweis().find(std::string("Ort 1, Länge \u201E") + f.eingabe), std::string::npos)
                << t_.Koordinatenhinweis();
            // The same text as latitude: refused as well.
            t_.Ruecksetzen_Click();
            t_.Ortsbreite_Change(1, f.eingabe);
            t_.Uebernehmen_Click();
            EXPECT_EQ(ort(1), vorher) << f.eingabe;
            t_.Ruecksetzen_Click();
        }
    }
}

// A place stored outside the globe (a hand-edited settings file) opens with
// its text for correcting and the hint; the dialog is not left pending by
// it, and correcting it applies.
TEST_F(OrtstabelleTest, GespeicherterOrtAusserhalbZumBerichtigen) {
    ort(2) = {.Name = "Test", .Breite = "200", .Laenge = "0", .Zone = "1"};
    starten();
    EXPECT_EQ(t_.Breite(2), "200");
    EXPECT_EQ(ort(2).Breite, "200");
    EXPECT_FALSE(t_.geaendert());
    EXPECT_NE(t_.Koordinatenhinweis().find("Ort 2, Breite"), std::string::npos) << t_.Koordinatenhinweis();
    t_.Ortsbreite_Change(2, "20");
    t_.Uebernehmen_Click();
    EXPECT_EQ(ort(2).Breite, "20");
    EXPECT_EQ(t_.Koordinatenhinweis(), "");
    EXPECT_FALSE(t_.geaendert());
}

// Coordinates of a few hundred-thousandths of a degree, as the settings file
// gives them in exponent form, survive every reset (each opening of the
// dialog and each step of the time machine resets the rows).
TEST_F(OrtstabelleTest, KleineKoordinatenUeberlebenJedesRuecksetzen) {
    ort(2) = {.Name = "Nahe Null",
              .Breite = Gebietszahl_Text(0.00005, gebiet_),
              .Laenge = Gebietszahl_Text(0.00001, gebiet_),
              .Zone = "1"};
    ASSERT_NE(ort(2).Laenge.find('E'), std::string::npos) << ort(2).Laenge;
    ortsnummer_ = 2;
    starten();
    for (int k = 0; k < 5; ++k) {
        t_.Ruecksetzen_Click();
        EXPECT_NEAR(Gebietszahl_Wert(ort(2).Laenge, gebiet_), 0.00001, 1e-6) << k << " " << ort(2).Laenge;
        EXPECT_NEAR(Gebietszahl_Wert(ort(2).Breite, gebiet_), 0.00005, 1e-6) << k << " " << ort(2).Breite;
        EXPECT_EQ(ort(2).Laenge.find('E'), std::string::npos) << ort(2).Laenge;
    }
}

TEST_F(OrtstabelleTest, NeuerNameBekommtDieZoneDesRechners) {
    u_.systemzone = "Europe/Berlin";
    starten();
    t_.Ortsname_Change(4, "N");
    EXPECT_EQ(t_.Zone(4), BERLIN);
    // Typing on in a named row keeps the zone the user set.
    t_.Zone_setzen(4, 1);
    t_.Ortsname_Change(4, "Neu");
    EXPECT_EQ(t_.Zone(4), 1);
    // An applied place keeps its zone when renamed.
    t_.Ortsname_Change(1, "Greenwich Park");
    EXPECT_EQ(t_.Zone(1), 1);
    // A computer zone the table lacks gives nothing.
    u_.systemzone = "Mars/Olympus";
    t_.Ortsname_Change(6, "Basis");
    EXPECT_EQ(t_.Zone(6), 1);
}

TEST_F(OrtstabelleTest, HinweisBisZumUebernehmenUndGeaenderterOffset) {
    starten();
    t_.Namen_abgewiesen();
    EXPECT_TRUE(t_.Hinweis());
    t_.Uebernehmen_Click();
    EXPECT_FALSE(t_.Hinweis());
    // The clock's evaluation moved row 1 into summer time: pending edits.
    t_.Zone_setzen(1, BERLIN);
    t_.Uebernehmen_Click();
    u_.bezug = JD_aus_Datum(2005, 7, 1, 0.5, true);
    u_.auswerten(1);
    t_.Zeitzone_geaendert(1);
    EXPECT_EQ(t_.Offset(1), "2");
    EXPECT_TRUE(t_.geaendert());
}

} // namespace
} // namespace kel

namespace kel {
namespace {

// Longitudes (west positive) against zones' standard offsets (minutes,
// universal time = local + offset), with places near the date line, where
// a zone's meridian and a longitude meet across ±180°.
TEST(LaengeGegenZone, Tabelle) {
    const struct {
        const char* ort;
        double laenge;
        int grundabstand;
        Laengenzweifel erwartet;
    } faelle[] = {
        {"Sydney wie auf Karten", 151.2, -600, Laengenzweifel::Vorzeichen},
        {"Sydney", -151.2, -600, Laengenzweifel::keiner},
        {"Greenwich", 0, 0, Laengenzweifel::keiner},
        {"Berlin", -13.4, -60, Laengenzweifel::keiner},
        {"New York", 74.0, 300, Laengenzweifel::keiner},
        {"New York wie auf Karten", -74.0, 300, Laengenzweifel::Vorzeichen},
        {"Tokio in Mitteleuropa", -139.7, -60, Laengenzweifel::Zone},
        {"Auckland", -174.78, -720, Laengenzweifel::keiner},
        {"Auckland wie auf Karten (jenseits 180° nah)", 174.78, -720, Laengenzweifel::keiner},
        {"Kiritimati, UTC+14", 157.4, -840, Laengenzweifel::keiner},
        {"Apia, UTC+13", 171.8, -780, Laengenzweifel::keiner},
        {"Adak, UTC-10", 176.6, 600, Laengenzweifel::keiner},
        {"Suva", -178.4, -720, Laengenzweifel::keiner},
        {"45° genau", -45.0, 0, Laengenzweifel::keiner},
        {"knapp darüber", -45.5, 0, Laengenzweifel::Zone},
        {"Kalkutta, UTC+5:30", -88.4, -330, Laengenzweifel::keiner},
        {"Kalkutta wie auf Karten", 88.4, -330, Laengenzweifel::Vorzeichen},
    };
    for (const auto& f : faelle) EXPECT_EQ(Laenge_gegen_Zone(f.laenge, f.grundabstand), f.erwartet) << f.ort;
}

// The row reads its longitude as typed, against the zone it has now, and
// shows the hint until either is put right; applying is not refused.
TEST_F(OrtstabelleTest, LaengeGegenDieZoneDerZeile) {
    Zeitzonendaten sydney;
    sydney.Zonenkennung = "Australia/Sydney";
    sydney.Winterzeitname = "AEST";
    sydney.Grundabstand = -600;
    zonen_.push_back(sydney);
    const long SYDNEY = 3;
    starten();
    t_.Ortsname_Change(2, "Sydney");
    t_.Zone_setzen(2, SYDNEY);
    t_.Ortslaenge_Change(2, "-151,2");
    EXPECT_EQ(t_.Laengenhinweis(2), "");
    t_.Ortslaenge_Change(2, "151°12'");
    EXPECT_EQ(t_.Laengenhinweis(2), HINWEIS_VORZEICHEN);
    t_.Zone_setzen(2, BERLIN);
    EXPECT_EQ(t_.Laengenhinweis(2), HINWEIS_ZONE);
    t_.Zone_setzen(2, 1); // universal time: any longitude
    EXPECT_EQ(t_.Laengenhinweis(2), "");
    t_.Zone_setzen(2, SYDNEY);
    t_.Uebernehmen_Click();
    EXPECT_EQ(ort(2).Laenge, "151,2");
    EXPECT_EQ(t_.Laengenhinweis(2), HINWEIS_VORZEICHEN);
    // A row without a place has nothing to hint at.
    EXPECT_EQ(t_.Laengenhinweis(5), "");
}

} // namespace
} // namespace kel
