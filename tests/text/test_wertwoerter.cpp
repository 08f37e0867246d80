#include <gtest/gtest.h>

#include <string>

#include "text/Muster.h"
#include "text/Wertwoerter.h"

namespace kel {
namespace {

Gebietsschema englische_oberflaeche(Gebietsschema g = Gebietsschema::deutsch()) {
    return Oberflaechengebiet(std::move(g), true);
}

// Every value word in both interface languages; anything that is no value
// word (a time, the complaints of a wrong call) passes unchanged.
TEST(Wertwoerter, DeutschUndEnglisch) {
    struct Fall {
        const char* text;
        const char* deutsch;
        const char* englisch;
    } const faelle[] = {
        {"immer", "immer", "always"},         {"nie", "nie", "never"},   {"nicht", "nicht", "none"},
        {"06:23:45", "06:23:45", "06:23:45"}, {"wer ?", "wer ?", "wer ?"}, {"Immer", "Immer", "Immer"},
        {"", "", ""},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Tageswort(f.text, Gebietsschema::deutsch()), f.deutsch) << f.text;
        EXPECT_EQ(Tageswort(f.text, Gebietsschema::englisch()), f.deutsch) << f.text << " (C locale, German interface)";
        EXPECT_EQ(Tageswort(f.text, englische_oberflaeche()), f.englisch) << f.text;
    }
    EXPECT_EQ(Sonnenabstand_Text(0.983326456, Gebietsschema::deutsch()), "0,983326456 AE");
    EXPECT_EQ(Sonnenabstand_Text(0.983326456, Gebietsschema::englisch()), "0.983326456 AE");
    EXPECT_EQ(Sonnenabstand_Text(1.0167, englische_oberflaeche()), "1,016700000 AU");
    EXPECT_EQ(Sonnenabstand_Text(1.0167, englische_oberflaeche(Gebietsschema::englisch())), "1.016700000 AU");
    EXPECT_EQ(Name_jetzt(Gebietsschema::deutsch()), "jetzt");
    EXPECT_EQ(Name_jetzt(Gebietsschema::englisch()), "jetzt");
    EXPECT_EQ(Name_jetzt(englische_oberflaeche()), "now");
}

// The zone file's English name replaces only the German forms the shipped
// file writes; a name of the user's own wins, and without an English name
// the line's own stays.
TEST(Wertwoerter, Zonenname) {
    struct Fall {
        const char* name;
        const char* englisch;
        const char* gezeigt;
    } const faelle[] = {
        {"MEZ", "CET", "CET"},   {"MESZ", "CEST", "CEST"}, {"OEZ", "EET", "EET"},     {"OESZ", "EEST", "EEST"},
        {"WEZ", "GMT", "GMT"},   {"WESZ", "BST", "BST"},   {"WESZ", "IST", "IST"},    {"MEZ", "", "MEZ"},
        {"Berliner Zeit", "CET", "Berliner Zeit"},          {"EST", "", "EST"},        {"", "", ""},
        {"mez", "CET", "mez"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Zonenname(f.name, f.englisch, englische_oberflaeche()), f.gezeigt) << f.name << "/" << f.englisch;
        EXPECT_EQ(Zonenname(f.name, f.englisch, Gebietsschema::deutsch()), f.name) << f.name;
        EXPECT_EQ(Zonenname(f.name, f.englisch, Gebietsschema::englisch()), f.name) << f.name;
    }
}

// Weekday and month names follow the interface language on a German
// locale; the separator stays the locale's, and other locales keep theirs.
TEST(Wertwoerter, NamenDerOberflaeche) {
    const Gebietsschema de_en = englische_oberflaeche();
    EXPECT_TRUE(de_en.englische_oberflaeche);
    EXPECT_EQ(de_en.dezimal, ",");
    EXPECT_EQ(de_en.tag_kurz[0], "Sun");
    EXPECT_EQ(de_en.tag_lang[3], "Wednesday");
    EXPECT_EQ(de_en.monat_kurz[2], "Mar");
    EXPECT_EQ(Format_Datum(Tagnummer(2005, 3, 27), "ddd d. MMM", de_en), "Sun 27. Mar");

    const Gebietsschema de = Oberflaechengebiet(Gebietsschema::deutsch(), false);
    EXPECT_FALSE(de.englische_oberflaeche);
    EXPECT_EQ(Format_Datum(Tagnummer(2005, 3, 27), "ddd d. MMM", de), "So 27. Mär");

    Gebietsschema franzoesisch = Gebietsschema::englisch();
    franzoesisch.dezimal = ",";
    franzoesisch.tag_kurz = {"dim", "lun", "mar", "mer", "jeu", "ven", "sam"};
    franzoesisch.monat_kurz[2] = "mars";
    const Gebietsschema fr_en = englische_oberflaeche(franzoesisch);
    EXPECT_EQ(fr_en.tag_kurz[0], "dim");
    EXPECT_EQ(fr_en.monat_kurz[2], "mars");
    EXPECT_EQ(fr_en.dezimal, ",");
}

} // namespace
} // namespace kel
