// The time-memory dialog's rules without widgets: typed and committed
// fields, carries, limits, the calendar kind, the lunar fields, the Julian
// day, "jetzt" and "zurück", and what the main window is told.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/Kalender.h"
#include "timememory/Zeitspeichermodell.h"

namespace kel {
namespace {

using F = Zeitfeld;

// Builds a Julian day from a date and time in the chosen calendar, Gregorian by default.
double jd_von(int jahr, int monat, int tag, int h, int m, int s, bool greg = true) {
    return JD_aus_Datum(jahr, monat, tag, (h * 3600 + m * 60 + s) / 86400.0, greg);
}

// Records each observer call as text in order, so tests can compare the exact sequence the model
// reports.
class Protokoll : public Zeitspeicherbeobachter {
public:
    void gewaehlt(int n) override { rufe.push_back("gewaehlt(" + std::to_string(n) + ")"); }
    void geaendert() override { rufe.push_back("geaendert"); }
    void benannt(const std::string& name) override { rufe.push_back("benannt(" + name + ")"); }
    std::vector<std::string> rufe;
};

class ZeitspeichermodellTest : public ::testing::Test {
protected:
    // Registered before any test step, so every notification is recorded.
    ZeitspeichermodellTest() { m_.beobachten(&protokoll_); }

    // Slots are numbered 1 to 9 as the dialog shows them; at() throws for a number outside that
    // range.
    Zeitpunktdaten& slot(int n) { return zeitpunkte_.at(static_cast<std::size_t>(n - 1)); }

    // The six date and time fields as one text: "15.4.2005 10:20:30".
    std::string datum() const {
        // Reads the texts the fields show, not the stored instant, so a minute of 0 appears as
        // "0".
        return m_.text(F::Tag) + "." + m_.text(F::Monat) + "." + m_.text(F::Jahr) + " " + m_.text(F::Stunde) + ":" +
               m_.text(F::Minute) + ":" + m_.text(F::Sekunde);
    }

    // Types a text and commits it, as Return does.
    void eingeben(F f, const std::string& text) {
        // tippen only changes the field's text, and festlegen applies it to the instant.
        m_.tippen(f, text);
        m_.festlegen(f);
    }

    std::array<Zeitpunktdaten, 9> zeitpunkte_{};
    unsigned char kalenderart_ = 0;
    bool gregorianisch_ = true;
    Gebietsschema gebiet_ = Gebietsschema::deutsch();
    // The model works on the four members above. The tests change slots and the locale there and
    // the model sees it, and the model's writes show up there. m_ is declared after them, so they
    // are built first.
    Zeitspeichermodell m_{zeitpunkte_, kalenderart_, gregorianisch_, gebiet_};
    Protokoll protokoll_;
};

TEST_F(ZeitspeichermodellTest, VorDemErstenLadenAendertNichts) {
    // Until laden picks a slot, every input below is ignored: no slot, calendar kind or observer
    // call changes.
    EXPECT_EQ(m_.nummer(), 0);
    EXPECT_EQ(m_.text(F::Nummer), "12"); // no stored instant's number
    EXPECT_EQ(m_.Kalendertyp(), 2);
    slot(2) = {2451545.0, "x", 'G'};
    m_.jetzt_Click(2460000.5, false);
    m_.Kalendertyp_Click(0);
    m_.Zeitspeichername_Change("neu");
    m_.JD_tippen("2451546");
    m_.Julianisches_Datum_eingeben();
    m_.zurueck({1, "Datei", 'J'});
    eingeben(F::Tag, "5");
    // Only slot 2, set by the test itself, differs from the empty array.
    EXPECT_EQ(zeitpunkte_, (std::array<Zeitpunktdaten, 9>{{{}, {2451545.0, "x", 'G'}}}));
    EXPECT_EQ(kalenderart_, 0);
    EXPECT_TRUE(protokoll_.rufe.empty());
}

TEST_F(ZeitspeichermodellTest, LadenZeigtDenZeitpunktUndMeldetIhn) {
    slot(3) = {2451545.0, "Mittag", 'G'};
    m_.laden(3);
    EXPECT_EQ(m_.nummer(), 3);
    EXPECT_EQ(m_.Name(), "Mittag");
    EXPECT_EQ(m_.Kalendertyp(), 1);
    EXPECT_EQ(m_.gregorianisch(), true);
    EXPECT_EQ(datum(), "1.1.2000 12:0:0");
    // The Julian day shows six places with the German comma.
    EXPECT_EQ(m_.JD_Text(), "2451545,000000");
    EXPECT_EQ(m_.Wochentag(), "Samstag");
    EXPECT_EQ(m_.Jahresbezeichnung(), Jahresart::Schaltjahr);
    EXPECT_EQ(kalenderart_, 'G');
    // Loading reports the name, then the number, then the change.
    EXPECT_EQ(protokoll_.rufe, (std::vector<std::string>{"benannt(Mittag)", "gewaehlt(3)", "geaendert"}));
    EXPECT_FALSE(m_.Sperre());
    // Loading leaves the stored instant as it was.
    EXPECT_EQ(slot(3), (Zeitpunktdaten{2451545.0, "Mittag", 'G'}));

    // The same number again with the instant unchanged: nothing to do, and
    // the fields stay as the dialog was left.
    eingeben(F::Mondtag, "7");
    protokoll_.rufe.clear();
    m_.schliessen();
    // Reloading the open number with an unchanged Julian day sends nothing and keeps the field
    // texts.
    m_.laden(3);
    EXPECT_TRUE(protokoll_.rufe.empty());
    EXPECT_EQ(m_.text(F::Mondtag), "7");
    EXPECT_EQ(datum(), "1.1.2000 12:0:0");
    // Stepped meanwhile by the time machine: shown anew, and the next edit
    // starts from the stepped instant.
    slot(3).JD += 2;
    // The Julian day moved by two days, so the same number is shown afresh.
    m_.laden(3);
    EXPECT_EQ(datum(), "3.1.2000 12:0:0");
    eingeben(F::Stunde, "9");
    EXPECT_EQ(datum(), "3.1.2000 9:0:0");
}

TEST_F(ZeitspeichermodellTest, NummernfeldNormalisiertUndLaedt) {
    for (int n = 1; n <= 9; ++n) slot(n) = {2451545.0 + n, "Nr" + std::to_string(n), 'G'};
    m_.laden(5);
    const struct {
        const char* getippt;
        const char* steht;
    } faelle[] = {
        {"abc", "2"}, {"7", "7"}, {"", "2"}, {"0", "1"}, {"12", "9"}, {"nan", "2"},
        {"4", "4"},   {"inf", "2"}, {" 6 ", "6"}, {"-3", "1"}, {"8,9", "8"},
    };
    for (const auto& f : faelle) {
        // Each commit loads that slot at once, so name and Julian day follow the number.
        eingeben(F::Nummer, f.getippt);
        const int n = std::stoi(f.steht);
        EXPECT_EQ(m_.text(F::Nummer), f.steht) << f.getippt;
        EXPECT_EQ(m_.nummer(), n) << f.getippt;
        EXPECT_EQ(m_.Name(), "Nr" + std::to_string(n)) << f.getippt;
        EXPECT_EQ(m_.Speicher_JD(), 2451545.0 + n) << f.getippt;
    }
    EXPECT_FALSE(m_.Sperre());
}

TEST_F(ZeitspeichermodellTest, DatumsfelderNormalisierenUndTragen) {
    const double start = jd_von(2005, 4, 15, 10, 20, 30);
    const struct {
        F f;
        const char* getippt;
        const char* datum;
    } faelle[] = {
        {F::Tag, "abc", "1.4.2005 10:20:30"},        // letters: minimum + 1
        {F::Tag, "", "1.4.2005 10:20:30"},
        {F::Stunde, "x", "15.4.2005 0:20:30"},
        {F::Jahr, "99999", "15.4.32766 10:20:30"},   // the field's maximum
        {F::Jahr, "nan", "15.4.-32766 10:20:30"},
        {F::Tag, "31", "1.5.2005 10:20:30"},         // 31 April is 1 May
        {F::Monat, "13", "15.1.2006 10:20:30"},      // month 13 is January of the next year
        {F::Monat, "0", "15.12.2004 10:20:30"},
        {F::Minute, "1,5", "15.4.2005 10:1:30"},     // the locale's decimal comma, then floor
        {F::Sekunde, "60", "15.4.2005 10:21:0"},
        {F::Stunde, "-1", "14.4.2005 23:20:30"},
        {F::Jahr, "-44", "15.4.-44 10:20:30"},
    };
    for (const auto& f : faelle) {
        // The slot is reset and reloaded each time, so every case starts from 15.4.2005 10:20:30.
        slot(1) = {start, "x", 'G'};
        m_.laden(1);
        eingeben(f.f, f.getippt);
        EXPECT_EQ(datum(), f.datum) << static_cast<int>(f.f) << " " << f.getippt;
        // The slot's Julian day, read as a Gregorian date, must match the fields: each commit
        // writes through to the slot.
        const Datum d = Datum_aus_JD(slot(1).JD, true);
        EXPECT_EQ(std::to_string(d.tag) + "." + std::to_string(d.monat) + "." + std::to_string(d.jahr),
                  std::string(f.datum).substr(0, std::string(f.datum).find(' ')));
        EXPECT_EQ(m_.Speicher_JD(), slot(1).JD);
        EXPECT_FALSE(m_.Sperre());
    }
}

TEST_F(ZeitspeichermodellTest, GetipptesGiltErstBeimFestlegen) {
    slot(2) = {jd_von(2004, 2, 29, 12, 0, 0), "Schalttag", 'G'};
    m_.laden(2);
    const double vorher = slot(2).JD;
    protokoll_.rufe.clear();
    // These texts are only typed, so the slot, the committed text and the observer all stay
    // unchanged.
    for (const char* zwischen : {"2", "20", "200", "2008"}) m_.tippen(F::Jahr, zwischen);
    EXPECT_EQ(slot(2).JD, vorher);
    EXPECT_EQ(m_.festgelegt(F::Jahr), "2004");
    EXPECT_TRUE(protokoll_.rufe.empty());
    m_.festlegen(F::Jahr);
    // 29 Feb 2004 moved to 2008 stays 29 Feb, because 2008 is a leap year.
    EXPECT_EQ(datum(), "29.2.2008 12:0:0");
    EXPECT_EQ(protokoll_.rufe, std::vector<std::string>{"geaendert"});

    // Closing commits every field.
    m_.tippen(F::Stunde, "7");
    m_.schliessen();
    EXPECT_EQ(datum(), "29.2.2008 7:0:0");
    // Committing the text the field already holds is no change.
    protokoll_.rufe.clear();
    eingeben(F::Jahr, "2008");
    // Committing the year text already committed sends no notification.
    EXPECT_TRUE(protokoll_.rufe.empty());
}

TEST_F(ZeitspeichermodellTest, SchritteTragenUndHaltenDieGrenzen) {
    slot(1) = {jd_von(2005, 12, 31, 23, 30, 0), "x", 'G'};
    m_.laden(1);
    // An hour step from 23:30 on 31 Dec crosses into the next year.
    m_.schritt(F::Stunde, true);
    EXPECT_EQ(datum(), "1.1.2006 0:30:0");
    m_.schritt(F::Stunde, false);
    EXPECT_EQ(datum(), "31.12.2005 23:30:0");
    // A step takes what is typed first and steps from there.
    m_.tippen(F::Jahr, "2008");
    m_.schritt(F::Jahr, true);
    // The typed 2008 is committed first and then stepped to 2009.
    EXPECT_EQ(datum(), "31.12.2009 23:30:0");

    // The last instant stays the last, and at the year's maximum nothing moves.
    slot(1) = {jd_von(32766, 12, 31, 23, 59, 59), "x", 'G'};
    m_.laden(1);
    m_.schritt(F::Sekunde, true);
    // At the last instant, a second step forward stays there.
    EXPECT_EQ(slot(1).JD, JD_GROESSTER);
    EXPECT_EQ(datum(), "31.12.32766 23:59:59");
    protokoll_.rufe.clear();
    m_.schritt(F::Jahr, true);
    // A year step at year 32766 changes nothing, so no observer call follows.
    EXPECT_TRUE(protokoll_.rufe.empty());
    // ... and the first instant stays the first.
    slot(1) = {JD_KLEINSTER, "x", 'G'};
    m_.laden(1);
    EXPECT_EQ(datum(), "1.1.-32767 0:0:0");
    m_.schritt(F::Sekunde, false);
    EXPECT_EQ(slot(1).JD, JD_KLEINSTER);
    // The static limits lie one outside the valid values: day 0 below day 1, and minute 60 above
    // 59.
    EXPECT_EQ(Zeitspeichermodell::kleinster(F::Tag), 0);
    EXPECT_EQ(Zeitspeichermodell::groesster(F::Minute), 60);
}

TEST_F(ZeitspeichermodellTest, JulianischerTagEingeben) {
    slot(4) = {jd_von(2005, 4, 15, 10, 20, 30), "x", 'G'};
    m_.laden(4);
    m_.JD_tippen("2451545");
    m_.Julianisches_Datum_eingeben();
    EXPECT_EQ(datum(), "1.1.2000 12:0:0");
    EXPECT_EQ(m_.JD_Text(), "2451545,000000");
    // The stored day comes out at 2451545.00000007, slightly above the typed value, while the
    // fields show noon on 1 Jan 2000.
    EXPECT_DOUBLE_EQ(slot(4).JD, 2451545.00000007);
    // Not a number, "nan" included: the stored instant comes back, and so
    // does its text.
    for (const char* text : {"heute", "nan", "-inf", "2451545.5"}) {
        m_.JD_tippen(text);
        m_.Julianisches_Datum_eingeben();
        EXPECT_DOUBLE_EQ(slot(4).JD, 2451545.00000014) << text;
        EXPECT_EQ(m_.JD_Text(), "2451545,000000") << text;
        slot(4).JD = 2451545.00000007;
    }
}

TEST_F(ZeitspeichermodellTest, KalendertypZeigtDenZeitpunktAnders) {
    slot(1) = {jd_von(2005, 6, 15, 12, 0, 0), "x", 'G'};
    m_.laden(1);
    const double jd = slot(1).JD;
    // Kind 0 is Julian. The Julian day stays the same and only the display changes: 15 June 2005
    // Gregorian is 2 June Julian, 13 days earlier.
    m_.Kalendertyp_Click(0);
    EXPECT_EQ(slot(1).JD, jd);
    EXPECT_EQ(datum(), "2.6.2005 12:0:0");
    EXPECT_EQ(m_.gregorianisch(), false);
    EXPECT_EQ(slot(1).Kalender, 'J');
    EXPECT_EQ(kalenderart_, 'J');
    // Choosing the kind already chosen is no change.
    protokoll_.rufe.clear();
    m_.Kalendertyp_Click(0);
    EXPECT_TRUE(protokoll_.rufe.empty());

    // "Automatisch" on 15 October 1582: Gregorian; a day back is 4 October, Julian.
    slot(2) = {JD_KALENDERREFORM, "Reform", 'A'};
    m_.laden(2);
    // A slot of kind 'A' shows as kind 2.
    EXPECT_EQ(m_.Kalendertyp(), 2);
    EXPECT_EQ(datum(), "15.10.1582 0:0:0");
    EXPECT_EQ(m_.gregorianisch(), true);
    EXPECT_EQ(m_.Wochentag(), "Freitag");
    // One day back from the reform day gives 4 October in the Julian calendar, and the weekday
    // runs on from Friday to Thursday.
    m_.schritt(F::Tag, false);
    EXPECT_EQ(datum(), "4.10.1582 0:0:0");
    EXPECT_EQ(m_.gregorianisch(), false);
    EXPECT_EQ(m_.Wochentag(), "Donnerstag");

    // 1900 is a leap year only in the Julian calendar.
    slot(3) = {jd_von(1900, 6, 1, 0, 0, 0), "x", 'G'};
    m_.laden(3);
    EXPECT_EQ(m_.Jahresbezeichnung(), Jahresart::Gemeinjahr);
    m_.Kalendertyp_Click(0);
    EXPECT_EQ(m_.Jahresbezeichnung(), Jahresart::Schaltjahr);

    // A slot that was never set has no kind.
    slot(4) = {0, "", 0};
    m_.laden(4);
    // Kind -1, and loading writes no kind into the slot.
    EXPECT_EQ(m_.Kalendertyp(), -1);
    EXPECT_EQ(slot(4).Kalender, 0);
}

TEST_F(ZeitspeichermodellTest, MondfelderBenennenNurDenMonat) {
    slot(1) = {2451545.1234567, "x", 'G'};
    m_.laden(1);
    protokoll_.rufe.clear();
    const struct {
        F f;
        const char* getippt;
        const char* steht;
        const char* name;
    } faelle[] = {
        {F::Mondmonat, "13", "13", "Addaru arku"}, {F::Mondmonat, "14", "14", ""},
        {F::Mondmonat, "0", "0", ""},              {F::Mondmonat, "1", "1", "Nisannu"},
        {F::Mondmonat, "99", "14", ""},            {F::Mondmonat, "x", "1", "Nisannu"},
        {F::Mondtag, "40", "31", "Nisannu"},       {F::Mondjahr, "abc", "-32766", "Nisannu"},
    };
    for (const auto& f : faelle) {
        eingeben(f.f, f.getippt);
        EXPECT_EQ(m_.text(f.f), f.steht) << f.getippt;
        EXPECT_EQ(m_.Mondmonatsname(), f.name) << f.getippt;
    }
    eingeben(F::Mondmonat, "12");
    // A step from month 12 reaches 13, yet neither the slot nor the observer log changes.
    m_.schritt(F::Mondmonat, true);
    EXPECT_EQ(m_.Mondmonatsname(), "Addaru arku");
    EXPECT_EQ(slot(1).JD, 2451545.1234567);
    EXPECT_TRUE(protokoll_.rufe.empty());
}

TEST_F(ZeitspeichermodellTest, JetztUndZurueck) {
    slot(5) = {jd_von(2005, 1, 1, 0, 0, 0), "alt", 'G'};
    m_.laden(5);
    protokoll_.rufe.clear();
    const double jetzt = jd_von(2024, 5, 10, 14, 15, 16);
    // The second argument true stores the instant with kind 'J', so 10 May 2024 Gregorian shows as
    // 27 April Julian, 13 days earlier.
    m_.jetzt_Click(jetzt, true);
    EXPECT_EQ(slot(5), (Zeitpunktdaten{jetzt, "jetzt", 'J'}));
    EXPECT_EQ(m_.Name(), "jetzt");
    EXPECT_EQ(m_.Kalendertyp(), 0);
    EXPECT_EQ(datum(), "27.4.2024 14:15:16");
    // The observer hears of the name and the change, with no gewaehlt call.
    EXPECT_EQ(protokoll_.rufe, (std::vector<std::string>{"benannt(jetzt)", "geaendert"}));

    // zurueck restores the whole record (Julian day, name and kind), and the shared kind follows
    // it.
    m_.zurueck({2451545.5, "Abend", 'J'});
    EXPECT_EQ(slot(5), (Zeitpunktdaten{2451545.5, "Abend", 'J'}));
    EXPECT_EQ(m_.Name(), "Abend");
    EXPECT_EQ(kalenderart_, 'J');
    // 2451545.5 is the midnight that starts 2 Jan 2000 Gregorian, shown in Julian as 20 Dec 1999.
    EXPECT_EQ(datum(), "20.12.1999 0:0:0");
    m_.zurueck({jd_von(2000, 3, 1, 6, 0, 0), "Abend", 'G'});
    // A 'G' record shows as kind 1.
    EXPECT_EQ(m_.Kalendertyp(), 1);
    EXPECT_EQ(datum(), "1.3.2000 6:0:0");

    // Under an English interface the present instant is named in English.
    gebiet_ = Oberflaechengebiet(gebiet_, true);
    m_.jetzt_Click(jetzt, false);
    EXPECT_EQ(slot(5), (Zeitpunktdaten{jetzt, "now", 'G'}));
}

} // namespace
} // namespace kel
