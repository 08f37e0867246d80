#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "app/Anwendung.h"
#include "app/Takt.h"
#include "calendar/Kalender.h"
#include "files/Meldungen.h"
#include "files/Textdatei.h"
#include "files/Zeitzonendatei.h"
#include "places/Zonenwahl.h"
#include "fenster/Orte.h"
#include "text/Windows1252.h"
#include "fenster/Bildschirm.h"

namespace kel {

void PrintTo(const Ortsdaten& o, std::ostream* aus) {
    *aus << '{' << o.Name << " | " << o.Breite << " | " << o.Laenge << " | " << o.Zone << '}';
}

namespace {

constexpr int BERLIN = 209; // Europe/Berlin in data/Kelvara.dat

double JD(int jahr, int monat, int tag, int stunde, int minute, int sekunde) {
    return JD_aus_Datum(jahr, monat, tag, (stunde * 3600.0 + minute * 60 + sekunde) / 86400, true);
}

// The main window as the dialog sees it: each update is one real clock tick
// on the shared state, and a changed offset at the minute's re-evaluation is
// reported back to the dialog as the clock does it.
class Uhr : public Hauptfenster {
public:
    explicit Uhr(Anwendung& a) : a_(a) {}
    void update() override {
        ++ticks;
        Taktumgebung u{a_.zeilen, a_.beschriftungen, felder};
        Timer1_Timer(a_.zustand, jetzt, u);
        if (u.zone_geaendert && a_.fenster.orte) a_.fenster.orte->Zeitzone_geaendert(a_.zustand.Ortsnummer);
    }
    void Zeitspeicher_setzen() override {}
    void Ansicht_einstellen() override {}
    void Option1_waehlen(int) override {}
    void Speichername_setzen(const std::string&) override {}
    void Vordergrund_loesen() override {}
    void Vordergrund_einstellen() override {}

    double jetzt = JD(2005, 1, 15, 12, 0, 30); // winter, not on a full minute
    int ticks = 0;
    Feldtexte felder;

private:
    Anwendung& a_;
};

// Keys with any text, as a keyboard delivers them (QTest knows only ASCII).
void tippen(QWidget* w, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &druck);
        QKeyEvent los(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &los);
    }
}

class Hilfeaufruf : public Hilfefenster {
public:
    void zeigen(int thema) override { themen.push_back(thema); }
    std::vector<int> themen;
};

// The state of a start with the zone file of the project, a German locale,
// and the dialog created and reset as the start-up does it: its first reset
// loads it (and loading resets), the second is the start-up's own.
class OrteTest : public ::testing::Test {
protected:
    void SetUp() override {
        Grundzustand(z(), Gebietsschema::deutsch(), ".");
        Meldungssammler m;
        Zeitzonen_lesen(KELVARA_DATA_DIR, z().Zeitzonen, m, z().gebiet);
        ASSERT_TRUE(m.liste.empty());
        ASSERT_EQ(z().Zone(BERLIN).Zonenkennung, "Europe/Berlin");
    }

    void starten() {
        kel::Ansicht_einstellen(z());
        Uhr_stellen(z(), a_.zeilen, uhr_.jetzt);
        a_.fenster.haupt = &uhr_;
        a_.fenster.hilfe = &hilfe_;
        d_ = std::make_unique<Orte>(a_);
        a_.fenster.orte = d_.get();
        d_->Ruecksetzen_Click();
        d_->Ruecksetzen_Click();
    }
    // "&Ort": reset, then show.
    void oeffnen() {
        d_->Ruecksetzen_Click();
        d_->show();
    }
    bool geaendert() const {
        return d_->Knopf_Uebernehmen()->isEnabled() && d_->Knopf_Ruecksetzen()->isEnabled() &&
               !d_->Knopf_ok()->isEnabled();
    }
    bool sauber() const {
        return !d_->Knopf_Uebernehmen()->isEnabled() && !d_->Knopf_Ruecksetzen()->isEnabled() &&
               d_->Knopf_ok()->isEnabled();
    }
    static std::string s(const QString& t) { return t.toStdString(); }
    // A hidden caption source replaced as the caption file does it.
    void findChild_setText(const char* name, const char* text) {
        auto* l = d_->findChild<QLabel*>(QString::fromUtf8(name));
        ASSERT_NE(l, nullptr) << name;
        l->setText(QString::fromUtf8(text));
    }

    Anwendungszustand& z() { return a_.zustand; }
    const Anwendungszustand& z() const { return a_.zustand; }

    Anwendung a_;
    Uhr uhr_{a_};
    Hilfeaufruf hilfe_;
    std::unique_ptr<Orte> d_;
};

TEST_F(OrteTest, StartUndOeffnenWechselnDieWinkeldarstellung) {
    starten();
    EXPECT_EQ(d_->windowTitle(), "Orte eingeben und auswählen");
    EXPECT_EQ(d_->Zeitzonenanzahl()->text(), QString::number(z().Zeitzonen.size()));
    EXPECT_TRUE(sauber());
    // Loading and the start-up's reset: two flips, back to sexagesimal.
    EXPECT_FALSE(d_->dezimal_anzeigen());
    EXPECT_EQ(d_->Ortsname(1)->text(), "Greenwich");
    EXPECT_EQ(d_->Ortslaenge(1)->text(), "0°00'00''00'''");
    EXPECT_EQ(d_->Ortsbreite(1)->text(), "51°28'40''00'''");
    EXPECT_TRUE(d_->Option1(1)->isChecked());
    // The zone numbers start at 0, so the first reset evaluates every row,
    // empty ones included.
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(d_->Pointer(i)->value(), 1) << i;
        EXPECT_EQ(d_->Pointer(i)->maximum(), static_cast<int>(z().Zeitzonen.size()));
        EXPECT_EQ(d_->Zeitzonenname(i)->text(), "UTC") << i;
        EXPECT_EQ(d_->Zeitoffset(i)->text(), "0") << i;
        EXPECT_EQ(d_->Sommerdatum(i)->text(), "") << i;
    }
    EXPECT_EQ(z().Ort(1).Breite, "51,4777777777778");
    EXPECT_GT(uhr_.ticks, 0);

    oeffnen();
    EXPECT_TRUE(d_->dezimal_anzeigen());
    EXPECT_EQ(d_->Ortsbreite(1)->text(), "51,477778°");
    EXPECT_TRUE(sauber());
    oeffnen();
    EXPECT_EQ(d_->Ortsbreite(1)->text(), "51°28'40''00'''");
    // The exact stored value survives the round trips through both notations.
    EXPECT_EQ(z().Ort(1).Breite, "51,4777777777778");
}

TEST_F(OrteTest, KnoepfeSpaltenUndNamenFuerDieBeschriftungsdatei) {
    starten();
    oeffnen();
    const char* namen[] = {"Command1", "Hilfe", "Übernehmen", "Rücksetzen", "ok"};
    const char* texte[] = {"Winkeldarstellung", "Hilfe", "Übernehmen", "Rücksetzen", "ok"};
    int links = -1;
    for (int k = 0; k < 5; ++k) {
        auto* b = d_->findChild<QPushButton*>(QString::fromUtf8(namen[k]));
        ASSERT_NE(b, nullptr) << namen[k];
        EXPECT_EQ(b->text(), QString::fromUtf8(texte[k]));
        // Return presses the focused button; the clean dialog's default is "ok".
        EXPECT_TRUE(b->autoDefault()) << namen[k];
        EXPECT_EQ(b->isDefault(), std::string(namen[k]) == "ok") << namen[k];
        EXPECT_GT(b->x(), links) << namen[k];
        links = b->x();
    }
    // Row 3, left to right in the column order.
    const char* spalten[] = {"Option1(3)", "Ortsname(3)", "Ortslänge(3)", "Ortsbreite(3)", "Zeitzonenname(3)",
                             "Pointer(3)", "Zeitoffset(3)", "Sommerdatum(3)", "Winterdatum(3)"};
    links = -1;
    for (const char* name : spalten) {
        auto* w = d_->findChild<QWidget*>(QString::fromUtf8(name));
        ASSERT_NE(w, nullptr) << name;
        EXPECT_GT(w->mapTo(d_.get(), QPoint(0, 0)).x(), links) << name;
        links = w->mapTo(d_.get(), QPoint(0, 0)).x();
    }
    EXPECT_EQ(d_->findChild<QLabel*>("Label(0)")->text(), "Aus- wahl");
    EXPECT_EQ(d_->findChild<QLabel*>("Label(7)")->text(), "Umschaltzeitpunkt auf");
}

// That zone 0 becomes zone 1 is the table's; here the number box reaches the
// row, the row's zone status reaches its fields, and the box shows the number
// the table made of a 0.
TEST_F(OrteTest, ZonennummerImDrehfeldFuelltDieZeile) {
    starten();
    d_->Pointer(4)->setValue(BERLIN);
    EXPECT_EQ(d_->Zeitzonenname(4)->text(), "MEZ");
    EXPECT_EQ(d_->Zeitoffset(4)->text(), "1");
    EXPECT_EQ(d_->Sommerdatum(4)->text(), "So 27.03.2005 02:00");
    EXPECT_EQ(d_->Winterdatum(4)->text(), "So 30.10.2005 03:00");
    EXPECT_TRUE(geaendert());
    d_->Pointer(4)->setValue(0);
    EXPECT_EQ(d_->Pointer(4)->value(), 1);
    EXPECT_EQ(d_->Zeitzonenname(4)->text(), "UTC");
    EXPECT_EQ(d_->Zeitoffset(4)->text(), "0");
    EXPECT_EQ(d_->Winterdatum(4)->text(), "");
}

// Where the choice goes is the table's; here the emptied name reaches it,
// and the new choice, the cleared row and the clean buttons reach the widgets
// and the clock.
TEST_F(OrteTest, GeleerterGewaehlterOrtWechseltKnopfUndUhr) {
    z().Ort(1) = {};
    z().Ort(2) = {.Name = "Bern", .Breite = "46,95", .Laenge = "-7,44", .Zone = "1"};
    z().Ort(3) = {.Name = "Wien", .Breite = "48,2", .Laenge = "-16,37", .Zone = std::to_string(BERLIN)};
    z().Ortsnummer = 3;
    starten();
    oeffnen();
    EXPECT_EQ(d_->Pointer(3)->value(), BERLIN);
    d_->Ortsname(3)->clear();
    d_->Uebernehmen_Click();
    EXPECT_EQ(z().Ortsnummer, 2);
    EXPECT_EQ(d_->Ortswahl(), 2);
    EXPECT_TRUE(d_->Option1(2)->isChecked());
    EXPECT_EQ(d_->Pointer(3)->value(), 1);
    EXPECT_EQ(d_->Ortslaenge(3)->text(), "");
    EXPECT_TRUE(sauber());
    // The clock followed at once.
    EXPECT_EQ(uhr_.felder.Ortsbezeichnung, "Bern");
}

// How angle texts are read and written is the table's; here a typed
// longitude reaches it, and the rewritten text comes back into the field
// without counting as a new edit.
TEST_F(OrteTest, GetippteLaengeKommtUmgeschriebenZurueck) {
    starten();
    ASSERT_FALSE(d_->dezimal_anzeigen());
    d_->Ortslaenge(1)->selectAll();
    tippen(d_->Ortslaenge(1), QString::fromUtf8("-0°30'"));
    d_->Knopf_Uebernehmen()->click();
    EXPECT_EQ(z().Ort(1).Laenge, "-0,5");
    EXPECT_EQ(s(d_->Ortslaenge(1)->text()), "-0°30'00''00'''");
    EXPECT_TRUE(sauber());
}

TEST_F(OrteTest, AenderungenSperrenOkBisUebernehmenOderRuecksetzen) {
    starten();
    oeffnen();
    d_->Option1(2)->click();
    EXPECT_EQ(d_->Ortswahl(), 2);
    EXPECT_TRUE(geaendert());
    d_->Knopf_Ruecksetzen()->click();
    EXPECT_TRUE(sauber());
    EXPECT_TRUE(d_->Option1(1)->isChecked());

    d_->Ortsname(2)->setText("Bern");
    EXPECT_TRUE(geaendert());
    EXPECT_EQ(z().Ort(2).Name, ""); // nothing applied yet
    d_->Ortslaenge(2)->setText("-7,44");
    d_->Option1(2)->click();
    d_->Knopf_Uebernehmen()->click();
    EXPECT_TRUE(sauber());
    EXPECT_EQ(z().Ortsnummer, 2);
    EXPECT_EQ(z().Ort(2).Laenge, "-7,44");
    EXPECT_EQ(uhr_.felder.Ortsbezeichnung, "Bern");

    // "Winkeldarstellung" applies pending edits as well, and flips the notation.
    const bool vorher = d_->dezimal_anzeigen();
    d_->Ortsname(2)->setText("Bern BE");
    d_->Knopf_Winkeldarstellung()->click();
    EXPECT_EQ(z().Ort(2).Name, "Bern BE");
    EXPECT_NE(d_->dezimal_anzeigen(), vorher);
    EXPECT_TRUE(sauber());

    d_->Knopf_ok()->click();
    EXPECT_FALSE(d_->isVisible());
}

TEST_F(OrteTest, ZonenwechselDerGewaehltenZeileErreichtDieUhrBeimNaechstenTakt) {
    starten();
    uhr_.update();
    EXPECT_EQ(z().Zonenoffset, 0);
    d_->Pointer(1)->setValue(BERLIN); // not applied
    EXPECT_EQ(z().Ort(1).Zone, "1");
    uhr_.update();
    EXPECT_DOUBLE_EQ(z().Zonenoffset, 1.0 / 24);

    // At a full minute in summer the clock re-evaluates the row; the dialog
    // shows the new offset and counts it as a change.
    d_->Uebernehmen_Click();
    ASSERT_TRUE(sauber());
    uhr_.jetzt = JD(2005, 6, 15, 12, 0, 0);
    uhr_.update();
    EXPECT_DOUBLE_EQ(z().Zonenoffset, 2.0 / 24);
    EXPECT_EQ(d_->Zeitoffset(1)->text(), "2");
    EXPECT_EQ(d_->Zeitzonenname(1)->text(), "MESZ");
    EXPECT_TRUE(geaendert());
}

TEST_F(OrteTest, SchliessenUndEscVerwerfenUnuebernommenes) {
    starten();
    for (int weg = 0; weg < 2; ++weg) {
        oeffnen();
        ASSERT_TRUE(d_->isVisible());
        d_->Ortsname(1)->setText("Irgendwo");
        d_->Pointer(1)->setValue(BERLIN);
        d_->Option1(3)->click();
        ASSERT_TRUE(geaendert());
        if (weg == 0) d_->close();
        else QTest::keyClick(d_.get(), Qt::Key_Escape);
        EXPECT_FALSE(d_->isVisible()) << weg;
        EXPECT_EQ(d_->Ortsname(1)->text(), "Greenwich") << weg;
        EXPECT_EQ(d_->Pointer(1)->value(), 1) << weg;
        EXPECT_EQ(d_->Zeitzonenname(1)->text(), "UTC") << weg;
        EXPECT_TRUE(d_->Option1(1)->isChecked()) << weg;
        EXPECT_EQ(d_->Ortswahl(), 1) << weg;
        EXPECT_TRUE(sauber()) << weg;
        EXPECT_EQ(z().Ort(1).Name, "Greenwich");
        // The clock is back on the applied zone as well.
        uhr_.update();
        EXPECT_EQ(z().Zonenoffset, 0);
    }
}

TEST_F(OrteTest, ModalBisOk) {
    starten();
    d_->Ruecksetzen_Click();
    QTimer::singleShot(0, d_.get(), [this] {
        EXPECT_TRUE(d_->isVisible());
        EXPECT_TRUE(d_->isModal());
        d_->Knopf_ok()->click();
    });
    d_->modal_zeigen();
    EXPECT_FALSE(d_->isVisible());
}

// The first opening is as large as every later one: the room the screen has
// is measured with the dialog's fonts and style in force from the start.
// Where the table is wider than the screen (2000 x 1200 at 200 %, see the
// CTest entry Fenster.Ortsdialog2000x1200), both openings fill the width.
TEST_F(OrteTest, ErstesOeffnenSoGrossWieJedesWeitere) {
    starten();
    std::vector<QSize> groessen;
    for (int mal = 0; mal < 3; ++mal) {
        d_->Ruecksetzen_Click();
        QTimer::singleShot(0, d_.get(), [this, &groessen] {
            groessen.push_back(d_->size());
            d_->Knopf_ok()->click();
        });
        d_->modal_zeigen();
    }
    ASSERT_EQ(groessen.size(), 3u);
    EXPECT_EQ(groessen[0], groessen[1]);
    EXPECT_EQ(groessen[1], groessen[2]);
    const QSize platz = Platz_auf_dem_Bildschirm(*d_);
    EXPECT_LE(groessen[0].width(), platz.width());
    if (auto* rollbereich = d_->findChild<QScrollArea*>("Rollbereich")) {
        // Scrolling only where the table does not fit: then the width is the screen's.
        EXPECT_GT(rollbereich->widget()->width(), rollbereich->viewport()->width());
        EXPECT_GE(groessen[0].width(), platz.width() - 4) << platz.width();
    }
}

// Return in a field presses the button that finishes the edit: with edits
// pending "Übernehmen" (the dialog stays), in a clean dialog "ok" (it
// closes). A focused button takes Return itself; the notation button is
// never pressed by a Return meant for a field.
TEST_F(OrteTest, ReturnUebernimmtUndSchliesst) {
    starten();
    oeffnen();
    QApplication::setActiveWindow(d_.get());
    d_->Ortsname(2)->setFocus();
    const bool dezimal = d_->dezimal_anzeigen();
    QTest::keyClicks(d_->Ortsname(2), "Rom");
    QTest::keyClick(d_->Ortsname(2), Qt::Key_Return);
    EXPECT_EQ(z().Ort(2).Name, "Rom");
    EXPECT_TRUE(d_->isVisible());
    EXPECT_TRUE(sauber());
    EXPECT_EQ(d_->dezimal_anzeigen(), dezimal);
    d_->Ortsbreite(2)->setFocus();
    QTest::keyClick(d_->Ortsbreite(2), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(d_->isVisible());
    EXPECT_EQ(d_->dezimal_anzeigen(), dezimal);
    // A focused button: Return presses it, not the dialog's default.
    oeffnen();
    QApplication::setActiveWindow(d_.get());
    d_->Knopf_Hilfe()->setFocus();
    QTest::keyClick(d_->Knopf_Hilfe(), Qt::Key_Return);
    EXPECT_EQ(hilfe_.themen, std::vector<int>{2});
    EXPECT_TRUE(d_->isVisible());
    d_->hide();
}

TEST_F(OrteTest, NamenNehmenNurSpeicherbareZeichen) {
    starten();
    oeffnen();
    QLineEdit* name = d_->Ortsname(2);
    EXPECT_FALSE(d_->Hinweis()->isVisibleTo(d_.get()));
    QTest::keyClicks(name, "Ba;d");
    EXPECT_EQ(name->text(), "Bad");
    EXPECT_TRUE(d_->Hinweis()->isVisibleTo(d_.get()));
    d_->Uebernehmen_Click();
    EXPECT_FALSE(d_->Hinweis()->isVisibleTo(d_.get()));

    name->clear();
    QGuiApplication::clipboard()->setText(QString::fromUtf8("Zü\r\nrich;\tΩ€😀 Süd"));
    name->paste();
    EXPECT_EQ(s(name->text()), "Zürich€ Süd");
    EXPECT_TRUE(d_->Hinweis()->isVisibleTo(d_.get()));
    d_->Uebernehmen_Click();
    EXPECT_EQ(z().Ort(2).Name, "Zürich€ Süd");
    EXPECT_EQ(Windows1252_nach_UTF8(UTF8_nach_Windows1252(z().Ort(2).Name)), z().Ort(2).Name);
}

// A coordinate that is not one number is refused where it is typed: the
// hint names the row and the reason, the place keeps its value, and
// correcting the text applies it.
TEST_F(OrteTest, KoordinateWirdMitGrundAbgewiesen) {
    starten();
    oeffnen();
    EXPECT_FALSE(d_->Koordinatenhinweis()->isVisibleTo(d_.get()));
    const Ortsdaten vorher = z().Ort(1);
    d_->Ortsbreite(1)->setText("1,2,3");
    EXPECT_TRUE(d_->Koordinatenhinweis()->isVisibleTo(d_.get()));
    EXPECT_TRUE(d_->Koordinatenhinweis()->text().contains(QString::fromUtf8("Ort 1, Breite")))
        << s(d_->Koordinatenhinweis()->text());
    d_->Uebernehmen_Click();
    EXPECT_EQ(z().Ort(1), vorher);
    EXPECT_EQ(d_->Ortsbreite(1)->text(), "1,2,3");
    EXPECT_TRUE(d_->Knopf_Uebernehmen()->isEnabled());
    EXPECT_FALSE(d_->Knopf_ok()->isEnabled());
    d_->Ortsbreite(1)->setText(QString::fromUtf8("\u221233,9"));
    EXPECT_FALSE(d_->Koordinatenhinweis()->isVisibleTo(d_.get()));
    d_->Uebernehmen_Click();
    EXPECT_DOUBLE_EQ(Gebietszahl_Wert(z().Ort(1).Breite, z().gebiet), -33.9);
    EXPECT_TRUE(d_->Knopf_ok()->isEnabled());
}

TEST_F(OrteTest, HilfeThemaZwei) {
    starten();
    d_->Knopf_Hilfe()->click();
    EXPECT_EQ(hilfe_.themen, std::vector<int>{2});
    a_.fenster.hilfe = nullptr;
    d_->Knopf_Hilfe()->click(); // no help viewer: nothing happens
}

// A new user enters a place with its zone, applies, chooses it and closes.
TEST_F(OrteTest, BadToelzInMitteleuropa) {
    starten();
    oeffnen();
    tippen(d_->Ortsname(2), "Bad Tölz");
    tippen(d_->Ortslaenge(2), "-11°33'");
    tippen(d_->Ortsbreite(2), "47°46'");
    QSpinBox* zone = d_->Pointer(2);
    QTest::keyClick(zone, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(zone, QByteArray::number(BERLIN).constData());
    EXPECT_EQ(zone->value(), BERLIN);
    EXPECT_FALSE(d_->Knopf_ok()->isEnabled());
    QTest::mouseClick(d_->Knopf_Uebernehmen(), Qt::LeftButton);
    QTest::mouseClick(d_->Option1(2), Qt::LeftButton);
    EXPECT_FALSE(d_->Knopf_ok()->isEnabled());
    QTest::mouseClick(d_->Knopf_Uebernehmen(), Qt::LeftButton);
    QTest::mouseClick(d_->Knopf_ok(), Qt::LeftButton);
    EXPECT_FALSE(d_->isVisible());
    EXPECT_EQ(z().Ortsnummer, 2);
    // The second apply read the coordinates back from their decimal text.
    EXPECT_EQ(z().Ort(2),
              (Ortsdaten{.Name = "Bad Tölz", .Breite = "47,766667", .Laenge = "-11,55", .Zone = std::to_string(BERLIN)}));
    EXPECT_EQ(d_->Zeitzonenname(2)->text(), "MEZ");
    EXPECT_EQ(uhr_.felder.Ortsbezeichnung, "Bad Tölz");
    EXPECT_DOUBLE_EQ(z().Zonenoffset, 1.0 / 24);
    // Local time is an hour ahead of universal time in January.
    EXPECT_NE(uhr_.felder.Ortszeit, uhr_.felder.UTC);
    EXPECT_NE(uhr_.felder.Ortszeit.find("13:00:30"), std::string::npos) << uhr_.felder.Ortszeit;
}

// Every caption and text fits its control. With KELVARA_BILDER set to a
// folder the dialog is also written there as a picture, for a look at other
// scale factors (QT_SCALE_FACTOR, QT_FONT_DPI).
// Sydney's longitude as maps give it, east positive, in a row with the
// Sydney zone: the row names the likely cause, in the caption language, and
// applying still takes the row; the west-positive value clears the hint.
TEST_F(OrteTest, LaengeFernDerZoneZeigtEinenHinweis) {
    const long sydney = Zone_nach_Kennung(z().Zeitzonen, "Australia/Sydney");
    ASSERT_GT(sydney, 1);
    z().Ort(2) = {.Name = "Sydney", .Breite = "-33,87", .Laenge = "-151,2", .Zone = std::to_string(sydney)};
    starten();
    oeffnen();
    QLabel* zweifel = d_->Laengenzweifel(2);
    EXPECT_FALSE(zweifel->isVisible());
    d_->Ortslaenge(2)->selectAll();
    tippen(d_->Ortslaenge(2), "151,2");
    EXPECT_TRUE(zweifel->isVisible());
    EXPECT_EQ(s(zweifel->text()), "westlich positiv?");
    d_->Knopf_Uebernehmen()->click();
    EXPECT_EQ(z().Ort(2).Laenge, "151,2");
    EXPECT_TRUE(zweifel->isVisible());
    // The caption file's word, as the rows' side words.
    findChild_setText("Laengenzweifel_westlich positiv?", "west positive?");
    d_->Ortslaenge(2)->selectAll();
    tippen(d_->Ortslaenge(2), "151,3");
    EXPECT_EQ(s(zweifel->text()), "west positive?");
    d_->Ortslaenge(2)->selectAll();
    tippen(d_->Ortslaenge(2), "-151,2");
    EXPECT_FALSE(zweifel->isVisible());
    EXPECT_TRUE(d_->Laengenzweifel(1)->isHidden()); // Greenwich
}

TEST_F(OrteTest, NichtsWirdAbgeschnitten) {
    z().Ort(2) = {.Name = "Bad Tölz",
                  .Breite = "47,7666666666667",
                  .Laenge = "-11,55",
                  .Zone = std::to_string(BERLIN)};
    z().Ort(3) = {.Name = "Sehr weit im Südwesten", .Breite = "-45,9999", .Laenge = "179,9999", .Zone = "1"};
    starten();
    oeffnen();
    d_->Ortslaenge(3)->setText("-179°59'59''59'''");
    d_->Ortslaenge(2)->setText("50"); // 50° from Berlin's zone the other way round: the longitude hint
    ASSERT_TRUE(d_->Laengenzweifel(2)->isVisibleTo(d_.get()));
    d_->Hinweis()->show();
    d_->adjustSize();
    QApplication::processEvents();
    for (QLabel* l : d_->findChildren<QLabel*>()) {
        // A hidden label only holds a word or a name, and shows nothing.
        if (l->text().isEmpty() || l->wordWrap() || l->isHidden()) continue;
        const int noetig = l->fontMetrics().horizontalAdvance(l->text()) + 2 * l->frameWidth();
        EXPECT_GE(l->contentsRect().width() + 2 * l->frameWidth(), noetig) << s(l->objectName());
    }
    for (int i = 1; i <= 10; ++i)
        EXPECT_GE(d_->Pointer(i)->width(), d_->Pointer(i)->sizeHint().width()) << i;
    for (QLineEdit* e : d_->findChildren<QLineEdit*>()) {
        if (qobject_cast<QSpinBox*>(e->parentWidget())) continue;
        // The text plus the edit's own margins and frame.
        const int noetig = e->fontMetrics().horizontalAdvance(e->text()) + 12;
        EXPECT_GE(e->width(), noetig) << s(e->objectName()) << " " << s(e->text());
    }
    for (QWidget* w : d_->findChildren<QWidget*>()) {
        const auto* l = qobject_cast<QLabel*>(w);
        if (!w->isVisible() || (l && l->wordWrap())) continue;
        if (!w->parentWidget() || w->parentWidget() != d_.get()) continue;
        EXPECT_GE(w->width(), std::min(w->sizeHint().width(), w->minimumSizeHint().width())) << s(w->objectName());
        EXPECT_TRUE(d_->rect().contains(w->geometry())) << s(w->objectName());
    }
    const QByteArray ordner = qgetenv("KELVARA_BILDER");
    if (!ordner.isEmpty()) {
        const QString datei = QString::fromLocal8Bit(ordner) + "/orte_" +
                              QString::number(qRound(d_->devicePixelRatioF() * d_->logicalDpiX() * 100 / 96)) + ".png";
        EXPECT_TRUE(d_->grab().save(datei)) << s(datei);
    }
}

} // namespace
} // namespace kel
