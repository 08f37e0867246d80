#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/Zustand.h"
#include "files/Felder.h"
#include "files/Meldungen.h"
#include "files/Textdatei.h"
#include "files/Zeitzonendatei.h"
#include "places/Ortszeilen.h"
#include "tests/support/Zonen.h"

namespace kel {
namespace {

// The zone file shipped with the program, read as at start-up.
std::vector<Zeitzonendaten> Mitgelieferte_Zonen(Meldungssammler& m) {
    std::vector<Zeitzonendaten> tabelle = {UTC_Zone()};
    Zeitzonen_lesen(KELVARA_DATA_DIR, tabelle, m, Gebietsschema::deutsch());
    return tabelle;
}

TEST(ZonenDatei, MitgelieferteDateiIstVollstaendig) {
    Meldungssammler m;
    const auto tabelle = Mitgelieferte_Zonen(m);
    EXPECT_TRUE(m.liste.empty());
    ASSERT_GT(tabelle.size(), 300u);
    EXPECT_EQ(tabelle[0], UTC_Zone());
    std::set<std::string> kennungen;
    for (const auto& z : tabelle) {
        EXPECT_TRUE(kennungen.insert(z.Zonenkennung).second) << z.Zonenkennung;
        // Either no switching at all, or two complete rules and a summer name.
        const bool wechselt = z.Winter_Monat != 0;
        EXPECT_EQ(z.Sommer_Monat != 0, wechselt) << z.Zonenkennung;
        if (wechselt) {
            EXPECT_FALSE(z.Sommerzeitname.empty()) << z.Zonenkennung;
            for (int w : {z.Winter_Woche, z.Sommer_Woche}) EXPECT_TRUE(w >= 1 && w <= 5) << z.Zonenkennung;
            for (int d : {z.Winter_Wochentag, z.Sommer_Wochentag}) EXPECT_TRUE(d >= 0 && d <= 6) << z.Zonenkennung;
        }
    }
    const auto berlin = std::find_if(tabelle.begin(), tabelle.end(),
                                     [](const Zeitzonendaten& z) { return z.Zonenkennung == "Europe/Berlin"; });
    ASSERT_NE(berlin, tabelle.end());
    std::string zeile = testhilfe::MITTELEUROPA_ZEILE;
    Zeitzonendaten erwartet;
    ASSERT_TRUE(Zeitzone_zerlegen(zeile, erwartet, Gebietsschema::deutsch()));
    EXPECT_EQ(*berlin, erwartet);
    EXPECT_EQ(erwartet, testhilfe::Mitteleuropa()); // the tests' two spellings of the zone agree
}

// Under an English interface the shipped file's zones show the zone
// database's English names; a zone without German names, and a line whose
// own name the user chose, keep theirs. The German interface reads the file
// as it stands.
TEST(ZonenDatei, EnglischeNamen) {
    const Gebietsschema englisch = Oberflaechengebiet(Gebietsschema::deutsch(), true);
    Meldungssammler m;
    std::vector<Zeitzonendaten> tabelle = {UTC_Zone()};
    Zeitzonen_lesen(KELVARA_DATA_DIR, tabelle, m, englisch);
    EXPECT_TRUE(m.liste.empty());
    const auto deutsch = Mitgelieferte_Zonen(m);
    ASSERT_EQ(tabelle.size(), deutsch.size());
    std::map<std::string, std::pair<std::string, std::string>> namen;
    int deutsche_formen = 0;
    const std::set<std::string> formen = {"MEZ", "MESZ", "OEZ", "OESZ", "WEZ", "WESZ"};
    for (std::size_t i = 0; i < tabelle.size(); ++i) {
        namen[tabelle[i].Zonenkennung] = {tabelle[i].Winterzeitname, tabelle[i].Sommerzeitname};
        EXPECT_FALSE(formen.count(tabelle[i].Winterzeitname) || formen.count(tabelle[i].Sommerzeitname))
            << tabelle[i].Zonenkennung;
        if (formen.count(deutsch[i].Winterzeitname)) ++deutsche_formen;
        // Everything but the names reads the same.
        Zeitzonendaten d = deutsch[i];
        d.Winterzeitname = tabelle[i].Winterzeitname;
        d.Sommerzeitname = tabelle[i].Sommerzeitname;
        EXPECT_EQ(tabelle[i], d);
    }
    EXPECT_EQ(deutsche_formen, 62);
    const std::pair<const char*, std::pair<std::string, std::string>> erwartet[] = {
        {"Europe/Berlin", {"CET", "CEST"}}, {"Europe/Helsinki", {"EET", "EEST"}}, {"Europe/Lisbon", {"WET", "WEST"}},
        {"Europe/London", {"GMT", "BST"}},  {"Europe/Dublin", {"GMT", "IST"}},   {"Africa/Tripoli", {"EET", ""}},
        {"America/New_York", {"EST", "EDT"}}, {"Australia/Sydney", {"AEST", "AEDT"}}, {"", {"UTC", ""}}};
    for (const auto& [kennung, paar] : erwartet) EXPECT_EQ(namen[kennung], paar) << kennung;

    // A line of the user's: its own names win, also beside English ones.
    for (const auto& [zeile, winter, sommer] :
         {std::tuple{"Europe/Berlin;Berliner Zeit;-60;10;0;5;3;0;MESZ;-60;3;0;5;2;0;CET;CEST", "Berliner Zeit", "CEST"},
          std::tuple{"Europe/Berlin;MEZ;-60;10;0;5;3;0;MESZ;-60;3;0;5;2;0", "MEZ", "MESZ"},
          std::tuple{"Europe/Berlin;MEZ;-60;10;0;5;3;0;MESZ;-60;3;0;5;2;0;;Sommer", "MEZ", "Sommer"}}) {
        std::string z = zeile;
        Zeitzonendaten zone;
        ASSERT_TRUE(Zeitzone_zerlegen(z, zone, englisch)) << zeile;
        EXPECT_EQ(zone.Winterzeitname, winter) << zeile;
        EXPECT_EQ(zone.Sommerzeitname, sommer) << zeile;
    }
}

// The offsets the tz database gives around every switch of ten years, for
// zones of both hemispheres and one without daylight saving, against the
// clock's evaluation of the shipped file.
TEST(ZonenDatei, StimmtMitDerZeitzonendatenbankUeberein) {
    Meldungssammler m;
    Anwendungszustand s;
    Grundzustand(s, Gebietsschema::deutsch(), KELVARA_DATA_DIR);
    s.Zeitzonen = Mitgelieferte_Zonen(m);
    s.gregorianisch_gilt = true;
    std::map<std::string, long> nummer;
    for (std::size_t i = 0; i < s.Zeitzonen.size(); ++i)
        nummer[s.Zeitzonen[i].Zonenkennung] = static_cast<long>(i + 1);

    const auto zeilen = Zeilen_lesen(std::string(KELVARA_TEST_DATA_DIR) + "/zonen_referenz.txt");
    ASSERT_TRUE(zeilen.has_value());
    std::map<std::string, int> geprueft;
    std::map<std::string, std::set<float>> gesehen;
    for (std::string zeile : *zeilen) {
        if (zeile.empty() || zeile[0] == '#') continue;
        const std::string kennung = Feld(zeile);
        const double sekunden = Zahlwert(Feld(zeile));
        const double minuten = Zahlwert(Feld(zeile));
        ASSERT_TRUE(nummer.count(kennung)) << kennung;

        Ortszeilen orte;
        orte.zeile(1).zonennummer = nummer[kennung];
        s.JD_Anzeige = 2440587.5 + sekunden / 86400;
        Zeitzone_aktualisieren(orte, 1, s);
        EXPECT_FLOAT_EQ(orte.zeile(1).offset, static_cast<float>(minuten / 60))
            << kennung << " bei " << static_cast<long long>(sekunden) << " s";
        ++geprueft[kennung];
        gesehen[kennung].insert(orte.zeile(1).offset);
    }
    // Every zone of the table was checked, the switching ones on both sides
    // of their switches (ten years: 20 switches, 40 instants, plus 20 more).
    for (const char* k : {"Europe/Berlin", "Europe/London", "America/New_York", "Australia/Sydney",
                          "Pacific/Auckland", "America/Santiago"}) {
        EXPECT_EQ(geprueft[k], 60) << k;
        EXPECT_EQ(gesehen[k].size(), 2u) << k;
    }
    EXPECT_EQ(geprueft["Asia/Kolkata"], 20);
}

} // namespace
} // namespace kel
