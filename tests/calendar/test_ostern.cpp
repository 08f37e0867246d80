#include <gtest/gtest.h>

#include "calendar/Kalender.h"
#include "calendar/Ostern.h"

namespace kel {
namespace {

const Gebietsschema DE = Gebietsschema::deutsch();
const Gebietsschema EN = Gebietsschema::englisch();

TEST(Ostern, Daten) {
    struct Fall { int jahr; bool greg; const char* de; };
    const Fall faelle[] = {
        {2006, true, "16. Apr 2006"}, {2000, true, "23. Apr 2000"}, {2005, true, "27. Mär 2005"},
        {2008, true, "23. Mär 2008"}, {2011, true, "24. Apr 2011"},
        {1981, true, "19. Apr 1981"}, {2076, true, "19. Apr 2076"},   // D = 29
        {1954, true, "18. Apr 1954"}, {2049, true, "18. Apr 2049"},   // D = 28, A = 16
        {1818, true, "22. Mär 1818"}, {2285, true, "22. Mär 2285"},
        {2005, false, "18. Apr 2005"}, {2008, false, "14. Apr 2008"},
        {1583, false, "31. Mär 1583"}, {1700, false, "31. Mär 1700"},
    };
    for (const auto& f : faelle) EXPECT_EQ(Ostern(f.jahr, f.greg, DE), f.de) << f.jahr;
    EXPECT_EQ(Ostern(2005, true, EN), "27. Mar 2005");
    EXPECT_EQ(Ostern(-43, false, DE).substr(Ostern(-43, false, DE).size() - 4), " -43");
}

// Day of March (32 = April 1) of the Easter text; 0 if it names neither March nor April.
int Tag_im_Maerz(const std::string& text) {
    const int tag = std::stoi(text);
    if (text.find("Mar") != std::string::npos) return tag;
    if (text.find("Apr") != std::string::npos) return tag + 31;
    return 0;
}

// Before year 1: the Julian computus repeats after 19 x 28 = 532 years, so a
// year before 1 has the Easter day of the year 532 (or 1064) later, whose date
// is known good; and in both calendars every result is a Sunday of the
// proleptic calendar between 22 March and 25 April. The sampled years include
// those the remainder of the dividend's sign used to put outside that span.
TEST(Ostern, VorDemJahrEins) {
    for (int jahr = -1000; jahr <= 0; ++jahr) {
        const int spaeter = jahr + (jahr < -531 ? 1064 : 532);
        ASSERT_EQ(Tag_im_Maerz(Ostern(jahr, false, EN)), Tag_im_Maerz(Ostern(spaeter, false, EN))) << jahr;
        for (bool greg : {true, false}) {
            const std::string text = Ostern(jahr, greg, EN);
            ASSERT_EQ(text.substr(text.find(' ', text.find(' ') + 1) + 1), std::to_string(jahr)) << text;
            const int os = Tag_im_Maerz(text);
            ASSERT_GE(os, 22) << jahr << " " << greg << " " << text;
            ASSERT_LE(os, 56) << jahr << " " << greg << " " << text;
            const double jd = os > 31 ? JD_aus_Datum(jahr, 4, os - 31, 0.5, greg) : JD_aus_Datum(jahr, 3, os, 0.5, greg);
            ASSERT_EQ(Wochentag(jd), 1) << jahr << " " << greg << " " << text;
            const int og = Ostergrenze(jahr, greg);
            ASSERT_GT(os, og);
            ASSERT_LE(os - og, 7);
        }
    }
    // Fixed points: 1 BC is year 0, 532 years before 532 AD (Julian Easter 532: April 11).
    EXPECT_EQ(Ostern(532, false, DE), "11. Apr 532");
    EXPECT_EQ(Ostern(0, false, DE), "11. Apr 0");
}

// Easter is a Sunday, on or after the Paschal full moon's next day, in both calendars.
TEST(Ostern, ImmerEinSonntag) {
    for (bool greg : {true, false}) {
        for (int jahr = 1583; jahr <= 4099; ++jahr) {
            const std::string text = Ostern(jahr, greg, EN);
            const int tag = std::stoi(text);
            const int monat = text.find("Mar") != std::string::npos ? 3 : 4;
            ASSERT_TRUE(text.find("Mar") != std::string::npos || text.find("Apr") != std::string::npos) << text;
            const double jd = JD_aus_Datum(jahr, monat, tag, 0.5, greg);
            ASSERT_EQ(Wochentag(jd), 1) << jahr << " " << greg << " " << text;
            const int os = monat == 3 ? tag : tag + 31;
            ASSERT_GE(os, 22);
            ASSERT_LE(os, 56);
            const int og = Ostergrenze(jahr, greg);
            ASSERT_GT(os, og);
            ASSERT_LE(os - og, 7);
        }
    }
}

TEST(Mondkalender, Daten) {
    struct Fall { int j, m, d; int ly, lm, ld; };
    const Fall faelle[] = {
        {2005, 3, 12, 2005, 1, 1}, {2005, 3, 11, 2004, 12, 30}, {2005, 3, 27, 2005, 1, 16},
        {2005, 5, 13, 2005, 3, 4}, {2009, 4, 10, 2009, 1, 14}, {2009, 3, 1, 2008, 13, 4},
        {2009, 3, 10, 2008, 13, 13}, {2008, 3, 8, 2007, 12, 30}, {2008, 3, 9, 2008, 1, 1},
        {2000, 4, 7, 2000, 1, 3}, {1900, 1, 2, 1899, 11, 1}, {2199, 12, 17, 2199, 9, 29},
    };
    for (const auto& f : faelle) {
        const Monddatum m = Mondkalender(f.j, f.m, f.d, true);
        EXPECT_EQ(m.jahr, f.ly) << f.j << "-" << f.m << "-" << f.d;
        EXPECT_EQ(m.monat, f.lm) << f.j << "-" << f.m << "-" << f.d;
        EXPECT_EQ(m.tag, f.ld) << f.j << "-" << f.m << "-" << f.d;
    }
    EXPECT_EQ(Mondmonat_Name(1), "Nisannu");
    EXPECT_EQ(Mondmonat_Name(13), "Addaru arku");
    EXPECT_EQ(Mondmonat_Name(0), "");
    EXPECT_EQ(Mondmonat_Name(14), "");
}

// Over the whole range the window shows, consecutive days give consecutive
// lunar dates: the day advances by one, or a new month starts at day 1 after
// a month of 29 or 30 days (month 13 only after month 12, year change only at Nisannu 1).
TEST(Mondkalender, LueckenlosUeberDenAnzeigebereich) {
    const double von = JD_aus_Datum(1900, 1, 2, 0.5, true);
    const double bis = JD_aus_Datum(2199, 12, 17, 0.5, true);
    Datum d = Datum_aus_JD(von, true);
    Monddatum vorher = Mondkalender(d.jahr, d.monat, d.tag, true);
    for (double jd = von + 1; jd <= bis; jd += 1) {
        d = Datum_aus_JD(jd, true);
        const Monddatum m = Mondkalender(d.jahr, d.monat, d.tag, true);
        if (m.tag == vorher.tag + 1) {
            ASSERT_EQ(m.monat, vorher.monat);
            ASSERT_EQ(m.jahr, vorher.jahr);
        } else {
            ASSERT_EQ(m.tag, 1) << d.jahr << "-" << d.monat << "-" << d.tag;
            ASSERT_TRUE(vorher.tag == 29 || vorher.tag == 30) << d.jahr << "-" << d.monat << "-" << d.tag;
            if (m.monat == 1) {
                ASSERT_EQ(m.jahr, vorher.jahr + 1);
                ASSERT_GE(vorher.monat, 12);
            } else {
                ASSERT_EQ(m.monat, vorher.monat + 1);
                ASSERT_EQ(m.jahr, vorher.jahr);
            }
        }
        vorher = m;
    }
}

} // namespace
} // namespace kel
