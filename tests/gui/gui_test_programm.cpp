// The whole program as the composition root builds it: start-up in a
// program folder, saving and restarting, the caption file, ending.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QSpinBox>

#include "fenster/Anzeige.h"
#include "fenster/Beschriftungen.h"
#include "fenster/Bildschirm.h"
#include "fenster/Infodialog.h"
#include "fenster/Masse.h"
#include "fenster/Orte.h"
#include "fenster/Hilfeansicht.h"
#include "fenster/Pfeiltasten.h"
#include "fenster/Zeitspeicher.h"
#include "fenster/Programm.h"
#include "app/Bauangaben.h"
#include "app/Programmordner.h"
#include "files/Meldungen.h"
#include "tests/gui/Arbeitsordner.h"

namespace kel {
namespace {

class ProgrammTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner_.bereit());
    }

    std::unique_ptr<Programm> starten() {
        meldungen_.liste.clear();
        auto p = std::make_unique<Programm>([this] { return jetzt_; }, &meldungen_);
        p->starten();
        return p;
    }
    QByteArray lesen(const QString& name) {
        QFile f(ordner_.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void schreiben(const QString& name, const QByteArray& inhalt) {
        QFile f(ordner_.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }

    testhilfe::Arbeitsordner ordner_;
    Meldungssammler meldungen_;
    double jetzt_ = 2453502.25; // 2005-05-13 18:00 UT
};

// A new user: one message for the missing settings, then a save, a restart
// and everything is back without a message.
TEST_F(ProgrammTest, SpeichernUndNeustartBringenAllesZurueck) {
    {
        auto p = starten();
        ASSERT_EQ(meldungen_.liste.size(), 1u);
        EXPECT_EQ(meldungen_.liste[0].first, "Fehler beim Lesen der Datei Kelvara.ini");
        Anwendungszustand& z = p->anwendung.zustand;
        z.Ort(2) = {.Name = "Bad Tölz", .Breite = "47,7666666666667", .Laenge = "-11,55", .Zone = "209"};
        z.Ortsnummer = 2;
        z.Zeitpunkt(4) = {2451545.25, "Jahrtausend", 'J'};
        p->anzeige().Menuepunkt("dezimal")->trigger();
        p->anzeige().Menuepunkt("julianisch")->trigger();
        p->anzeige().Menuepunkt("Phasenwinkel")->trigger();
        p->anzeige().move(61, 77); // the whole window on the 800 x 600 test screen
        p->anzeige().Menuepunkt("speichern")->trigger();
        EXPECT_EQ(meldungen_.liste.size(), 1u);
    }
    const QByteArray datei = lesen("Kelvara.ini");
    EXPECT_TRUE(datei.contains("Ort2=Bad T\xf6lz;-11.55; 47.7666666666667;209\r\n")) << datei.toStdString();
    EXPECT_TRUE(datei.contains(QByteArray("Zeitpunkt1= 0;;\0\r\n", 18)));

    auto p = starten();
    EXPECT_TRUE(meldungen_.liste.empty());
    const Anwendungszustand& z = p->anwendung.zustand;
    EXPECT_EQ(z.Ortsnummer, 2);
    EXPECT_EQ(z.Ort(2).Name, "Bad Tölz");
    EXPECT_EQ(z.Zeitpunkt(4), (Zeitpunktdaten{2451545.25, "Jahrtausend", 'J'}));
    EXPECT_EQ(z.Winkeldarstellung, "dezimal");
    EXPECT_EQ(z.Kalenderdarstellung, "julianisch");
    EXPECT_EQ(z.Mondphasendarstellung, "Winkel");
    EXPECT_EQ(p->anzeige().Feld("Ortsbezeichnung")->text(), QString::fromUtf8("Bad Tölz"));
    EXPECT_EQ(p->anzeige().Rahmen(13)->title(), "MESZ");
    EXPECT_EQ(p->anzeige().pos(), QPoint(61, 77));
}

// An installed clock started from a desktop menu: its configuration folder
// is created at the very first start and has no settings file until the
// first save, which is no fault; something at that path that cannot be read
// still is. The working directory's missing file is reported (above).
TEST_F(ProgrammTest, ErsterStartImKonfigurationsordnerOhneMeldung) {
    namespace fs = std::filesystem;
    QTemporaryDir welt;
    ASSERT_TRUE(welt.isValid());
    const fs::path w = welt.path().toStdString();
    const fs::path daten = (w / "prefix/bin" / DATENORDNER_VON_BIN).lexically_normal();
    fs::create_directories(w / "prefix/bin");
    fs::create_directories(daten);
    fs::create_directories(w / "home");
    fs::create_directories(w / "woanders");
    QFile(QString::fromStdString((w / "prefix/bin/kelvara").string())).open(QIODevice::WriteOnly);
    fs::copy_file(fs::path(KELVARA_DATA_DIR) / "Kelvara.dat", daten / "Kelvara.dat");
    const Programmumgebung u{w / "woanders", w / "prefix/bin/kelvara", "", (w / "home").string(), "de_DE.UTF-8",
                             "de_DE.UTF-8"};
    const fs::path konfiguration = w / "home/.config/kelvara";
    const auto start = [&] {
        meldungen_.liste.clear();
        auto p = std::make_unique<Programm>([this] { return jetzt_; }, &meldungen_, &u);
        p->starten();
        return p;
    };
    const struct {
        const char* name;
        std::function<void()> vorher;
        bool meldung;
    } faelle[] = {
        {"erster Start", [] {}, false},
        {"noch nie gespeichert", [] {}, false},
        {"Ordner statt Datei", [&] { fs::create_directory(konfiguration / "Kelvara.ini"); }, true},
        {"Verweis ins Leere",
         [&] {
             fs::remove(konfiguration / "Kelvara.ini");
             fs::create_symlink(w / "fort", konfiguration / "Kelvara.ini");
         },
         true},
    };
    for (const auto& f : faelle) {
        f.vorher();
        auto p = start();
        EXPECT_EQ(p->anwendung.zustand.Programmordner, konfiguration.string()) << f.name;
        EXPECT_EQ(p->anwendung.zustand.Ort(1).Name, "Greenwich") << f.name;
        ASSERT_EQ(meldungen_.liste.size(), f.meldung ? 1u : 0u) << f.name;
        if (f.meldung) {
            EXPECT_EQ(meldungen_.liste[0].first, "Fehler beim Lesen der Datei Kelvara.ini") << f.name;
        }
    }
    // The first save writes the file; the next start reads it, silently.
    fs::remove(konfiguration / "Kelvara.ini");
    start()->anzeige().Menuepunkt("speichern")->trigger();
    EXPECT_TRUE(fs::is_regular_file(konfiguration / "Kelvara.ini"));
    start();
    EXPECT_TRUE(meldungen_.liste.empty());
}

// Ending without saving leaves the file as it was, by the menu and by closing.
TEST_F(ProgrammTest, BeendenOhneSpeichernLaesstDieDateiInRuhe) {
    const QByteArray alt = "Winkeldarstellung=dezimal\r\nOrtsauswahl=1\r\n";
    for (const char* weg : {"beenden", "schliessen"}) {
        schreiben("Kelvara.ini", alt);
        auto p = starten();
        p->anwendung.zustand.Ort(3) = {.Name = "Neu", .Breite = "1", .Laenge = "2", .Zone = "1"};
        p->anzeige().Menuepunkt("sexagesimal")->trigger();
        // Ended from within the event loop, as a user ends it: the loop
        // returns, and no later test inherits a pending end.
        QTimer::singleShot(0, &p->anzeige(), [&p, weg] {
            if (std::string(weg) == "beenden")
                p->anzeige().Menuepunkt("beenden")->trigger();
            else
                p->anzeige().close();
        });
        QTimer wache; // a loop that did not end fails the test instead of hanging
        wache.setSingleShot(true);
        QObject::connect(&wache, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        wache.start(5000);
        EXPECT_EQ(QApplication::exec(), 0) << weg;
        EXPECT_FALSE(p->anzeige().Timer1().isActive()) << weg;
        EXPECT_EQ(lesen("Kelvara.ini"), alt) << weg;
    }
}

// A failed save says so, keeps the old file and keeps the program open.
TEST_F(ProgrammTest, MisslungenesSpeichernMeldetUndBeendetNicht) {
    QDir(ordner_.path()).mkdir("Kelvara.ini"); // a folder where the file should be
    auto p = starten();
    p->anzeige().show();
    meldungen_.liste.clear();
    bool beendet = false;
    // The connection ends with the test: `beendet` lives on this stack only.
    QObject zeuge;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &zeuge, [&] { beendet = true; });
    p->anzeige().Menuepunkt("beenden_und_speichern")->trigger();
    ASSERT_EQ(meldungen_.liste.size(), 1u);
    EXPECT_EQ(meldungen_.liste[0].first, "Fehler beim Schreiben der Datei Kelvara.ini");
    EXPECT_TRUE(p->anzeige().isVisible());
    EXPECT_TRUE(p->anzeige().Timer1().isActive());
    EXPECT_TRUE(QFileInfo(ordner_.filePath("Kelvara.ini")).isDir());
    EXPECT_EQ(QDir(ordner_.path()).entryList(QDir::Files | QDir::Hidden).size(), 1); // Kelvara.dat alone
    EXPECT_FALSE(beendet);
}

// A file the start-up rejected is kept aside before the first save replaces it.
TEST_F(ProgrammTest, AbgelehnteDateiBleibtErhalten) {
    const QByteArray kaputt = "Ortsauswahl=abc\r\nOrt1=Berlin;-13.4;52.5;209\r\n";
    schreiben("Kelvara.ini", kaputt);
    auto p = starten();
    ASSERT_EQ(meldungen_.liste.size(), 1u);
    EXPECT_EQ(p->anwendung.zustand.Ort(1).Name, "Greenwich");
    ASSERT_TRUE(p->speichern());
    EXPECT_EQ(lesen("Kelvara.ini.fehlerhaft"), kaputt);
    EXPECT_TRUE(lesen("Kelvara.ini").startsWith("Position links="));
}

// A user stores an instant, steps it by a month, edits it in the dialog,
// saves, restarts and finds it again.
TEST_F(ProgrammTest, ZeitspeicherBearbeitenSpeichernWiederfinden) {
    {
        auto p = starten();
        Anzeige& a = p->anzeige();
        a.show();
        a.Option1(2)->click();
        EXPECT_FALSE(a.Timer1().isActive());
        // Slot 2 was never set: open the dialog, take the present instant, name it.
        QPushButton* aendern = a.findChild<QPushButton*>(QString::fromUtf8("Zeitspeicher_ändern"));
        ASSERT_TRUE(aendern && aendern->isVisible());
        auto* dialog = qobject_cast<Zeitspeicher*>(p->fenster()[2]);
        ASSERT_NE(dialog, nullptr);
        QTimer::singleShot(0, dialog, [dialog] {
            dialog->jetzt_Knopf()->click();
            dialog->Kalendertyp(1)->click(); // Gregorian
            dialog->Zeitspeichername()->setText("Treffen");
            dialog->Daten_setzen(2, "2005");
            dialog->Daten_setzen(1, "1");
            dialog->Daten_setzen(0, "31");
            dialog->close();
        });
        aendern->click();
        EXPECT_EQ(p->anwendung.zustand.Zeitpunkt(2).Name, "Treffen");
        EXPECT_TRUE(a.Feld("UTC")->text().contains("31. Jan 2005")) << a.Feld("UTC")->text().toStdString();
        // A month up from 31 January is 3 March.
        a.findChild<Pfeiltasten*>(QString::fromUtf8("Zeitveränderung(4)"))->hoch()->click();
        EXPECT_TRUE(a.Feld("UTC")->text().contains("3. Mär 2005")) << a.Feld("UTC")->text().toStdString();
        EXPECT_EQ(a.Rahmen(20)->title(), "Universalzeit Gregorianisch (G)");
        a.Menuepunkt("speichern")->trigger();
        EXPECT_TRUE(meldungen_.liste.size() == 1u); // only the missing file at the first start
    }
    auto p = starten();
    EXPECT_TRUE(meldungen_.liste.empty());
    const Zeitpunktdaten& zp = p->anwendung.zustand.Zeitpunkt(2);
    EXPECT_EQ(zp.Name, "Treffen");
    EXPECT_EQ(zp.Kalender, 'G');
    p->anzeige().Option1(2)->click();
    EXPECT_TRUE(p->anzeige().Feld("UTC")->text().contains("3. Mär 2005")) << p->anzeige().Feld("UTC")->text().toStdString();
}

TEST_F(ProgrammTest, BeschriftungsdateiErreichtAlleFenster) {
    schreiben("Kelvara.txt", "* comment=ignored\r\n&Ort=&Place\r\nOrt=Location\r\nTag=Day\r\n"
                             "Aufgang=A\r\nA=Rise\r\nUniversalzeit Gregorianisch=UT Gregorian\r\n");
    auto p = starten();
    Anzeige& a = p->anzeige();
    EXPECT_EQ(a.Menuepunkt("Ort")->text(), "&Place");
    EXPECT_EQ(a.Rahmen(10)->title(), "Location");
    EXPECT_EQ(a.Beschriftung(0)->text(), "Rise"); // A=B, then B=C
    EXPECT_EQ(a.Beschriftung(14)->text(), "Day");
    int tage = 0;
    for (QWidget* w : p->fenster())
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->text() == "Day") ++tage;
    EXPECT_GE(tage, 2); // the time machine and the time-memory dialog
    // A caption source of the tick: the frame caption follows at once.
    EXPECT_EQ(a.Rahmen(20)->title(), "UT Gregorian");
}

TEST_F(ProgrammTest, EnglischeBeschriftungenFuerJedesFenster) {
    ASSERT_TRUE(QFile::copy(QString(KELVARA_DATA_DIR) + "/Kelvara.en.txt", ordner_.filePath("Kelvara.txt")));
    auto p = starten();
    Anzeige& a = p->anzeige();
    EXPECT_EQ(a.Menue("Datei")->title(), "&File");
    EXPECT_EQ(a.Rahmen(30)->title(), "Sun (geocentric)");
    // No German caption is left on a visible control of any window.
    const QStringList deutsch = {"Ort", "Aufgang", "Untergang", "Zeitmaschine", "jetzt", "Übernehmen",
                                 "Rücksetzen", "Winkeldarstellung", "Kalendertyp", "schließen", "Monddatum"};
    for (QWidget* w : p->fenster()) {
        for (QObject* o : w->findChildren<QObject*>()) {
            QString text;
            if (auto* l = qobject_cast<QLabel*>(o)) text = l->text();
            if (auto* r = qobject_cast<QGroupBox*>(o)) text = r->title();
            if (auto* k = qobject_cast<QAbstractButton*>(o)) text = k->text();
            EXPECT_FALSE(deutsch.contains(text)) << w->objectName().toStdString() << "/"
                                                 << o->objectName().toStdString() << ": " << text.toStdString();
        }
    }
    // A screen reader hears English names too, the words they are built from included.
    const auto vorgelesen = [](QWidget* w) { return w->accessibleName().toStdString(); };
    EXPECT_EQ(vorgelesen(a.Feld("Länge")), "Geogr. longitude");
    EXPECT_EQ(vorgelesen(a.Feld("MK")), "Local moon data Culmination time");
    EXPECT_EQ(vorgelesen(a.Option1(9)), "Time memory 9");
    auto* tag = a.findChild<Pfeiltasten*>(QString::fromUtf8("Zeitveränderung(3)"));
    EXPECT_EQ(vorgelesen(tag->hoch()), "Day up");
    EXPECT_EQ(vorgelesen(tag->runter()), "Day down");
    Orte* orte = nullptr;
    Zeitspeicher* zeitspeicher = nullptr;
    for (QWidget* w : p->fenster()) {
        if (auto* o = qobject_cast<Orte*>(w)) orte = o;
        if (auto* z = qobject_cast<Zeitspeicher*>(w)) zeitspeicher = z;
    }
    ASSERT_TRUE(orte && zeitspeicher);
    orte->show();
    EXPECT_EQ(vorgelesen(orte->Ortslaenge(2)), "Place 2, Longitude");
    EXPECT_EQ(vorgelesen(orte->Pointer(4)), "Place 4, Zone number");
    EXPECT_EQ(vorgelesen(orte->Zeitoffset(1)), "Place 1, vs. UTC");
    orte->hide();
    zeitspeicher->show();
    EXPECT_EQ(vorgelesen(zeitspeicher->Daten(9)), "Time memory number");
    EXPECT_EQ(vorgelesen(zeitspeicher->Daten(0)), "Day");
    EXPECT_EQ(vorgelesen(zeitspeicher->UpDown1(3)->hoch()), "Hour up");
    zeitspeicher->hide();

    // The English captions fit their controls too.
    for (QWidget* w : p->fenster()) {
        for (QLabel* l : w->findChildren<QLabel*>()) {
            if (l->window() != w || l->isHidden() || l->text().isEmpty() || l->text().contains('\n')) continue;
            EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width())
                << l->objectName().toStdString() << ": " << l->text().toStdString();
        }
    }
    // Every window rendered for a look by eye.
    for (QWidget* w : p->fenster()) {
        const QString name = QString("englisch_%1.png").arg(w->objectName());
        w->grab().save(QDir(QCoreApplication::applicationDirPath()).filePath(name));
    }
}

// Every way of ending ends the event loop, with status 0, whatever else is
// open: a window that refused a close request (the picture windows only hide
// when closed) must not cancel the end and leave a process without a window.
TEST_F(ProgrammTest, JedesBeendenEndetDenProzess) {
    ASSERT_TRUE(QDir(ordner_.path()).mkdir("hilfe"));
    for (const char* seite : {"hauptfenster.html", "orte.html", "zeitspeicher.html", "hilfe.css"})
        ASSERT_TRUE(QFile::copy(QString(KELVARA_DATA_DIR) + "/hilfe/" + seite,
                                ordner_.filePath(QString("hilfe/") + seite)));
    for (const std::string weg : {"beenden", "beenden_und_speichern", "schliessen"}) {
        for (const std::string offen : {"Mondbild", "Sonnenbild", "Hilfe"}) {
            auto p = starten();
            Anzeige& a = p->anzeige();
            a.show();
            Fenster& f = p->anwendung.fenster;
            if (offen == "Mondbild") f.mondbild->zeigen();
            if (offen == "Sonnenbild") f.sonnenbild->zeigen();
            if (offen == "Hilfe") f.hilfe->zeigen(1);
            QWidget* zweites = p->fenster()[offen == "Hilfe" ? 4 : offen == "Mondbild" ? 5 : 6];
            ASSERT_TRUE(zweites->isVisible()) << offen;
            QTimer::singleShot(0, &a, [&a, weg] {
                if (weg == "schliessen") a.close();
                else a.Menuepunkt(weg)->trigger();
            });
            QTimer wache;
            wache.setSingleShot(true);
            QObject::connect(&wache, &QTimer::timeout, [] { QCoreApplication::exit(99); });
            wache.start(5000);
            const int status = QApplication::exec();
            wache.stop();
            EXPECT_EQ(status, 0) << weg << " mit " << offen;
            EXPECT_FALSE(a.Timer1().isActive()) << weg << " mit " << offen;
            zweites->hide();
        }
    }
    // Closing a picture by itself only hides it; the clock goes on.
    auto p = starten();
    p->anzeige().show();
    p->anwendung.fenster.mondbild->zeigen();
    EXPECT_TRUE(p->fenster()[5]->close());
    EXPECT_FALSE(p->fenster()[5]->isVisible());
    EXPECT_TRUE(p->anzeige().isVisible());
    EXPECT_TRUE(p->anzeige().Timer1().isActive());
}

// After the real start-up the places dialog opens in decimal notation, the
// next time in sexagesimal, and so on.
TEST_F(ProgrammTest, OrtsdialogErstDezimalDannSexagesimal) {
    schreiben("Kelvara.ini", "Ortsauswahl=1\r\nOrt1=Berlin;-13.4;52.5;209\r\n");
    auto p = starten();
    Anzeige& a = p->anzeige();
    a.show();
    auto* orte = qobject_cast<Orte*>(p->fenster()[1]);
    ASSERT_NE(orte, nullptr);
    QStringList gesehen;
    // The test screen (800 x 600) is narrower than the table: the dialog
    // still opens no larger than the screen, its rows scrolling.
    const QSize flaeche = QGuiApplication::primaryScreen()->availableGeometry().size();
    for (int mal = 0; mal < 3; ++mal) {
        QTimer::singleShot(0, orte, [&] {
            gesehen << orte->Ortslaenge(1)->text() + " " + orte->Ortsbreite(1)->text();
            EXPECT_LE(orte->frameGeometry().width(), flaeche.width());
            EXPECT_LE(orte->frameGeometry().height(), flaeche.height());
            EXPECT_TRUE(orte->Knopf_ok()->isVisible());
            orte->Knopf_ok()->click();
        });
        a.Menuepunkt("Ort")->trigger();
    }
    EXPECT_EQ(gesehen, (QStringList{QString::fromUtf8("-13,400000° 52,500000°"),
                                    QString::fromUtf8("-13°24'00''00''' 52°30'00''00'''"),
                                    QString::fromUtf8("-13,400000° 52,500000°")}));
    // Nothing was rounded on the way.
    EXPECT_EQ(p->anwendung.zustand.Ort(1).Laenge, "-13,4");
    EXPECT_EQ(p->anwendung.zustand.Ort(1).Breite, "52,5");
}

// A position saved at 100 % on a larger screen, or on a monitor unplugged
// since, opens on the screen, whole where the window fits.
TEST_F(ProgrammTest, PositionAusserhalbKommtAufDenBildschirm) {
    const QRect flaeche = QGuiApplication::primaryScreen()->availableGeometry();
    for (const QByteArray& position : {QByteArray("Position links= 1000000\r\nPosition oben= 1000000\r\n"),
                                       QByteArray("Position links=-90000\r\nPosition oben= 3000\r\n")}) {
        schreiben("Kelvara.ini", position);
        auto p = starten();
        Anzeige& a = p->anzeige();
        a.show();
        QTest::qWait(200); // the frame is placed once the window is on screen
        const QRect r = a.frameGeometry();
        if (r.width() <= flaeche.width()) {
            EXPECT_GE(r.left(), flaeche.left()) << position.toStdString();
            EXPECT_LE(r.right(), flaeche.right()) << position.toStdString();
        } else {
            EXPECT_EQ(r.left(), flaeche.left()) << position.toStdString();
        }
        if (r.height() <= flaeche.height()) {
            EXPECT_GE(r.top(), flaeche.top()) << position.toStdString();
            EXPECT_LE(r.bottom(), flaeche.bottom()) << position.toStdString();
        } else {
            EXPECT_EQ(r.top(), flaeche.top()) << position.toStdString();
        }
        // A save keeps the corner the frame has now, not the one the file held.
        const Fensterposition gespeichert = a.Position_zum_Speichern();
        EXPECT_EQ(gespeichert.links, static_cast<float>(twips_aus_px(r.left(), a.logicalDpiX())));
        EXPECT_EQ(gespeichert.oben, static_cast<float>(twips_aus_px(r.top(), a.logicalDpiY())));
    }
    // A position on the screen stays exactly as saved (at 200 % the window
    // is larger than the 400 x 300 test screen and starts at its corner).
    schreiben("Kelvara.ini", "Position links= 150\r\nPosition oben= 300\r\n");
    auto p = starten();
    const bool passt = flaeche.contains(QRect(QPoint(10, 20), p->anzeige().sizeHint()));
    EXPECT_EQ(p->anzeige().pos(), passt ? QPoint(10, 20) : flaeche.topLeft());
}

// A file without the position lines, or with only one of them, leaves the
// window where the system puts it, like every other missing key.
TEST_F(ProgrammTest, OhnePositionszeilenBleibtDieFensterlage) {
    for (const QByteArray& inhalt : {QByteArray("Winkeldarstellung=dezimal\r\n"),
                                     QByteArray("Position links= 1200\r\nWinkeldarstellung=dezimal\r\n")}) {
        schreiben("Kelvara.ini", inhalt);
        meldungen_.liste.clear();
        Programm p([this] { return jetzt_; }, &meldungen_);
        p.anzeige().move(55, 66);
        p.starten();
        EXPECT_TRUE(meldungen_.liste.empty());
        EXPECT_EQ(p.anwendung.zustand.Winkeldarstellung, "dezimal");
        EXPECT_EQ(p.anzeige().pos(), QPoint(55, 66)) << inhalt.toStdString();
    }
}

// The shipped English captions: no German caption is left on any window,
// hidden ones (hints, caption sources) included, except those the README
// names: symbols that read the same in English, and the info text, which
// spans several lines and so cannot be matched by a line of the file.
TEST_F(ProgrammTest, EnglischeDateiLaesstKeineDeutscheBeschriftung) {
    QSet<QString> deutsch;
    {
        // The captions as built, before any tick writes values into labels.
        Programm p([this] { return jetzt_; }, &meldungen_);
        for (const QString& t : Beschriftungen_sammeln(p.fenster())) deutsch.insert(t);
    }
    ASSERT_TRUE(QFile::copy(QString(KELVARA_DATA_DIR) + "/Kelvara.en.txt", ordner_.filePath("Kelvara.txt")));
    auto p = starten();
    const QSet<QString> gleich = {"Min", "Minute", "Phase", "Winter:", "&sexagesimal", "B", "P", "L", "UTC", "Addaru arku", Infodialog::Text()};
    const QRegularExpression wort(QString::fromUtf8("[A-Za-zÄÖÜäöüß]"));
    QStringList uebrig;
    for (const QString& t : Beschriftungen_sammeln(p->fenster()))
        if (deutsch.contains(t) && !gleich.contains(t) && t.contains(wort)) uebrig << t;
    EXPECT_TRUE(uebrig.isEmpty()) << uebrig.join(" | ").toStdString();
}

// Where windows cannot know their place on the screen (Wayland; this runs
// under tools/wayland_pruefen.sh), a save writes back the position the file
// held, and a file without one stays without.
TEST_F(ProgrammTest, OhneGlobaleLageBleibtDieGespeicherte) {
    if (globale_positionen()) GTEST_SKIP() << "the platform tells windows their position";
    for (const QByteArray& position : {QByteArray("Position links= 1500\r\nPosition oben= 900\r\n"), QByteArray()}) {
        schreiben("Kelvara.ini", position + "Winkeldarstellung=dezimal\r\n");
        auto p = starten();
        p->anzeige().show();
        QTest::qWait(100);
        ASSERT_TRUE(p->speichern());
        const QByteArray datei = lesen("Kelvara.ini");
        if (position.isEmpty()) EXPECT_FALSE(datei.contains("Position")) << datei.toStdString();
        else EXPECT_TRUE(datei.startsWith(position)) << datei.toStdString();
    }
}

// F1 opens the help at the topic of the window the key is pressed in,
// wherever the focus is inside it; in the help window the key is left alone.
TEST_F(ProgrammTest, F1ZeigtDieHilfeZumFenster) {
    // Both languages: the help is English unless the system language is German.
    std::filesystem::copy(std::string(KELVARA_DATA_DIR) + "/hilfe", ordner_.filePath("hilfe").toStdString(),
                          std::filesystem::copy_options::recursive);
    auto p = starten();
    const QList<QWidget*> fenster = p->fenster(); // main window, places, time memory, info, help, ...
    auto* hilfe = qobject_cast<Hilfeansicht*>(fenster[4]);
    ASSERT_NE(hilfe, nullptr);
    const std::size_t meldungen = meldungen_.liste.size();
    const struct {
        QWidget* fenster;
        int thema;
    } faelle[] = {{fenster[0], 1}, {fenster[1], 2}, {fenster[2], 3}, {fenster[5], 4},
                  {fenster[6], 4}, {fenster[7], 5}, {fenster[0], 1}};
    for (const auto& f : faelle) {
        f.fenster->show();
        // A control inside the window, as the focus usually is.
        QWidget* ziel = f.fenster->findChild<QPushButton*>();
        if (!ziel) ziel = f.fenster;
        QTest::keyClick(ziel, Qt::Key_F1);
        EXPECT_TRUE(hilfe->isVisible()) << f.thema;
        EXPECT_EQ(QFileInfo(hilfe->Text()->source().toLocalFile()).fileName(), Hilfeansicht::Themendatei(f.thema))
            << f.thema;
        // The pictures' and the export's topics are sections of the main window's page.
        EXPECT_EQ(hilfe->Text()->source().fragment(), Hilfeansicht::Themenanker(f.thema)) << f.thema;
        f.fenster->hide();
    }
    EXPECT_EQ(meldungen_.liste.size(), meldungen); // no page was missing
    const QUrl vorher = hilfe->Text()->source();
    QTest::keyClick(hilfe->Text(), Qt::Key_F1);
    EXPECT_EQ(hilfe->Text()->source(), vorher);
    hilfe->hide();
}

// The installed clock's help speaks the system language: English pages for
// any language but German, found in the installed data.
TEST_F(ProgrammTest, HilfeInDerSpracheDesSystems) {
    namespace fs = std::filesystem;
    QTemporaryDir welt;
    ASSERT_TRUE(welt.isValid());
    const fs::path w = welt.path().toStdString();
    const fs::path daten = (w / "prefix/bin" / DATENORDNER_VON_BIN).lexically_normal();
    fs::create_directories(w / "prefix/bin");
    fs::create_directories(w / "home");
    fs::create_directories(w / "woanders");
    fs::create_directories(daten);
    QFile(QString::fromStdString((w / "prefix/bin/kelvara").string())).open(QIODevice::WriteOnly);
    fs::copy_file(fs::path(KELVARA_DATA_DIR) / "Kelvara.dat", daten / "Kelvara.dat");
    fs::copy(fs::path(KELVARA_DATA_DIR) / "hilfe", daten / "hilfe", fs::copy_options::recursive);
    const struct {
        const char* hilfesprache;
        const char* seite;
        const char* titel;
    } faelle[] = {
        {"de_DE.UTF-8", "hilfe/hauptfenster.html", "Das Hauptfenster"},
        {"en_AU.UTF-8", "hilfe/en/hauptfenster.html", "The main window"},
        {"", "hilfe/hauptfenster.html", "Das Hauptfenster"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.hilfesprache);
        const Programmumgebung u{w / "woanders", w / "prefix/bin/kelvara", "", (w / "home").string(), "de_DE.UTF-8",
                                 f.hilfesprache};
        meldungen_.liste.clear();
        auto p = std::make_unique<Programm>([this] { return jetzt_; }, &meldungen_, &u);
        p->starten();
        auto* hilfe = qobject_cast<Hilfeansicht*>(p->fenster()[4]);
        ASSERT_NE(hilfe, nullptr);
        hilfe->zeigen(4);
        EXPECT_EQ(hilfe->Text()->source().toLocalFile(), QString::fromStdString((daten / f.seite).string()));
        EXPECT_EQ(hilfe->Text()->source().fragment(), "bilder");
        EXPECT_EQ(hilfe->Text()->documentTitle(), QString::fromUtf8(f.titel));
        EXPECT_TRUE(meldungen_.liste.empty());
        hilfe->hide();
    }
}

// The clock's keys while a picture has the focus: Ctrl+M in the sun picture
// opens the moon picture, Ctrl+S in the moon picture the sun picture, and a
// view key (F3, decimal angles) reaches the main window as well.
TEST_F(ProgrammTest, TastenkuerzelDerUhrInDenBildern) {
    auto p = starten();
    const QList<QWidget*> fenster = p->fenster();
    QWidget* mond = fenster[5];
    QWidget* sonne = fenster[6];
    p->anzeige().show();
    p->anzeige().Menuepunkt("Sonne")->trigger();
    ASSERT_TRUE(sonne->isVisible());
    ASSERT_FALSE(mond->isVisible());
    QApplication::setActiveWindow(sonne);
    QTest::keyClick(sonne, Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(mond->isVisible());
    sonne->hide();
    QApplication::setActiveWindow(mond);
    QTest::keyClick(mond, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(sonne->isVisible());
    ASSERT_EQ(p->anwendung.zustand.Winkeldarstellung, "sexagesimal");
    QApplication::setActiveWindow(sonne);
    QTest::keyClick(sonne, Qt::Key_F3);
    EXPECT_EQ(p->anwendung.zustand.Winkeldarstellung, "dezimal");
    mond->hide();
    sonne->hide();
}

} // namespace
} // namespace kel
