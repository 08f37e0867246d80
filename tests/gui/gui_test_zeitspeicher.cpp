// The time-memory dialog driven as a user would: typed text, Return, arrow
// clicks, buttons. The main window and the help viewer are stand-ins that
// record what the dialog asks of them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/Lesbarkeit.h"
#include "fenster/Pfeiltasten.h"
#include "text/Namen.h"
#include "calendar/Kalender.h"
#include "files/Textdatei.h"
#include "fenster/Zeitspeicher.h"

namespace kel {
namespace {

class Hauptattrappe : public Hauptfenster {
public:
    explicit Hauptattrappe(Anwendungszustand& z) : z_(z) {}
    void update() override { rufe.push_back("update"); }
    void Zeitspeicher_setzen() override { rufe.push_back("Zeitspeicher_setzen"); }
    void Ansicht_einstellen() override { rufe.push_back("Ansicht_einstellen"); }
    void Option1_waehlen(int n) override {
        rufe.push_back("Option1(" + std::to_string(n) + ")");
        z_.Zeitspeichernummer = n;
    }
    void Speichername_setzen(const std::string& name) override {
        rufe.push_back("Speichername");
        speichername = name;
    }
    void Vordergrund_loesen() override {}
    void Vordergrund_einstellen() override {}

    std::vector<std::string> rufe;
    std::string speichername;

private:
    Anwendungszustand& z_;
};

class Hilfeattrappe : public Hilfefenster {
public:
    void zeigen(int thema) override { themen.push_back(thema); }
    std::vector<int> themen;
};

const QColor GRUEN(128, 255, 128);

double jd_von(int jahr, int monat, int tag, int h, int m, int s, bool greg = true) {
    return JD_aus_Datum(jahr, monat, tag, (h * 3600 + m * 60 + s) / 86400.0, greg);
}

class ZeitspeicherTest : public ::testing::Test {
protected:
    ZeitspeicherTest() : haupt_(a_.zustand) {
        a_.zustand.gebiet = Gebietsschema::deutsch();
        a_.zustand.Programmordner = ordner_.path().toStdString();
        a_.zustand.Kalenderdarstellung = ansicht::GREGORIANISCH;
        a_.fenster.haupt = &haupt_;
        a_.fenster.hilfe = &hilfe_;
        dlg_ = std::make_unique<Zeitspeicher>(a_, nullptr, [this] { return jetzt_; });
        dlg_->show();
    }

    Zeitpunktdaten& slot(int n) { return a_.zustand.Zeitpunkt(n); }
    QLineEdit* feld(int i) const { return dlg_->Daten(i); }

    // The six date and time fields as one text: "15.4.2005 10:20:30".
    QString datum() const {
        return QString("%1.%2.%3 %4:%5:%6")
            .arg(feld(0)->text(), feld(1)->text(), feld(2)->text(), feld(3)->text(), feld(4)->text(),
                 feld(5)->text());
    }

    // Replaces a field's text by typing; Return commits it.
    static void tippen(QLineEdit* f, const QString& text, bool eingabe = true) {
        f->selectAll();
        if (text.isEmpty()) {
            QTest::keyClick(f, Qt::Key_Delete);
        } else {
            QTest::keyClicks(f, text);
        }
        if (eingabe) QTest::keyClick(f, Qt::Key_Return);
    }

    void klick(int i, bool hoch) {
        QTest::mouseClick(hoch ? dlg_->UpDown1(i)->hoch() : dlg_->UpDown1(i)->runter(), Qt::LeftButton);
    }

    static bool gruen(QRadioButton* k) { return k->palette().color(k->backgroundRole()) == GRUEN; }

    QTemporaryDir ordner_;
    Anwendung a_;
    Hauptattrappe haupt_;
    Hilfeattrappe hilfe_;
    double jetzt_ = 2460000.25;
    std::unique_ptr<Zeitspeicher> dlg_;
};

TEST_F(ZeitspeicherTest, LaedtDenZeitpunktUndZeigtIhnImHauptfenster) {
    slot(3) = {2451545.0, "Mittag", 'G'};
    dlg_->laden(3);
    EXPECT_EQ(feld(9)->text(), "3");
    EXPECT_EQ(dlg_->Zeitspeichername()->text(), "Mittag");
    EXPECT_TRUE(dlg_->Kalendertyp(1)->isChecked());
    EXPECT_TRUE(gruen(dlg_->Kalendertyp(1)));
    EXPECT_FALSE(gruen(dlg_->Kalendertyp(0)));
    EXPECT_EQ(datum(), "1.1.2000 12:0:0");
    EXPECT_EQ(dlg_->Julianisches_Datum()->text(), "2451545,000000");
    EXPECT_EQ(dlg_->Pruefergebnis()->text(), "Samstag");
    EXPECT_EQ(dlg_->Bezeichnung(2)->text(), "Schaltjahr");
    EXPECT_EQ(a_.zustand.Kalenderart, 'G');
    EXPECT_EQ(a_.zustand.Zeitspeichernummer, 3);
    // The main window is switched to the slot and shows the instant after it.
    const auto& r = haupt_.rufe;
    const auto option = std::find(r.begin(), r.end(), "Option1(3)");
    ASSERT_NE(option, r.end());
    EXPECT_NE(std::find(option, r.end(), "Zeitspeicher_setzen"), r.end());
    EXPECT_EQ(r.back(), "update");
    EXPECT_FALSE(dlg_->Sperre());
    // Loading changes nothing of the slot.
    EXPECT_EQ(slot(3), (Zeitpunktdaten{2451545.0, "Mittag", 'G'}));
}

// The number field's rules are the model's; here a typed number and Return
// reach them, and the widgets and the main window show the outcome.
TEST_F(ZeitspeicherTest, GetippteNummerLaedtDenZeitpunkt) {
    slot(5) = {2451545.0, "Nr5", 'G'};
    slot(9) = {2451545.5, "Nr9", 'J'};
    dlg_->laden(5);
    tippen(feld(9), "12");
    EXPECT_EQ(feld(9)->text(), "9");
    EXPECT_EQ(dlg_->Zeitspeichername()->text(), "Nr9");
    EXPECT_TRUE(dlg_->Kalendertyp(0)->isChecked());
    EXPECT_EQ(datum(), "20.12.1999 0:0:0");
    EXPECT_EQ(a_.zustand.Zeitspeichernummer, 9);
}

// The carries and limits of the date fields are the model's; here an hour
// typed below the range moves the day shown in another field, and the slot
// and the main window follow.
TEST_F(ZeitspeicherTest, GetippteStundeTraegtInDenTag) {
    slot(1) = {jd_von(2005, 4, 15, 10, 20, 30), "x", 'G'};
    dlg_->laden(1);
    haupt_.rufe.clear();
    tippen(feld(3), "-1");
    EXPECT_EQ(datum(), "14.4.2005 23:20:30");
    EXPECT_EQ(dlg_->Pruefergebnis()->text(), "Donnerstag");
    EXPECT_EQ(Datum_aus_JD(slot(1).JD, true).tag, 14);
    EXPECT_EQ(haupt_.rufe, (std::vector<std::string>{"Zeitspeicher_setzen", "update"}));
}

TEST_F(ZeitspeicherTest, GetippteZahlenGeltenErstBeimAbschliessen) {
    slot(2) = {jd_von(2004, 2, 29, 12, 0, 0), "Schalttag", 'G'};
    dlg_->laden(2);
    const double vorher = slot(2).JD;
    haupt_.rufe.clear();

    // Typing passes through 2, 20 and 200: none of them is taken.
    tippen(feld(2), "2008", false);
    EXPECT_EQ(slot(2).JD, vorher);
    EXPECT_TRUE(haupt_.rufe.empty());
    QTest::keyClick(feld(2), Qt::Key_Return);
    EXPECT_EQ(datum(), "29.2.2008 12:0:0");

    // Leaving the field commits, and so does closing the dialog.
    tippen(feld(2), "-44", false);
    QFocusEvent weg(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(feld(2), &weg);
    EXPECT_EQ(datum(), "29.2.-44 12:0:0");
    tippen(feld(3), "7", false);
    dlg_->close();
    EXPECT_FALSE(dlg_->isVisible());
    EXPECT_EQ(Datum_aus_JD(slot(2).JD, true).jahr, -44);
    EXPECT_EQ(datum(), "29.2.-44 7:0:0");
}

// The limits of a step are the model's; here the arrows and the arrow keys
// reach it.
TEST_F(ZeitspeicherTest, PfeileSchreitenUeberTagesgrenzen) {
    slot(1) = {jd_von(2005, 12, 31, 23, 30, 0), "x", 'G'};
    dlg_->laden(1);
    klick(3, true);
    EXPECT_EQ(datum(), "1.1.2006 0:30:0");
    klick(3, false);
    EXPECT_EQ(datum(), "31.12.2005 23:30:0");
    // The arrow keys in a field step like the arrows.
    QTest::keyClick(feld(0), Qt::Key_Up);
    EXPECT_EQ(datum(), "1.1.2006 23:30:0");
    QTest::keyClick(feld(0), Qt::Key_Down);
    EXPECT_EQ(datum(), "31.12.2005 23:30:0");

    // An arrow takes what is typed first and steps from there.
    tippen(feld(2), "2008", false);
    klick(2, true);
    EXPECT_EQ(datum(), "31.12.2009 23:30:0");
    EXPECT_EQ(Datum_aus_JD(slot(1).JD, true).jahr, 2009);
}

TEST_F(ZeitspeicherTest, JulianischesDatumMitReturnOhneKnopf) {
    slot(4) = {jd_von(2005, 4, 15, 10, 20, 30), "x", 'G'};
    dlg_->laden(4);
    QSignalSpy hilfe(dlg_->Hilfe_Knopf(), &QPushButton::clicked);
    QSignalSpy zurueck(dlg_->zurueck_Knopf(), &QPushButton::clicked);
    QSignalSpy jetzt(dlg_->jetzt_Knopf(), &QPushButton::clicked);

    tippen(dlg_->Julianisches_Datum(), "2451545");
    EXPECT_EQ(datum(), "1.1.2000 12:0:0");
    EXPECT_EQ(dlg_->Bezeichnung(2)->text(), "Schaltjahr");
    EXPECT_EQ(dlg_->Pruefergebnis()->text(), "Samstag");
    EXPECT_EQ(dlg_->Julianisches_Datum()->text(), "2451545,000000");
    EXPECT_DOUBLE_EQ(slot(4).JD, 2451545.00000007);

    // Return in the name field or a number field presses no button either.
    QTest::keyClick(dlg_->Zeitspeichername(), Qt::Key_Return);
    QTest::keyClick(feld(0), Qt::Key_Return);
    EXPECT_EQ(hilfe.count() + zurueck.count() + jetzt.count(), 0);
    EXPECT_TRUE(hilfe_.themen.empty());
    EXPECT_TRUE(dlg_->isVisible());
    for (auto* k : {dlg_->Hilfe_Knopf(), dlg_->zurueck_Knopf(), dlg_->jetzt_Knopf()}) {
        EXPECT_FALSE(k->isDefault());
        EXPECT_FALSE(k->autoDefault());
    }
}

// Which date a kind shows is the model's; here a click on a kind reaches it,
// the green mark follows the calendar in force, the year caption comes from
// its hidden label, and a kind never set leaves every button off.
TEST_F(ZeitspeicherTest, KalendertypKnoepfeUndGruenerMarker) {
    // "Julianisch" for 2005: the instant stays, the date is 13 days earlier.
    slot(1) = {jd_von(2005, 6, 15, 12, 0, 0), "x", 'G'};
    dlg_->laden(1);
    const double jd = slot(1).JD;
    QTest::mouseClick(dlg_->Kalendertyp(0), Qt::LeftButton);
    EXPECT_EQ(slot(1).JD, jd);
    EXPECT_EQ(datum(), "2.6.2005 12:0:0");
    EXPECT_TRUE(gruen(dlg_->Kalendertyp(0)));
    EXPECT_FALSE(gruen(dlg_->Kalendertyp(1)));
    EXPECT_EQ(slot(1).Kalender, 'J');
    EXPECT_EQ(a_.zustand.Kalenderart, 'J');

    // 1900 is a leap year only in the Julian calendar.
    slot(3) = {jd_von(1900, 6, 1, 0, 0, 0), "x", 'G'};
    dlg_->laden(3);
    EXPECT_EQ(dlg_->Bezeichnung(2)->text(), "Jahr");
    QTest::mouseClick(dlg_->Kalendertyp(0), Qt::LeftButton);
    EXPECT_EQ(dlg_->Bezeichnung(2)->text(), "Schaltjahr");

    // A slot that was never set has no kind: no button is on.
    slot(4) = {0, "", 0};
    dlg_->laden(4);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(dlg_->Kalendertyp(i)->isChecked()) << i;
    EXPECT_EQ(slot(4).Kalender, 0);
}

// On a dark desktop palette (light text) the green marker's label stays
// readable, whichever of the two text colours the style draws it with.
TEST_F(ZeitspeicherTest, GruenerMarkerLesbarAufDunklemGrund) {
    const QPalette vorher = QApplication::palette();
    QPalette dunkel = vorher;
    for (const auto rolle : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        dunkel.setColor(rolle, QColor(240, 240, 240));
    dunkel.setColor(QPalette::Window, QColor(40, 40, 40));
    dunkel.setColor(QPalette::Button, QColor(50, 50, 50));
    QApplication::setPalette(dunkel);
    slot(1) = {jd_von(2005, 6, 15, 12, 0, 0), "x", 'G'};
    dlg_->laden(1);
    for (const int gilt : {1, 0}) {
        QTest::mouseClick(dlg_->Kalendertyp(gilt), Qt::LeftButton);
        const QPalette& p = dlg_->Kalendertyp(gilt)->palette();
        ASSERT_EQ(p.color(dlg_->Kalendertyp(gilt)->backgroundRole()), GRUEN);
        for (const auto rolle : {QPalette::WindowText, QPalette::ButtonText}) {
            const QColor c = p.color(rolle);
            EXPECT_GE(Kontrast({c.red(), c.green(), c.blue()}, {GRUEN.red(), GRUEN.green(), GRUEN.blue()}),
                      MINDESTKONTRAST)
                << gilt << " " << rolle;
        }
    }
    QApplication::setPalette(vorher);
}

// The lunar fields' ranges and names are the model's; here typed text and
// the arrow reach them and the month's name reaches its box.
TEST_F(ZeitspeicherTest, MondmonatBenenntSeinKaestchen) {
    slot(1) = {2451545.1234567, "x", 'G'};
    dlg_->laden(1);
    tippen(feld(7), "x");
    EXPECT_EQ(feld(7)->text(), "1");
    EXPECT_EQ(dlg_->Mondmonatsname()->text(), "Nisannu");
    klick(7, false);
    EXPECT_EQ(feld(7)->text(), "0");
    EXPECT_EQ(dlg_->Mondmonatsname()->text(), "");
    EXPECT_EQ(slot(1).JD, 2451545.1234567);
}

// When a reopening reloads is the model's; here opening through the
// interface shows the instant the time machine stepped meanwhile, modally
// until closed.
TEST_F(ZeitspeicherTest, WiederOeffnenZeigtSchritteDerZeitmaschine) {
    slot(6) = {jd_von(2010, 3, 1, 8, 0, 0), "Frühling", 'G'};
    dlg_->laden(6);
    tippen(feld(6), "7");
    dlg_->close();

    // A "Tag" step in the main window meanwhile.
    slot(6).JD += 1;
    bool war_modal = false;
    QTimer::singleShot(0, dlg_.get(), [&] {
        war_modal = dlg_->isVisible() && dlg_->isModal();
        dlg_->close();
    });
    static_cast<Zeitspeicherfenster&>(*dlg_).bearbeiten(6);
    EXPECT_TRUE(war_modal);
    EXPECT_EQ(datum(), "2.3.2010 8:0:0");
    EXPECT_EQ(feld(6)->text(), "7");
}

TEST_F(ZeitspeicherTest, JetztSetztDieGegenwartImLebendenKalender) {
    a_.zustand.Kalenderdarstellung = ansicht::JULIANISCH;
    slot(5) = {jd_von(2005, 1, 1, 0, 0, 0), "alt", 'G'};
    dlg_->laden(5);
    haupt_.rufe.clear();
    jetzt_ = jd_von(2024, 5, 10, 14, 15, 16);
    QTest::mouseClick(dlg_->jetzt_Knopf(), Qt::LeftButton);
    EXPECT_EQ(dlg_->Zeitspeichername()->text(), "jetzt");
    EXPECT_EQ(slot(5).Name, "jetzt");
    EXPECT_EQ(haupt_.speichername, "jetzt");
    EXPECT_EQ(slot(5).Kalender, 'J');
    EXPECT_TRUE(dlg_->Kalendertyp(0)->isChecked());
    EXPECT_EQ(slot(5).JD, jetzt_);
    EXPECT_EQ(datum(), "27.4.2024 14:15:16");
    ASSERT_FALSE(haupt_.rufe.empty());
    EXPECT_EQ(haupt_.rufe.front(), "Ansicht_einstellen");
    EXPECT_EQ(haupt_.rufe.back(), "update");
}

TEST_F(ZeitspeicherTest, ZurueckLaedtAusDerEinstellungsdatei) {
    slot(6) = {jd_von(2005, 1, 1, 0, 0, 0), "geändert", 'G'};
    dlg_->laden(6);

    // Without the file nothing is reloaded and the edits stay.
    QTest::mouseClick(dlg_->zurueck_Knopf(), Qt::LeftButton);
    EXPECT_EQ(slot(6), (Zeitpunktdaten{jd_von(2005, 1, 1, 0, 0, 0), "geändert", 'G'}));
    EXPECT_EQ(datum(), "1.1.2005 0:0:0");

    const auto datei = std::filesystem::path(ordner_.path().toStdString()) / "Kelvara.ini";
    ASSERT_TRUE(Zeilen_schreiben(datei, {"Zeitpunkt5= 1;Falsch;G", "Zeitpunkt6= 2451545.5;Abend;J"}));
    QTest::mouseClick(dlg_->zurueck_Knopf(), Qt::LeftButton);
    EXPECT_EQ(slot(6), (Zeitpunktdaten{2451545.5, "Abend", 'J'}));
    EXPECT_EQ(dlg_->Zeitspeichername()->text(), "Abend");
    EXPECT_TRUE(dlg_->Kalendertyp(0)->isChecked());
    EXPECT_EQ(a_.zustand.Kalenderart, 'J');
    EXPECT_EQ(datum(), "20.12.1999 0:0:0");
    EXPECT_EQ(haupt_.speichername, "Abend");

    // The button shows a picture and says what it does.
    EXPECT_FALSE(dlg_->zurueck_Knopf()->icon().isNull());
    EXPECT_FALSE(dlg_->zurueck_Knopf()->toolTip().isEmpty());
    EXPECT_EQ(dlg_->zurueck_Knopf()->accessibleName(), QString::fromUtf8("zurück"));
}

TEST_F(ZeitspeicherTest, NameNimmtNurSpeicherbareZeichen) {
    slot(7) = {2451545.0, "", 'G'};
    dlg_->laden(7);
    QLineEdit* name = dlg_->Zeitspeichername();
    EXPECT_FALSE(dlg_->Namenshinweis()->isVisible());

    tippen(name, "Treffen;Juni", false);
    EXPECT_EQ(name->text(), "TreffenJuni");
    EXPECT_EQ(slot(7).Name, "TreffenJuni");
    EXPECT_EQ(haupt_.speichername, "TreffenJuni");
    EXPECT_TRUE(dlg_->Namenshinweis()->isVisible());
    // Loading another slot takes the hint away.
    dlg_->laden(6);
    EXPECT_FALSE(dlg_->Namenshinweis()->isVisible());
    dlg_->laden(7);

    // Pasted text loses its line breaks, tabs and what Windows-1252 lacks;
    // "€" and umlauts stay.
    name->selectAll();
    QGuiApplication::clipboard()->setText(QString::fromUtf8("Zeile1\r\n\tÄrger 5€ ✓ 𝄞"));
    QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(slot(7).Name, "Zeile1Ärger 5€  ");
    EXPECT_TRUE(dlg_->Namenshinweis()->isVisible());
    EXPECT_TRUE(Zeitspeichername_zulaessig(QString::fromStdString(slot(7).Name)));
}

TEST_F(ZeitspeicherTest, HilfeZeigtThemaDrei) {
    slot(1) = {2451545.0, "x", 'G'};
    dlg_->laden(1);
    QTest::mouseClick(dlg_->Hilfe_Knopf(), Qt::LeftButton);
    EXPECT_EQ(hilfe_.themen, std::vector<int>{3});
}

TEST(Zeitspeicher, OhneAndereFensterLaeuftAllesStill) {
    Anwendung a;
    a.zustand.gebiet = Gebietsschema::deutsch();
    a.zustand.Zeitpunkt(2) = {2451545.0, "x", 'G'};
    Zeitspeicher dlg(a, nullptr, [] { return 2451545.5; });
    dlg.show();
    // Before the first opening the handlers have no stored instant to change.
    QTest::mouseClick(dlg.jetzt_Knopf(), Qt::LeftButton);
    EXPECT_EQ(a.zustand.Zeitpunkte, (std::array<Zeitpunktdaten, 9>{{{}, {2451545.0, "x", 'G'}}}));
    dlg.laden(2);
    QTest::mouseClick(dlg.Hilfe_Knopf(), Qt::LeftButton);
    QTest::mouseClick(dlg.jetzt_Knopf(), Qt::LeftButton);
    QTest::mouseClick(dlg.zurueck_Knopf(), Qt::LeftButton);
    EXPECT_EQ(a.zustand.Zeitpunkt(2).JD, 2451545.5);
    EXPECT_EQ(a.zustand.Zeitpunkt(2).Name, "jetzt");
}

// Nothing is cut off, at the screen's own scale; with KELVARA_BILDER set to
// a folder the dialog is also saved there as a PNG to look at.
TEST_F(ZeitspeicherTest, TexteHabenPlatz) {
    slot(9) = {jd_von(-12345, 12, 28, 23, 59, 58), "Ein recht langer Name für den Zeitpunkt", 'G'};
    dlg_->laden(9);
    tippen(feld(7), "13");
    tippen(feld(8), "-32766");
    QTest::keyClicks(dlg_->Zeitspeichername(), ";"); // brings up the hint
    ASSERT_TRUE(dlg_->Namenshinweis()->isVisible());
    for (auto* l : dlg_->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(dlg_.get()) || l->text().isEmpty()) continue;
        EXPECT_LE(l->sizeHint().width(), l->width()) << l->objectName().toStdString() << " " << l->text().toStdString();
        EXPECT_LE(l->sizeHint().height(), l->height()) << l->objectName().toStdString();
    }
    for (auto* k : dlg_->findChildren<QRadioButton*>()) {
        EXPECT_LE(k->sizeHint().width(), k->width()) << k->objectName().toStdString();
    }
    for (auto* k : dlg_->findChildren<QPushButton*>()) {
        EXPECT_LE(k->fontMetrics().horizontalAdvance(k->text()) + 8, k->width()) << k->objectName().toStdString();
    }
    for (auto* r : dlg_->findChildren<QGroupBox*>()) {
        EXPECT_LE(r->fontMetrics().horizontalAdvance(r->title()) + 16, r->width()) << r->objectName().toStdString();
    }
    for (int i = 0; i < 10; ++i) {
        QLineEdit* f = feld(i);
        // Room for the widest number the field can hold, inside the frame.
        const QString breit = i == 2 || i == 8 ? "-32767" : "-1";
        EXPECT_LE(f->fontMetrics().horizontalAdvance(breit) + 8, f->width()) << i;
        EXPECT_GE(f->height(), f->fontMetrics().height() + 4) << i;
    }
    // Every control lies inside its parent.
    for (auto* w : dlg_->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(dlg_.get()) || !w->parentWidget()) continue;
        EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << w->objectName().toStdString();
    }
    const QString ziel = qEnvironmentVariable("KELVARA_BILDER");
    if (!ziel.isEmpty()) {
        const QPixmap bild = dlg_->grab();
        const int prozent = qRound(100 * bild.devicePixelRatio() * dlg_->logicalDpiX() / 96.0);
        ASSERT_TRUE(bild.save(QDir(ziel).filePath(QString("zeitspeicher_%1.png").arg(prozent))));
    }
}

} // namespace
} // namespace kel
