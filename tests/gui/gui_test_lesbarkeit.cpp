// Desktop conventions: every text readable under a light and a dark palette
// (measured on the rendered pixels), names for screen readers, and the
// keyboard's way through the windows.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QTest>
#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <memory>

#include "app/Lesbarkeit.h"
#include "app/Steuerelemente.h"
#include "fenster/Anzeige.h"
#include "fenster/Hilfeansicht.h"
#include "fenster/Pfeiltasten.h"
#include "fenster/Programm.h"
#include "fenster/Programmstil.h"
#include "files/Meldungen.h"
#include "tests/gui/Arbeitsordner.h"
#include "fenster/Orte.h"
#include "fenster/Zeitspeicher.h"

namespace kel {
namespace {

std::string s(const QString& t) { return t.toStdString(); }

// The dark palette desktops commonly give the Fusion style.
QPalette Dunkle_Palette() {
    QPalette p;
    const QColor fenster(53, 53, 53), grund(35, 35, 35), grau(127, 127, 127);
    p.setColor(QPalette::Window, fenster);
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, grund);
    p.setColor(QPalette::AlternateBase, fenster);
    p.setColor(QPalette::ToolTipBase, grund);
    p.setColor(QPalette::ToolTipText, Qt::white);
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Button, fenster);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Link, QColor(42, 130, 218));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, grund);
    p.setColor(QPalette::PlaceholderText, QColor(170, 170, 170));
    p.setColor(QPalette::Light, QColor(90, 90, 90));
    p.setColor(QPalette::Midlight, QColor(70, 70, 70));
    p.setColor(QPalette::Mid, QColor(40, 40, 40));
    p.setColor(QPalette::Dark, QColor(25, 25, 25));
    p.setColor(QPalette::Shadow, Qt::black);
    for (auto rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, rolle, grau);
    return p;
}

// A dark colour scheme as qt6ct keeps it (its "darker" scheme): the colours
// of the palette's roles in the order of QPalette::ColorRole.
QPalette Qt6ct_Palette() {
    const QString aktiv = "#ffffffff, #ff424245, #ff979797, #ff5e5c5b, #ff302f2e, #ff4a4947, #ffffffff, #ffffffff, "
                          "#ffffffff, #ff3d3d3d, #ff222020, #ffe7e4e0, #ff12608a, #fff9f9f9, #ff0986d3, #ffa70b06, "
                          "#ff5c5b5a, #ffffffff, #ff3f3f36, #ffffffff, #80ffffff";
    QPalette p;
    const QStringList farben = aktiv.split(", ");
    for (int rolle = 0; rolle < farben.size(); ++rolle)
        p.setColor(static_cast<QPalette::ColorRole>(rolle), QColor::fromString(farben[rolle]));
    for (auto rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, rolle, QColor(128, 128, 128));
    return p;
}

// The Fusion style's own light palette.
QPalette Helle_Palette() {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    return fusion->standardPalette();
}

Rgb rgb(QRgb c) { return {qRed(c), qGreen(c), qBlue(c)}; }

// The contrast of a text as drawn: in the area where the text lies, the
// colour most pixels have is the background, the pixel farthest from it is
// the text. Text is drawn without anti-aliasing here (see Lesbarkeit), so
// that pixel has the text's own colour, not a blend with the background.
struct Messung {
    double kontrast = 0;
    Rgb text, grund;
    int textpixel = 0;
};

Messung messen(const QImage& bild, QRect bereich) {
    bereich = bereich.intersected(bild.rect());
    std::map<QRgb, int> anzahl;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x) ++anzahl[bild.pixel(x, y) & 0xFFFFFF];
    Messung m;
    if (anzahl.empty()) return m;
    QRgb grund = 0;
    int meist = -1;
    for (const auto& [farbe, n] : anzahl)
        if (n > meist) grund = farbe, meist = n;
    m.grund = rgb(grund);
    m.kontrast = 1;
    for (const auto& [farbe, n] : anzahl) {
        if (farbe == grund) continue;
        m.textpixel += n;
        const double k = Kontrast(rgb(farbe), m.grund);
        if (k > m.kontrast) m.kontrast = k, m.text = rgb(farbe);
    }
    return m;
}

// Where each text of a window is drawn, in the window's coordinates.
struct Textstelle {
    QString wer;
    QRect bereich;
};

std::vector<Textstelle> Textstellen(QWidget* fenster) {
    std::vector<Textstelle> stellen;
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(fenster) || w->width() <= 0) continue;
        const QPoint ursprung = w->mapTo(fenster, QPoint(0, 0));
        const QString wer = w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName();
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->text().isEmpty()) continue;
            stellen.push_back({wer, l->contentsRect().translated(ursprung)});
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            if (g->title().isEmpty()) continue;
            QStyleOptionGroupBox opt;
            opt.initFrom(g);
            opt.text = g->title();
            opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            opt.textAlignment = g->alignment();
            const QRect r = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
            stellen.push_back({wer + " (Titel)", r.translated(ursprung)});
        } else if (auto* o = qobject_cast<QRadioButton*>(w)) {
            if (o->text().isEmpty()) continue;
            QStyleOptionButton opt;
            opt.initFrom(o);
            opt.text = o->text();
            const QRect r = o->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, o);
            stellen.push_back({wer, r.translated(ursprung)});
        }
    }
    return stellen;
}

// Every text of the window reaches the least contrast against what it is
// drawn on. Returns how many texts were measured.
std::size_t Fenster_pruefen(QWidget* fenster, const std::string& fall) {
    fenster->show();
    QApplication::processEvents();
    const QImage bild = fenster->grab().toImage();
    const double dpr = bild.devicePixelRatio();
    const std::vector<Textstelle> stellen = Textstellen(fenster);
    for (const Textstelle& t : stellen) {
        const QRect r(QPoint(qFloor(t.bereich.left() * dpr), qFloor(t.bereich.top() * dpr)),
                      QPoint(qCeil((t.bereich.right() + 1) * dpr) - 1, qCeil((t.bereich.bottom() + 1) * dpr) - 1));
        const Messung m = messen(bild, r);
        EXPECT_GT(m.textpixel, 0) << fall << ": " << s(t.wer) << " shows no text";
        EXPECT_GE(m.kontrast, MINDESTKONTRAST)
            << fall << ": " << s(fenster->objectName()) << "/" << s(t.wer) << " text " << m.text.r << "," << m.text.g
            << "," << m.text.b << " on " << m.grund.r << "," << m.grund.g << "," << m.grund.b;
    }
    return stellen.size();
}

class LesbarkeitTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner_.bereit());
        stil_ = QApplication::style()->name();
        palette_ = QApplication::palette();
        schrift_ = QApplication::font();
    }
    void TearDown() override {
        p_.reset();
        QApplication::setStyle(stil_);
        QApplication::setPalette(palette_);
        QApplication::setFont(schrift_);
    }

    // The program under a style and palette, as a desktop would set them before start.
    void starten(const QPalette& palette) {
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        QApplication::setPalette(palette);
        // Measured without anti-aliasing: the colours stay, the blends go.
        QFont f = QApplication::font();
        f.setStyleStrategy(QFont::NoAntialias);
        QApplication::setFont(f);
        p_ = std::make_unique<Programm>([] { return 2453502.25; }, &meldungen_);
        p_->starten();
        Zeitpunktdaten& zp = p_->anwendung.zustand.Zeitpunkt(3);
        zp = {2451545.25, "Jahrtausend", 'G'};
        p_->anwendung.zustand.Zeitpunkt(4) = {2299150.5, "vor der Reform", 'A'};
    }

    void alle_Fenster_pruefen(const std::string& fall) {
        Anzeige& a = p_->anzeige();
        // The main window in each colour of its scheme: captions, values, slot buttons.
        EXPECT_GE(Fenster_pruefen(&a, fall + ", live, gregorianisch"), 100u);
        a.Option1(3)->click();
        Fenster_pruefen(&a, fall + ", Zeitspeicher, gregorianisch");
        a.Option1(4)->click();
        Fenster_pruefen(&a, fall + ", Zeitspeicher, julianisch");
        a.Option1(0)->click();
        a.Menuepunkt("julianisch")->trigger();
        Fenster_pruefen(&a, fall + ", live, julianisch");
        // The other windows; the help and the moon picture have no label of their own.
        std::size_t texte = 0;
        for (QWidget* w : p_->fenster()) {
            if (w == &a) continue;
            if (auto* zs = qobject_cast<Zeitspeicher*>(w)) zs->laden(3);
            if (auto* h = qobject_cast<Hilfeansicht*>(w)) h->zeigen(2);
            // The red note about refused characters in a place name.
            if (auto* o = qobject_cast<Orte*>(w)) {
                o->Hinweis()->setText(QString::fromUtf8("Ortsnamen können kein"));
                // A longitude far from its zone: the row's hint in the same red.
                o->Ortsname(2)->setText("Sydney");
                o->Ortslaenge(2)->setText("151,2");
                o->Pointer(2)->setValue(209); // Europe/Berlin
                EXPECT_FALSE(o->Laengenzweifel(2)->isHidden()) << fall;
            }
            texte += Fenster_pruefen(w, fall);
            w->hide();
        }
        EXPECT_GE(texte, 50u);
    }

    testhilfe::Arbeitsordner ordner_;
    QString stil_;
    QPalette palette_;
    QFont schrift_;
    Meldungssammler meldungen_;
    std::unique_ptr<Programm> p_;
};

TEST_F(LesbarkeitTest, JederTextLesbarInHellerPalette) {
    starten(Helle_Palette());
    alle_Fenster_pruefen("hell");
}

TEST_F(LesbarkeitTest, JederTextLesbarInDunklerPalette) {
    starten(Dunkle_Palette());
    alle_Fenster_pruefen("dunkel");
    // The scheme's colours keep their hue on dark, only lighter: the brown of
    // the live clock is still more red than green, more green than blue; the
    // green mostly green.
    Anzeige& a = p_->anzeige();
    a.Option1(0)->click();
    a.Menuepunkt("gregorianisch")->trigger();
    const QColor braun = a.Rahmen(31)->palette().color(QPalette::WindowText);
    EXPECT_GT(braun.red(), braun.green());
    EXPECT_GT(braun.green(), braun.blue());
    EXPECT_GT(braun.lightness(), QColor(120, 70, 0).lightness());
    a.Menuepunkt("julianisch")->trigger();
    const QColor gruen = a.Beschriftung(0)->palette().color(QPalette::WindowText);
    EXPECT_GT(gruen.green(), gruen.red());
    EXPECT_EQ(gruen.red(), gruen.blue());
}

TEST_F(LesbarkeitTest, JederTextLesbarImDunklenFarbschemaVonQt6ct) {
    starten(Qt6ct_Palette());
    alle_Fenster_pruefen("qt6ct dunkel");
}

// A palette switched while the clock runs (a desktop going dark at night).
TEST_F(LesbarkeitTest, PalettenwechselImLauf) {
    starten(Helle_Palette());
    QApplication::setPalette(Dunkle_Palette());
    QApplication::processEvents();
    Fenster_pruefen(&p_->anzeige(), "hell, dann dunkel");
}

// Every piece of every help page that is a link or has a colour or a
// background of its own, measured where the page draws it, in each palette:
// the whole page drawn without anti-aliasing, each such piece's lines cut out.
TEST_F(LesbarkeitTest, HilfeseitenLesbarInJederPalette) {
    const struct {
        const char* name;
        QPalette palette;
    } paletten[] = {{"hell", Helle_Palette()}, {"dunkel", Dunkle_Palette()}, {"qt6ct dunkel", Qt6ct_Palette()}};
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QFont schrift = QApplication::font();
    schrift.setStyleStrategy(QFont::NoAntialias);
    QApplication::setFont(schrift);
    // The German pages and the English ones in hilfe/en: the same code shades both.
    QStringList seiten = QDir(QString(KELVARA_DATA_DIR) + "/hilfe").entryList({"*.html"});
    for (const QString& seite : QDir(QString(KELVARA_DATA_DIR) + "/hilfe/en").entryList({"*.html"}))
        seiten << "en/" + seite;
    ASSERT_GE(seiten.size(), 6);
    Hilfeansicht h({std::filesystem::path(KELVARA_DATA_DIR)}, &meldungen_);
    for (const auto& [name, palette] : paletten) {
        QApplication::setPalette(palette);
        // The change reaches the window, which then reshades the page.
        for (int runde = 0; runde < 3; ++runde) QApplication::processEvents();
        std::size_t gemessen = 0;
        // The page shown as the palette changes (a desktop going dark), then every page.
        QStringList folge = seiten;
        if (!h.Text()->source().isEmpty()) folge.prepend(QString());
        for (const QString& seite : folge) {
            const std::string fall =
                std::string(name) + ", " + (seite.isEmpty() ? "nach dem Wechsel, " + s(h.Text()->source().fileName()) : s(seite));
            if (!seite.isEmpty()) h.Text()->setSource(QUrl::fromLocalFile(QString(KELVARA_DATA_DIR) + "/hilfe/" + seite));
            QTextDocument* dok = h.Text()->document();
            dok->setTextWidth(600);
            QImage bild(dok->size().toSize(), QImage::Format_RGB32);
            bild.fill(h.Text()->palette().color(QPalette::Base));
            {
                QPainter maler(&bild);
                QAbstractTextDocumentLayout::PaintContext kontext;
                kontext.palette = h.Text()->palette();
                dok->documentLayout()->draw(&maler, kontext);
            }
            for (QTextBlock b = dok->begin(); b.isValid(); b = b.next()) {
                const QPointF oben = dok->documentLayout()->blockBoundingRect(b).topLeft();
                for (auto it = b.begin(); !it.atEnd(); ++it) {
                    const QTextFragment f = it.fragment();
                    const QTextCharFormat c = f.charFormat();
                    if (!(c.isAnchor() && !c.anchorHref().isEmpty()) && !c.hasProperty(QTextFormat::ForegroundBrush) &&
                        !c.hasProperty(QTextFormat::BackgroundBrush))
                        continue;
                    if (f.text().trimmed().isEmpty()) continue;
                    const int von = f.position() - b.position(), bis = von + f.length();
                    for (int i = 0; i < b.layout()->lineCount(); ++i) {
                        const QTextLine z = b.layout()->lineAt(i);
                        const int a = std::max(von, z.textStart()), e = std::min(bis, z.textStart() + z.textLength());
                        if (a >= e) continue;
                        const QRectF r(oben.x() + z.cursorToX(a), oben.y() + z.y(), z.cursorToX(e) - z.cursorToX(a),
                                       z.height());
                        const Messung m = messen(bild, r.toAlignedRect().adjusted(0, 0, -1, -1));
                        ++gemessen;
                        EXPECT_GE(m.kontrast, MINDESTKONTRAST)
                            << fall << ": \"" << s(f.text()) << "\" text " << m.text.r << "," << m.text.g << ","
                            << m.text.b << " on " << m.grund.r << "," << m.grund.g << "," << m.grund.b;
                    }
                }
            }
        }
        // The topic links of every page, the colour table and the marked word at least.
        EXPECT_GE(gemessen, 20u) << name;
    }
    EXPECT_TRUE(meldungen_.liste.empty());
}

// The keyboard focus as the controls of the windows show it: each kind of
// control drawn without and with the focus, got by Tab; the pixels that
// change are the indicator. It stands out 3:1 from the window around it, in
// each palette.
TEST_F(LesbarkeitTest, FokusanzeigeHebtSichAb) {
    const struct {
        const char* name;
        QPalette palette;
    } paletten[] = {{"hell", Helle_Palette()}, {"dunkel", Dunkle_Palette()}, {"qt6ct dunkel", Qt6ct_Palette()}};
    for (const auto& [name, palette] : paletten) {
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        Programmstil_setzen();
        QApplication::setPalette(palette);
        QWidget fenster;
        auto* anfang = new QPushButton("Anfang", &fenster);
        auto* knopf = new QPushButton("Übernehmen", &fenster);
        auto* zeile = new QLineEdit("52,5", &fenster);
        auto* wahl = new QRadioButton("gregorianisch", &fenster);
        auto* zahl = new QSpinBox(&fenster);
        auto* liste = new QComboBox(&fenster);
        liste->addItem("UTC");
        int y = 5;
        for (QWidget* w : std::initializer_list<QWidget*>{anfang, knopf, zeile, wahl, zahl, liste}) {
            w->setGeometry(10, y, 160, 32);
            y += 44;
        }
        fenster.resize(180, y);
        fenster.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
        anfang->setFocus(Qt::OtherFocusReason);
        for (QWidget* w : std::initializer_list<QWidget*>{knopf, zeile, wahl, zahl, liste}) {
            const QImage ohne = fenster.grab().toImage();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), w) << name;
            const QImage mit = fenster.grab().toImage();
            const Rgb umgebung = rgb(ohne.pixel(2, 2));
            std::map<QRgb, int> neu;
            // The pixels the focus leaves behind (the previous control) do not count.
            const double dpr = mit.devicePixelRatio();
            const QRectF bereich(QRectF(w->geometry().adjusted(-6, -6, 6, 6)).topLeft() * dpr,
                                 QRectF(w->geometry().adjusted(-6, -6, 6, 6)).size() * dpr);
            const QRect r = bereich.toAlignedRect();
            for (int yy = 0; yy < mit.height(); ++yy)
                for (int x = 0; x < mit.width(); ++x)
                    if (mit.pixel(x, yy) != ohne.pixel(x, yy) && r.contains(x, yy)) ++neu[mit.pixel(x, yy) & 0xFFFFFF];
            ASSERT_FALSE(neu.empty()) << name << " " << w->metaObject()->className() << " shows no focus";
            // The indicator's own colour: of the colours a stroke of it takes
            // (a few pixels at least, not a corner's blend), the one farthest
            // from the window; the rest are its blends with the surroundings.
            double kontrast = 0;
            for (const auto& [f, n] : neu)
                if (n >= 8) kontrast = std::max(kontrast, Kontrast(rgb(f), umgebung));
            EXPECT_GE(kontrast, FOKUSKONTRAST) << name << " " << w->metaObject()->className();
        }
    }
}

QString vorgelesen(QWidget* w) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(QAccessible::Name) : QString();
}

// What a field shows, as a screen reader reads it: its value, which its
// text interface must give alike.
QString Wert_vorgelesen(QWidget* w) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    if (!i || !i->textInterface()) return QStringLiteral("(kein Text)");
    const QString text = i->textInterface()->text(0, i->textInterface()->characterCount());
    return text == i->text(QAccessible::Value) ? text : QStringLiteral("(Wert und Text verschieden)");
}

TEST_F(LesbarkeitTest, BildschirmleserHoertWasJedesFeldZeigt) {
    starten(QApplication::palette());
    Anzeige& a = p_->anzeige();
    std::set<QString> namen;
    int werte = 0;
    for (const Steuerelement& st : Steuerelemente()) {
        if (st.art != Steuerart::Wert) continue;
        auto* l = a.findChild<QLabel*>(QString::fromUtf8(st.name));
        ASSERT_NE(l, nullptr) << st.name;
        const QString n = vorgelesen(l);
        EXPECT_FALSE(n.isEmpty()) << st.name;
        EXPECT_TRUE(namen.insert(n).second) << st.name << ": " << s(n);
        ++werte;
    }
    EXPECT_EQ(werte, 46);
    EXPECT_EQ(vorgelesen(a.Feld("lok_St")), "lokale Sternzeit");
    EXPECT_EQ(vorgelesen(a.Feld("EklMondLänge")), QString::fromUtf8("Mond eklipt. Länge"));
    EXPECT_EQ(vorgelesen(a.Feld("SU")), "lokale Sonnendaten Untergang");
    EXPECT_EQ(vorgelesen(a.Feld("Länge")), QString::fromUtf8("geogr. Länge"));

    // Besides what it is, each field tells what it shows, as its value and its text.
    for (const char* feld : {"lok_St", "UTC", "Länge", "EklMondLänge", "SA", "Frühling"}) {
        QLabel* l = a.Feld(feld);
        ASSERT_FALSE(l->text().isEmpty()) << feld;
        EXPECT_EQ(Wert_vorgelesen(l), l->text()) << feld;
    }

    // The steps say their unit, each arrow its unit and direction; the slot
    // buttons their slot and name.
    auto* jahr = a.findChild<Pfeiltasten*>(QString::fromUtf8("Zeitveränderung(5)"));
    auto* sterntag = a.findChild<Pfeiltasten*>(QString::fromUtf8("Zeitveränderung(6)"));
    EXPECT_EQ(vorgelesen(jahr), "Jahr");
    EXPECT_EQ(vorgelesen(jahr->hoch()), QString::fromUtf8("Jahr aufwärts"));
    EXPECT_EQ(vorgelesen(jahr->runter()), QString::fromUtf8("Jahr abwärts"));
    EXPECT_EQ(vorgelesen(sterntag), QString::fromUtf8("Sterntag: 23h 56m 4,091s"));
    std::set<QString> pfeile;
    for (Pfeiltasten* p : a.centralWidget()->findChildren<Pfeiltasten*>())
        for (QAbstractButton* k : {p->hoch(), p->runter()}) {
            EXPECT_TRUE(vorgelesen(k).startsWith(vorgelesen(p) + " ")) << s(vorgelesen(k));
            EXPECT_TRUE(pfeile.insert(vorgelesen(k)).second) << s(vorgelesen(k));
        }
    EXPECT_EQ(pfeile.size(), 16u);
    EXPECT_EQ(vorgelesen(a.Option1(0)), "jetzt");
    a.Option1(3)->click();
    EXPECT_EQ(vorgelesen(a.Option1(3)), "Zeitspeicher 3: Jahrtausend");
    EXPECT_EQ(vorgelesen(a.Option1(9)), "Zeitspeicher 9");
}

TEST_F(LesbarkeitTest, BildschirmleserKenntZeileUndSpalteImOrtsdialog) {
    starten(QApplication::palette());
    Orte* o = p_->anzeige().findChild<Orte*>();
    if (!o)
        for (QWidget* w : p_->fenster())
            if (auto* kandidat = qobject_cast<Orte*>(w)) o = kandidat;
    ASSERT_NE(o, nullptr);
    o->show();
    EXPECT_EQ(vorgelesen(o->Ortslaenge(2)), QString::fromUtf8("Ort 2, Länge"));
    EXPECT_EQ(vorgelesen(o->Ortsbreite(10)), "Ort 10, Breite");
    EXPECT_EQ(vorgelesen(o->Ortsname(1)), "Ort 1, Ortsbezeichnung");
    EXPECT_EQ(vorgelesen(o->Option1(4)), "Ort 4, Auswahl");
    EXPECT_EQ(vorgelesen(o->Pointer(3)), "Ort 3, Zeitzonennummer");
    // The status panels say their cell and show their value.
    EXPECT_EQ(vorgelesen(o->Zeitoffset(2)), "Ort 2, gegen UTC");
    EXPECT_EQ(vorgelesen(o->Zeitzonenname(5)), "Ort 5, Zeitzonenname");
    for (QLabel* l : {o->Zeitzonenname(1), o->Zeitoffset(1), o->Sommerdatum(1), o->Winterdatum(1)})
        EXPECT_EQ(Wert_vorgelesen(l), l->text()) << s(l->objectName());
    EXPECT_FALSE(o->Zeitoffset(1)->text().isEmpty());
    // Qt on Linux gives a list of zones its shown entry as name: what it is
    // comes from the label it is the buddy of.
    for (int i : {1, 7}) {
        QAccessibleInterface* wahl = QAccessible::queryAccessibleInterface(o->Zonenwahl(i));
        QStringList beschriftet;
        for (const auto& [quelle, art] : wahl->relations(QAccessible::Label)) beschriftet << quelle->text(QAccessible::Name);
        EXPECT_EQ(beschriftet, QStringList{QString("Ort %1, Zeitzone nach Name").arg(i)});
    }
    // Every input of the dialog has a name that says its row.
    std::set<QString> namen;
    for (QWidget* w : o->findChildren<QWidget*>()) {
        // The list of zones by name takes its typing in its edit line, which
        // carries the name (Qt on Linux gives an editable list's text as its name).
        const bool eingabe = qobject_cast<QLineEdit*>(w) || qobject_cast<QSpinBox*>(w) ||
                             qobject_cast<QRadioButton*>(w);
        if (!eingabe || qobject_cast<QSpinBox*>(w->parentWidget())) continue;
        const QString n = vorgelesen(w);
        EXPECT_TRUE(n.startsWith("Ort ")) << s(w->objectName()) << ": " << s(n);
        EXPECT_TRUE(namen.insert(n).second) << s(w->objectName()) << ": " << s(n);
    }
    EXPECT_EQ(namen.size(), 60u); // ten rows of choice, name, two coordinates, zone number, zone by name
}

// The widgets Tab visits from `start` on, until it comes round again.
std::vector<QWidget*> Tabrunde(QWidget* fenster, QWidget* start) {
    fenster->show();
    fenster->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(fenster));
    start->setFocus(Qt::TabFocusReason);
    std::vector<QWidget*> besucht{QApplication::focusWidget()};
    for (int k = 0; k < 500; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* w = QApplication::focusWidget();
        if (!w || w == besucht.front()) break;
        besucht.push_back(w);
    }
    return besucht;
}

TEST_F(LesbarkeitTest, TabFolgtDerLeseordnungDerZeitmaschine) {
    starten(QApplication::palette());
    Anzeige& a = p_->anzeige();
    a.Option1(3)->click(); // "Zeitspeicher ändern" is there only with a stored instant shown
    // Tab enters the slot buttons at the chosen one; the arrow keys move within them.
    const std::vector<QWidget*> runde = Tabrunde(&a, a.Option1(3));
    std::vector<std::string> namen;
    for (QWidget* w : runde) namen.push_back(s(w->objectName()));
    std::vector<std::string> erwartet{"Option1(3)"};
    for (const char* n : {"Zeitveränderung(5)", "Zeitveränderung(4)", "Zeitveränderung(3)", "Zeitveränderung(2)",
                          "Zeitveränderung(1)", "Zeitveränderung(0)", "Zeitveränderung(7)", "Zeitveränderung(6)",
                          "Zeitspeicher_ändern"})
        erwartet.push_back(n);
    EXPECT_EQ(namen, erwartet);
}

// Within the slot buttons the arrow keys move the choice, from "jetzt" on.
TEST_F(LesbarkeitTest, PfeiltastenWaehlenInDerZeitmaschine) {
    starten(QApplication::palette());
    Anzeige& a = p_->anzeige();
    a.show();
    a.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&a));
    a.Option1(0)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_TRUE(a.Option1(1)->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), a.Option1(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_TRUE(a.Option1(2)->isChecked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_TRUE(a.Option1(0)->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), a.Option1(0));
    // Back into the group from the steps with Shift+Tab, then on to slot 1.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), a.Option1(0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), a.Option1(0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_TRUE(a.Option1(1)->isChecked());
}

TEST_F(LesbarkeitTest, JedesDialogelementPerTabErreichbar) {
    starten(QApplication::palette());
    for (QWidget* w : p_->fenster()) {
        if (w == &p_->anzeige() || !qobject_cast<QDialog*>(w)) continue;
        if (auto* zs = qobject_cast<Zeitspeicher*>(w)) zs->laden(3);
        w->show();
        QApplication::processEvents();
        std::vector<QWidget*> bedienbar;
        for (QWidget* k : w->findChildren<QWidget*>()) {
            if (!k->isVisibleTo(w) || !k->isEnabled() || !(k->focusPolicy() & Qt::TabFocus) || k->focusProxy())
                continue;
            if (qobject_cast<QComboBox*>(k->parentWidget()) || qobject_cast<QSpinBox*>(k->parentWidget())) continue;
            bedienbar.push_back(k);
        }
        ASSERT_FALSE(bedienbar.empty()) << s(w->objectName());
        const std::vector<QWidget*> runde = Tabrunde(w, bedienbar.front());
        const auto erreicht = [&](QWidget* k) { return std::find(runde.begin(), runde.end(), k) != runde.end(); };
        for (QWidget* k : bedienbar) {
            // Tab enters a group of option buttons once; the arrow keys move within it.
            if (auto* o = qobject_cast<QRadioButton*>(k)) {
                const QList<QRadioButton*> gruppe = o->parentWidget()->findChildren<QRadioButton*>();
                EXPECT_TRUE(std::any_of(gruppe.begin(), gruppe.end(), [&](QRadioButton* g) { return erreicht(g); }))
                    << s(w->objectName()) << ": the group of " << s(k->objectName()) << " not reached by Tab";
                continue;
            }
            EXPECT_TRUE(erreicht(k)) << s(w->objectName()) << ": " << s(k->objectName()) << " not reached by Tab";
        }
        w->hide();
    }
}

} // namespace
} // namespace kel
