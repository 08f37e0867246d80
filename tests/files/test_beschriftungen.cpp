/*
 * Tests the caption files that swap fixed captions for others. Lines are read as "old=new", and a
 * caption is passed through every line in order. The file may be Windows-1252 or UTF-8. The
 * fixture reads the shipped English file twice, once as raw bytes and once as lines. It then
 * checks the line ending and encoding, that every line does some distinct work, and that each menu
 * keeps distinct access keys.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "files/Beschriftungen.h"
#include "files/Textdatei.h"

namespace kel {
namespace {

namespace fs = std::filesystem;

using Zeilen = std::vector<Beschriftungszeile>;

// Lines starting with * and lines without '=' are dropped. A line splits at its first '=', blanks
// stay on both sides, and either side may be empty.
TEST(Beschriftungen, ZeilenDerDatei) {
    const std::vector<std::string> datei = {
        "*&Ort=Kommentar", "kein Gleichheitszeichen", "", "&Ort=&Place", "a=b=c", "=leer", " Tag = Day ", "Ort=",
    };
    EXPECT_EQ(Beschriftungszeilen(datei),
              (Zeilen{{"&Ort", "&Place"}, {"a", "b=c"}, {"", "leer"}, {" Tag ", " Day "}, {"Ort", ""}}));
}

// Replacement needs an exact match, including '&', case and blanks. Each line works on the output
// of the lines before it, so {A=B, B=C} turns A into C, while {A=B, B=A} brings it back to A.
TEST(Beschriftungen, ErsetzenGenauUndDerReiheNach) {
    struct Fall { Zeilen zeilen; std::string alt; std::string neu; };
    const Fall faelle[] = {
        {{{"&Ort", "&Place"}}, "&Ort", "&Place"},
        {{{"&Ort", "&Place"}}, "Ort", "Ort"},           // the access key counts
        {{{"Ort", "Place"}}, "&Ort", "&Ort"},
        {{{"Ort", "Place"}}, "ort", "ort"},             // so does letter case
        {{{"Tag", "Day"}}, "Tag ", "Tag "},             // and a blank
        {{{"A", "B"}, {"B", "C"}}, "A", "C"},           // lines act in order
        {{{"B", "C"}, {"A", "B"}}, "A", "B"},
        {{{"A", "B"}, {"B", "A"}}, "A", "A"},
        {{{"", "X"}}, "", "X"},                          // "=X" fills empty captions
        {{{"", "X"}}, "Y", "Y"},
        {{}, "Tag", "Tag"},
    };
    for (const auto& f : faelle) EXPECT_EQ(Beschriftung_ersetzen(f.zeilen, f.alt), f.neu) << f.alt;

    // Every element of the list is replaced, duplicates too. The result tells whether anything
    // changed.
    std::vector<std::string> liste = {"Tag", "Monat", "Tag"};
    EXPECT_TRUE(Beschriftungen_ersetzen({{"Tag", "Day"}}, liste));
    EXPECT_EQ(liste, (std::vector<std::string>{"Day", "Monat", "Day"}));
    EXPECT_FALSE(Beschriftungen_ersetzen({{"Jahr", "Year"}}, liste));
}

TEST(Beschriftungen, DateiFehltOderIstUTF8) {
    // A random folder name keeps concurrent runs apart. With no Kelvara.txt inside, the result is
    // empty.
    const fs::path ordner = fs::temp_directory_path() / ("kelvara_txt_" + std::to_string(std::random_device{}()));
    fs::create_directories(ordner);
    EXPECT_TRUE(Beschriftungsdatei_lesen(ordner).empty());
    // A single-byte umlaut with CRLF endings is read as Windows-1252 and comes out as UTF-8 "ä".
    // The * line is skipped.
    std::ofstream(ordner / "Kelvara.txt", std::ios::binary) << "Zeitspeicher \xE4ndern=Change\r\n*x=y\r\n";
    EXPECT_EQ(Beschriftungsdatei_lesen(ordner), (Zeilen{{"Zeitspeicher ändern", "Change"}}));
    // A UTF-8 byte order mark is dropped, and the UTF-8 text after it is kept as it is.
    std::ofstream(ordner / "Kelvara.txt", std::ios::binary) << "\xEF\xBB\xBFL\xC3\xA4nge=Longitude\n";
    EXPECT_EQ(Beschriftungsdatei_lesen(ordner), (Zeilen{{"Länge", "Longitude"}}));
    // Reached even after a failed EXPECT, since only ASSERT would leave the test early.
    fs::remove_all(ordner);
}

// The English caption file shipped with the program.
class EnglischeDatei : public ::testing::Test {
protected:
    // A failed ASSERT here stops the test before it runs.
    void SetUp() override {
        std::ifstream ein(fs::path(KELVARA_DATA_DIR) / "Kelvara.en.txt", std::ios::binary);
        ASSERT_TRUE(ein);
        bytes_.assign(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
        const auto z = Zeilen_lesen(fs::path(KELVARA_DATA_DIR) / "Kelvara.en.txt");
        ASSERT_TRUE(z);
        roh_ = *z;
        zeilen_ = Beschriftungszeilen(roh_);
    }
    std::string bytes_;
    std::vector<std::string> roh_;
    Zeilen zeilen_;
};

TEST_F(EnglischeDatei, Windows1252MitCRLFUndOhneKetten) {
    // CRLF throughout, and Windows-1252: the umlauts of the old captions are
    // single bytes, so the file is not taken for UTF-8.
    for (std::size_t i = 0; i < bytes_.size(); ++i) {
        if (bytes_[i] == '\n') {
            ASSERT_TRUE(i > 0 && bytes_[i - 1] == '\r') << "byte " << i;
        }
        if (bytes_[i] == '\r') {
            ASSERT_TRUE(i + 1 < bytes_.size() && bytes_[i + 1] == '\n') << "byte " << i;
        }
    }
    // The single byte for the umlaut confirms the file is Windows-1252.
    EXPECT_NE(bytes_.find("geogr. L\xE4nge und Breite="), std::string::npos);
    EXPECT_EQ(bytes_.substr(bytes_.size() - 2), "\r\n");

    std::set<std::string> alte;
    // Any line that is not empty, a comment or an "old=new" pair would be silently dropped by
    // Beschriftungszeilen.
    for (const auto& r : roh_)
        EXPECT_TRUE(r.empty() || r.front() == '*' || r.find('=') != std::string::npos) << r;
    for (std::size_t i = 0; i < zeilen_.size(); ++i) {
        const auto& z = zeilen_[i];
        EXPECT_TRUE(alte.insert(z.alt).second) << "twice: " << z.alt;
        // An empty old side matches every empty caption, as the "=X" case above shows.
        EXPECT_FALSE(z.alt.empty()) << "would fill every empty caption";
        EXPECT_NE(z.alt, z.neu) << "changes nothing: " << z.alt;
        // A translation that a later line takes up again would be translated twice.
        for (std::size_t j = i + 1; j < zeilen_.size(); ++j)
            EXPECT_NE(z.neu, zeilen_[j].alt) << z.alt << " -> " << z.neu;
    }
}

// Each menu item, after translation, must hold exactly one '&' with a character after it. Those
// characters must differ within a menu regardless of case.
TEST_F(EnglischeDatei, MenuesBehaltenEindeutigeZugriffstasten) {
    const std::vector<std::vector<std::string>> menues = {
        {"&Datei", "&Ort", "&Ansicht", "&Hilfe"},
        {"nur &speichern", "nur &beenden", "beenden &und speichern"},
        {"&Kalender", "&Winkeldarstellung", "&Sonnenbild", "&Mondbild", "Mond&phasendarstellung",
         "immer im &Vordergrund"},
        {"&Julianisch", "&Gregorianisch"},
        {"&dezimal", "&sexagesimal"},
        {"Phasen&winkel", "Phasen&fläche"},
        {"&Hilfe zu Kelvara", "&Info über Kelvara"},
    };
    for (const auto& menue : menues) {
        std::set<char> tasten;
        for (const auto& deutsch : menue) {
            const std::string englisch = Beschriftung_ersetzen(zeilen_, deutsch);
            const auto p = englisch.find('&');
            ASSERT_NE(p, std::string::npos) << deutsch << " -> " << englisch;
            ASSERT_LT(p + 1, englisch.size()) << englisch;
            EXPECT_EQ(englisch.find('&', p + 1), std::string::npos) << englisch;
            // tolower takes the value as unsigned char, because a negative char such as a
            // Windows-1252 umlaut is undefined input to it.
            const char taste = static_cast<char>(std::tolower(static_cast<unsigned char>(englisch[p + 1])));
            EXPECT_TRUE(tasten.insert(taste).second) << "access key used twice in a menu: " << englisch;
        }
    }
}

} // namespace
} // namespace kel
