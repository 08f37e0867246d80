#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <clocale>

#include "app/Bauangaben.h"
#include "app/Steuerelemente.h"
#include "fenster/Anzeige.h"
#include "fenster/Masse.h"
#include "fenster/Pfeiltasten.h"
#include "files/Meldungen.h"

namespace kel {
namespace {

// A picture window that only counts how often it was asked to show.
struct Bildzaehler : Sonnenbildfenster, Mondbildfenster {
    void zeigen() override { ++gezeigt; }
    void Ahnert(double) override { ++ahnert; }
    void Schatten(double) override { ++schatten; }
    int gezeigt = 0, ahnert = 0, schatten = 0;
};

// Help and info only record what they were asked, and whether the main
// window still stayed on top at that moment.
struct Dialogzeuge : Hilfefenster, Infofenster, Ortsfenster {
    explicit Dialogzeuge(Anzeige*& a) : a_(a) {}
    void zeigen(int t) override { themen.push_back(t); }
    void modal_zeigen() override { oben_beim_oeffnen.push_back(a_->im_Vordergrund()); }
    void Ruecksetzen_Click() override { ++rueckgesetzt; }
    void Zeitzone_geaendert(int) override {}
    Anzeige*& a_;
    std::vector<int> themen;
    std::vector<bool> oben_beim_oeffnen;
    int rueckgesetzt = 0;
};

// Each test starts the clock in an empty program folder of its own.
class AnzeigeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner_.isValid());
        vorher_ = QDir::currentPath();
        QDir::setCurrent(ordner_.path());
    }
    void TearDown() override { QDir::setCurrent(vorher_); }

    void ini(const QByteArray& inhalt) {
        QFile f(ordner_.filePath("Kelvara.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }

    // A started clock at the fixed instant `jetzt`.
    std::unique_ptr<Anzeige> starten() {
        anwendung_.zustand.Programmordner = ordner_.path().toStdString();
        auto a = std::make_unique<Anzeige>(anwendung_, [this] { return jetzt_; }, &meldungen_);
        anwendung_.fenster.haupt = a.get();
        anwendung_.fenster.sonnenbild = &sonne_;
        anwendung_.fenster.mondbild = &mond_;
        a->Form_Load();
        return a;
    }

    QTemporaryDir ordner_;
    QString vorher_;
    Meldungssammler meldungen_;
    Anwendung anwendung_;
    double jetzt_ = 2451545.0;
    Bildzaehler sonne_, mond_;
};

TEST_F(AnzeigeTest, ZeigtLebendigesJulianischesDatumUndTitel) {
    auto a = starten();
    EXPECT_EQ(a->windowTitle(), QString("Kelvara Version ") + VERSION);
    EXPECT_TRUE(a->Timer1().isActive());
    EXPECT_EQ(a->Timer1().interval(), 200);
    // Without data files both readers complain and the defaults stand.
    ASSERT_EQ(meldungen_.liste.size(), 2u);
    EXPECT_EQ(meldungen_.liste[0].first, "Fehler beim Lesen der Datei Kelvara.dat");
    EXPECT_EQ(meldungen_.liste[1].first, "Fehler beim Lesen der Datei Kelvara.ini");
    EXPECT_EQ(a->Feld("Ortsbezeichnung")->text(), "Greenwich");
    EXPECT_EQ(a->Rahmen(13)->title(), "UTC");

    QLabel* jd = a->Feld("Julianisches_Datum");
    ASSERT_NE(jd, nullptr);
    const QString erst = jd->text();
    EXPECT_EQ(erst, "2451545,00000");

    // The timer, not the test, must bring the next value into the window.
    jetzt_ += 0.5;
    QTRY_VERIFY_WITH_TIMEOUT(jd->text() != erst, 2000);
    EXPECT_TRUE(jd->text().startsWith("2451545") && jd->text().endsWith("50000")) << jd->text().toStdString();
    EXPECT_EQ(a->Rahmen(20)->title(), "Universalzeit Gregorianisch");
    // Local time and universal time agree in zone UTC.
    EXPECT_EQ(a->Feld("Ortszeit")->text(), a->Feld("UTC")->text());
}

TEST_F(AnzeigeTest, SystemuhrLaeuftWeiter) {
    Anzeige a(anwendung_, {}, &meldungen_);
    a.Form_Load();
    QLabel* jd = a.Feld("Julianisches_Datum");
    const QString erst = jd->text();
    // The last of five decimals steps every 0.864 s.
    QTRY_VERIFY_WITH_TIMEOUT(jd->text() != erst, 3000);
    bool ok = false;
    const double gezeigt = QString(jd->text()).replace(',', '.').toDouble(&ok);
    ASSERT_TRUE(ok);
    EXPECT_NEAR(gezeigt, Systemzeit_lesen(), 0.0001);
}

TEST_F(AnzeigeTest, JedesFeldUndJedesSteuerelementHatSeinWidget) {
    auto a = starten();
    for (const auto& [name, mitglied] : Feldliste()) {
        const QString n = QString::fromUtf8(name);
        if (n.startsWith("Frame(")) {
            EXPECT_NE(a->findChild<QGroupBox*>(n), nullptr) << name;
        } else {
            EXPECT_NE(a->findChild<QLabel*>(n), nullptr) << name;
            EXPECT_EQ(a->Feld(name), a->findChild<QLabel*>(n)) << name;
        }
    }
    for (const Steuerelement& s : Steuerelemente()) {
        QWidget* w = a->findChild<QWidget*>(QString::fromUtf8(s.name));
        ASSERT_NE(w, nullptr) << s.name;
        if (*s.eltern) {
            EXPECT_EQ(w->parentWidget()->objectName(), QString::fromUtf8(s.eltern)) << s.name;
        }
        EXPECT_EQ(w->x(), px(s.links, a.get())) << s.name;
        EXPECT_EQ(w->width(), px(s.breite, a.get())) << s.name;
    }
    // The caption sources of the tick are hidden labels that a caption file can reach.
    for (int i : {27, 28, 29, 30}) {
        ASSERT_NE(a->Beschriftung(i), nullptr);
        EXPECT_TRUE(a->Beschriftung(i)->isHidden());
    }
    EXPECT_EQ(a->Beschriftung(29)->text(), QString::fromUtf8("Phase (Fläche)"));
}

// The marks of the view menu after each handler, and what the fields show.
TEST_F(AnzeigeTest, MenuepunkteSetzenZustandMarkenUndFelder) {
    auto a = starten();
    auto markiert = [&](const char* n) { return a->Menuepunkt(n)->isChecked(); };
    auto ausloesen = [&](const char* n) { a->Menuepunkt(n)->trigger(); };

    // Start without a settings file: sexagesimal, Gregorian, area, not on top.
    EXPECT_TRUE(markiert("sexagesimal"));
    EXPECT_FALSE(markiert("dezimal"));
    EXPECT_TRUE(markiert("gregorianisch"));
    EXPECT_TRUE(markiert("Phasenfläche"));
    EXPECT_FALSE(markiert("Phasenwinkel"));
    EXPECT_FALSE(markiert("immer_im_Vordergrund"));
    EXPECT_TRUE(a->Feld("Breite")->text().contains(QString::fromUtf8("°"))) << a->Feld("Breite")->text().toStdString();

    ausloesen("dezimal");
    EXPECT_EQ(anwendung_.zustand.Winkeldarstellung, "dezimal");
    EXPECT_TRUE(markiert("dezimal"));
    EXPECT_FALSE(markiert("sexagesimal"));
    EXPECT_FALSE(a->Feld("Breite")->text().contains("'"));
    EXPECT_TRUE(a->Feld("Breite")->text().startsWith("51")) << a->Feld("Breite")->text().toStdString();

    ausloesen("sexagesimal");
    EXPECT_EQ(anwendung_.zustand.Winkeldarstellung, "sexagesimal");
    EXPECT_TRUE(a->Feld("Breite")->text().startsWith(QString::fromUtf8("51°28'40"))) << a->Feld("Breite")->text().toStdString();

    // Julian: the frame caption, the dates and the colour follow.
    const QString utc_greg = a->Feld("UTC")->text();
    ausloesen("julianisch");
    EXPECT_EQ(anwendung_.zustand.Kalenderdarstellung, "julianisch");
    EXPECT_TRUE(markiert("julianisch"));
    EXPECT_FALSE(markiert("gregorianisch"));
    EXPECT_EQ(a->Rahmen(20)->title(), "Universalzeit Julianisch");
    EXPECT_NE(a->Feld("UTC")->text(), utc_greg);
    EXPECT_EQ(a->Textfarbe(), QColor(0, 150, 0));
    ausloesen("gregorianisch");
    EXPECT_EQ(a->Rahmen(20)->title(), "Universalzeit Gregorianisch");
    EXPECT_EQ(a->Feld("UTC")->text(), utc_greg);
    EXPECT_EQ(a->Textfarbe(), QColor(120, 70, 0));

    // Angle or area: the phase caption and its value.
    ausloesen("Phasenwinkel");
    EXPECT_EQ(anwendung_.zustand.Mondphasendarstellung, "Winkel");
    EXPECT_TRUE(markiert("Phasenwinkel"));
    EXPECT_FALSE(markiert("Phasenfläche"));
    EXPECT_EQ(a->Rahmen(48)->title(), "Phase (Winkel)");
    const QString winkel = a->Feld("Phase")->text();
    ausloesen("Phasenfläche");
    EXPECT_EQ(a->Rahmen(48)->title(), QString::fromUtf8("Phase (Fläche)"));
    EXPECT_NE(a->Feld("Phase")->text(), winkel);
}

// A checkable action flips before its handler runs: F12 twice must come back
// to where it started, before and after the window is shown.
TEST_F(AnzeigeTest, ImmerImVordergrundHinUndZurueck) {
    auto a = starten();
    QAction* vorn = a->Menuepunkt("immer_im_Vordergrund");
    EXPECT_EQ(vorn->shortcut(), QKeySequence(Qt::Key_F12));
    EXPECT_FALSE(a->im_Vordergrund());
    vorn->trigger();
    EXPECT_EQ(anwendung_.zustand.Vordergrund, "ja");
    EXPECT_TRUE(vorn->isChecked());
    EXPECT_TRUE(a->im_Vordergrund());

    a->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(a.get()));
    const QPoint wo = a->pos();
    vorn->trigger();
    EXPECT_EQ(anwendung_.zustand.Vordergrund, "nein");
    EXPECT_FALSE(a->im_Vordergrund());
    EXPECT_TRUE(a->isVisible()); // the flag change must not hide the window
    vorn->trigger();
    EXPECT_EQ(anwendung_.zustand.Vordergrund, "ja");
    EXPECT_TRUE(a->im_Vordergrund());
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(a->pos(), wo);

    // Released for a modal dialog without changing the user's choice.
    a->Vordergrund_loesen();
    EXPECT_FALSE(a->im_Vordergrund());
    EXPECT_EQ(anwendung_.zustand.Vordergrund, "ja");
    a->Vordergrund_einstellen();
    EXPECT_TRUE(a->im_Vordergrund());
}

TEST_F(AnzeigeTest, AnsichtstexteAusDerDateiUndIhrRueckfall) {
    ini("Winkeldarstellung=Dezimal\r\nKalenderdarstellung=julianisch\r\nMondphasendarstellung=Winkel\r\n"
        "immer im Vordergrund=ja\r\n");
    auto a = starten();
    // Compared exactly: "Dezimal" is no choice and falls back to sexagesimal.
    EXPECT_EQ(anwendung_.zustand.Winkeldarstellung, "sexagesimal");
    EXPECT_TRUE(a->Menuepunkt("sexagesimal")->isChecked());
    EXPECT_FALSE(a->Menuepunkt("dezimal")->isChecked());
    EXPECT_TRUE(a->Menuepunkt("julianisch")->isChecked());
    EXPECT_TRUE(a->Menuepunkt("Phasenwinkel")->isChecked());
    EXPECT_TRUE(a->Menuepunkt("immer_im_Vordergrund")->isChecked());
    EXPECT_TRUE(a->im_Vordergrund());
}

TEST_F(AnzeigeTest, MenueTexteUndTasten) {
    auto a = starten();
    struct Fall { const char* name; const char* text; QKeySequence taste; };
    const Fall faelle[] = {
        {"speichern", "nur &speichern", {}},
        {"beenden", "nur &beenden", {}},
        {"beenden_und_speichern", "beenden &und speichern", {}},
        {"Ort", "&Ort", {}},
        {"julianisch", "&Julianisch", QKeySequence("Ctrl+J")},
        {"gregorianisch", "&Gregorianisch", QKeySequence("Ctrl+G")},
        {"dezimal", "&dezimal", QKeySequence(Qt::Key_F3)},
        {"sexagesimal", "&sexagesimal", QKeySequence(Qt::Key_F2)},
        {"Sonne", "&Sonnenbild", QKeySequence("Ctrl+S")},
        {"Mond", "&Mondbild", QKeySequence("Ctrl+M")},
        {"Phasenwinkel", "Phasen&winkel", QKeySequence("Ctrl+W")},
        {"Phasenfläche", "Phasen&fläche", QKeySequence("Ctrl+F")},
        {"immer_im_Vordergrund", "immer im &Vordergrund", QKeySequence(Qt::Key_F12)},
        {"Hilfe", "&Hilfe zu Kelvara", {}},
        {"Info", "&Info über Kelvara", {}},
    };
    for (const auto& f : faelle) {
        QAction* p = a->Menuepunkt(f.name);
        ASSERT_NE(p, nullptr) << f.name;
        EXPECT_EQ(p->text(), QString::fromUtf8(f.text)) << f.name;
        EXPECT_EQ(p->shortcut(), f.taste) << f.name;
    }
    for (const auto& [name, titel] : {std::pair{"Datei", "&Datei"}, std::pair{"Ansicht", "&Ansicht"},
                                      std::pair{"leer4", "&Kalender"}, std::pair{"leer2", "&Winkeldarstellung"},
                                      std::pair{"leer5", "Mond&phasendarstellung"}, std::pair{"leer3", "&Hilfe"}}) {
        ASSERT_NE(a->Menue(name), nullptr) << name;
        EXPECT_EQ(a->Menue(name)->title(), QString::fromUtf8(titel)) << name;
    }
}

TEST_F(AnzeigeTest, RahmenklickOeffnetSonnenOderMondbild) {
    auto a = starten();
    a->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(a.get()));
    auto klick = [&](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5)); };
    klick(a->Rahmen(10));
    klick(a->Rahmen(25));
    EXPECT_EQ(sonne_.gezeigt + mond_.gezeigt, 0);
    klick(a->Rahmen(38));
    EXPECT_EQ(sonne_.gezeigt, 1);
    klick(a->Feld("MoFi")); // a value label inside Frame(49)
    EXPECT_EQ(mond_.gezeigt, 1);
    klick(a->Beschriftung(19)); // "Frühling:" inside Frame(37)
    EXPECT_EQ(sonne_.gezeigt, 2);
    a->Menuepunkt("Mond")->trigger();
    EXPECT_EQ(mond_.gezeigt, 2);
    // The rare update has the pictures redrawn.
    EXPECT_GT(sonne_.ahnert, 0);
    EXPECT_GT(mond_.schatten, 0);
}

// Help opens at topic 1; the modal dialogs open with the window released
// from the top, and the user's choice is restored afterwards.
TEST_F(AnzeigeTest, HilfeInfoUndOrtAusDemMenue) {
    Anzeige* roh = nullptr;
    Dialogzeuge zeuge(roh);
    anwendung_.fenster.hilfe = &zeuge;
    anwendung_.fenster.info = &zeuge;
    ini("immer im Vordergrund=ja\r\n");
    auto a = starten();
    anwendung_.fenster.orte = &zeuge;
    roh = a.get();
    a->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(a.get()));
    ASSERT_TRUE(a->im_Vordergrund());
    a->Menuepunkt("Hilfe")->trigger();
    EXPECT_EQ(zeuge.themen, std::vector<int>{1});
    a->Menuepunkt("Info")->trigger();
    a->Menuepunkt("Ort")->trigger();
    EXPECT_EQ(zeuge.oben_beim_oeffnen, (std::vector<bool>{false, false}));
    EXPECT_EQ(zeuge.rueckgesetzt, 1); // the places dialog is reset before it opens
    EXPECT_TRUE(a->im_Vordergrund());
    EXPECT_EQ(anwendung_.zustand.Vordergrund, "ja");
}

// Captions and typical values fit their controls at the current scale; the
// window is rendered for a look by eye (run once more with QT_SCALE_FACTOR=2).
TEST_F(AnzeigeTest, TexteWerdenNichtAbgeschnitten) {
    auto a = starten();
    a->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(a.get()));
    for (QLabel* l : a->findChildren<QLabel*>()) {
        if (l->isHidden() || l->text().isEmpty()) continue;
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width())
            << l->objectName().toStdString() << ": " << l->text().toStdString();
    }
    for (QGroupBox* r : a->findChildren<QGroupBox*>()) {
        if (r->title().isEmpty()) continue;
        EXPECT_LE(r->fontMetrics().horizontalAdvance(r->title()) + 10, r->width())
            << r->objectName().toStdString() << ": " << r->title().toStdString();
    }
    const QString name = QString("anzeige_%1.png").arg(qRound(a->devicePixelRatioF() * 100));
    a->grab().save(QDir(QCoreApplication::applicationDirPath()).filePath(name));
}

// A tick repaints only its labels, over pieces of picture their boxes kept
// at the last full paint: the screen must then look as a full paint would.
TEST_F(AnzeigeTest, NeueWerteUeberGehaltenenStueckenWieGanzGemalt) {
    auto a = starten();
    a->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(a.get()));
    QCoreApplication::processEvents();
    a->Timer1().stop();
    QScreen* schirm = a->screen();
    const QImage zuerst = schirm->grabWindow(a->winId()).toImage();
    // A second later and a day later: new texts in most labels, repainted alone.
    for (const double spaeter : {1.0 / 86400, 1.0}) {
        jetzt_ += spaeter;
        a->update();
        QCoreApplication::processEvents();
        const QImage getickt = schirm->grabWindow(a->winId()).toImage();
        ASSERT_NE(getickt, zuerst);
        const QImage ganz = a->grab().toImage().convertToFormat(getickt.format());
        // The offscreen platform grabs a scaled window at logical size; X11 grabs its pixels.
        if (getickt.size() != ganz.size()) GTEST_SKIP() << "the platform's screen grab is not in device pixels";
        EXPECT_EQ(getickt, ganz);
    }
}

// Showing a stored instant stops the clock, disables the calendar menu and
// colours the descriptive texts by the instant's calendar; "jetzt" undoes it.
TEST_F(AnzeigeTest, ZeitmaschineWechseltDieBetriebsart) {
    auto a = starten();
    anwendung_.zustand.Zeitpunkt(3) = {2299160.5, "Reform", 'A'};
    auto schritt = [&](int index, bool hoch) {
        auto* p = a->findChild<Pfeiltasten*>(QString::fromUtf8("Zeitveränderung(%1)").arg(index));
        ASSERT_NE(p, nullptr);
        (hoch ? p->hoch() : p->runter())->click();
    };
    // With the live clock the up-downs change nothing.
    schritt(3, true);
    EXPECT_EQ(anwendung_.zustand.Zeitpunkt(3).JD, 2299160.5);

    a->Option1(3)->click();
    EXPECT_EQ(anwendung_.zustand.Zeitspeichernummer, 3);
    EXPECT_FALSE(a->Timer1().isActive());
    EXPECT_FALSE(a->Menue("leer4")->isEnabled());
    EXPECT_FALSE(a->Menuepunkt("julianisch")->isEnabled()); // Ctrl+J is dead with its menu
    EXPECT_EQ(a->Feld("Julianisches_Datum")->text(), "2299160,50000");
    EXPECT_EQ(a->Rahmen(20)->title(), "Universalzeit Gregorianisch (A)");
    EXPECT_EQ(a->Textfarbe(), QColor(200, 0, 0));
    EXPECT_EQ(a->Rahmen(31)->palette().color(QPalette::WindowText), QColor(200, 0, 0));
    EXPECT_EQ(a->Beschriftung(0)->palette().color(QPalette::WindowText), QColor(200, 0, 0));
    EXPECT_EQ(a->Option1(5)->palette().color(QPalette::WindowText), QColor(200, 0, 0));
    EXPECT_EQ(a->Feld("UTC")->palette().color(QPalette::WindowText), QColor(Qt::black));

    // One day back from 15 October 1582 is 4 October in the Julian calendar: blue at once.
    schritt(3, false);
    EXPECT_EQ(anwendung_.zustand.Zeitpunkt(3).JD, 2299159.5);
    EXPECT_TRUE(a->Feld("UTC")->text().startsWith("Do 4. Okt 1582")) << a->Feld("UTC")->text().toStdString();
    EXPECT_EQ(a->Rahmen(20)->title(), "Universalzeit Julianisch (A)");
    EXPECT_EQ(a->Textfarbe(), QColor(0, 0, 150));
    // A year up carries it past the reform: red again at once.
    schritt(5, true);
    EXPECT_EQ(a->Textfarbe(), QColor(200, 0, 0));
    EXPECT_EQ(a->Rahmen(20)->title(), "Universalzeit Gregorianisch (A)");

    // A view change keeps the stored instant's own calendar.
    anwendung_.zustand.Zeitpunkt(4) = {2453402.0, "Juli", 'J'};
    a->Option1_waehlen(4);
    EXPECT_EQ(a->Rahmen(20)->title(), "Universalzeit Julianisch (J)");
    a->Menuepunkt("dezimal")->trigger();
    EXPECT_EQ(a->Rahmen(20)->title(), "Universalzeit Julianisch (J)");
    EXPECT_EQ(anwendung_.zustand.Kalenderart, 'J');

    a->Option1(0)->click();
    EXPECT_EQ(anwendung_.zustand.Zeitspeichernummer, 0);
    EXPECT_TRUE(a->Timer1().isActive());
    EXPECT_EQ(a->Timer1().interval(), 200);
    EXPECT_TRUE(a->Menue("leer4")->isEnabled());
    EXPECT_TRUE(a->Menuepunkt("julianisch")->isEnabled());
    EXPECT_EQ(a->Textfarbe(), QColor(120, 70, 0));
    EXPECT_EQ(a->Rahmen(20)->title(), "Universalzeit Gregorianisch");
}

// Closing the main window ends the program even while another window is open.
TEST_F(AnzeigeTest, SchliessenBeendetAuchMitOffenemBild) {
    auto a = starten();
    a->show();
    QWidget bild;
    bild.show();
    QTimer::singleShot(0, a.get(), [&] { a->close(); });
    QTimer notbremse;
    bool haengt = false;
    notbremse.setSingleShot(true);
    QObject::connect(&notbremse, &QTimer::timeout, [&] { haengt = true; QApplication::exit(1); });
    notbremse.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(haengt);
    EXPECT_FALSE(a->Timer1().isActive());
}

} // namespace
} // namespace kel

int main(int argc, char** argv) {
    // Headless unless a display is asked for explicitly.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The windows are tested as the users see them: in a German locale (Qt
    // carries its own locale data, so this holds without the system locale).
    // A test that starts this binary again under a desktop's exact
    // environment sets its own marker and is left alone.
    const bool eigene_umgebung = !qEnvironmentVariableIsEmpty("KELVARA_TEST_DEUTSCHER_DESKTOP");
    if (!eigene_umgebung) qputenv("LC_ALL", "de_DE.UTF-8");
    QApplication app(argc, argv);
    if (!eigene_umgebung) std::setlocale(LC_NUMERIC, "C");
    // Closing the main window quits the application; the tests go on afterwards.
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
