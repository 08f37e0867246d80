// The precise ephemeris as a user meets it: the item of the view menu, the
// mark in the title with the source and Delta T, the dialog, the choice kept
// across a restart, and the default texts back when it is switched off.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>

#include "fenster/Anzeige.h"
#include "fenster/Ephemeridenschalter.h"
#include "fenster/Programm.h"
#include "astro/GenaueEphemeride.h"
#include "files/Meldungen.h"
#include "tests/gui/Arbeitsordner.h"
#include "tests/support/Tempordner.h"

namespace kel {
namespace {

class EphemerideTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Genaue_Ephemeride_gebaut()) GTEST_SKIP() << "built without the Swiss Ephemeris";
        ASSERT_TRUE(ordner_.bereit());
    }
    std::unique_ptr<Programm> starten() {
        auto p = std::make_unique<Programm>([this] { return jetzt_; }, &meldungen_);
        p->starten();
        return p;
    }
    QByteArray ini() {
        QFile f(ordner_.filePath("Kelvara.ini"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The lines of the settings file besides the window position, which an
    // offscreen window may or may not know.
    qsizetype zeilen_ohne_position() {
        const QByteArray b = ini();
        return b.count('\n') - b.count("\nPosition ") - (b.startsWith("Position ") ? 1 : 0);
    }
    static QString mond(Programm& p) { return p.anzeige().Feld("EklMondLänge")->text(); }

    testhilfe::Arbeitsordner ordner_;
    Meldungssammler meldungen_;
    double jetzt_ = 2453502.25; // 2005-05-13 18:00 UT
};

TEST_F(EphemerideTest, EinschaltenSpeichernNeustartAusschalten) {
    QString reihen, titel;
    {
        auto p = starten();
        Ephemeridenschalter& e = p->ephemeridenschalter();
        reihen = mond(*p);
        titel = p->anzeige().windowTitle();
        EXPECT_FALSE(e.Schalter()->isChecked());
        EXPECT_EQ(e.Schalter()->shortcut(), QKeySequence(Qt::Key_F4));
        EXPECT_TRUE(e.Marke().isEmpty());
        // A user who never turns it on keeps the 26 lines.
        ASSERT_TRUE(p->speichern());
        EXPECT_EQ(zeilen_ohne_position(), 24);
        EXPECT_FALSE(ini().contains("Ephemeride="));

        e.Schalter()->trigger();
        EXPECT_TRUE(e.Schalter()->isChecked());
        EXPECT_NE(mond(*p), reihen);
        EXPECT_TRUE(e.Marke().contains("semo_18.se1")) << e.Marke().toStdString();
        EXPECT_TRUE(e.Marke().contains(QString::fromUtf8("\u0394T 64"))) << e.Marke().toStdString();
        EXPECT_EQ(p->anzeige().windowTitle(), titel + QString::fromUtf8(" \u2013 ") + e.Marke());

        // Delta T of the user's and refraction, through the dialog.
        e.Einstellen()->trigger();
        ASSERT_TRUE(e.Dialog()->isVisible());
        auto* fest = e.Dialog()->findChild<QCheckBox*>("DeltaT_fest");
        auto* wert = e.Dialog()->findChild<QDoubleSpinBox*>("DeltaT");
        ASSERT_TRUE(fest && wert);
        EXPECT_FALSE(wert->isEnabled());
        EXPECT_NEAR(wert->value(), 64.7, 0.05); // the model's value is shown
        fest->setChecked(true);
        EXPECT_TRUE(wert->isEnabled());
        wert->setValue(100);
        e.Dialog()->findChild<QCheckBox*>("Refraktion")->setChecked(true);
        e.Dialog()->accept();
        EXPECT_TRUE(e.Marke().contains(QString::fromUtf8("\u0394T 100"))) << e.Marke().toStdString();
        ASSERT_TRUE(p->speichern());
        EXPECT_EQ(zeilen_ohne_position(), 25);
        EXPECT_TRUE(ini().endsWith("\r\nEphemeride=genau; 100;ja\r\n")) << ini().right(40).toStdString();
    }
    {
        // The choice is kept; switched off, the default texts return.
        auto p = starten();
        Ephemeridenschalter& e = p->ephemeridenschalter();
        EXPECT_TRUE(e.Schalter()->isChecked());
        EXPECT_TRUE(e.Marke().contains(QString::fromUtf8("\u0394T 100")));
        e.Schalter()->trigger();
        EXPECT_FALSE(e.Schalter()->isChecked());
        EXPECT_TRUE(e.Marke().isEmpty());
        EXPECT_EQ(p->anzeige().windowTitle(), titel);
        EXPECT_EQ(mond(*p), reihen);
    }
}

// With the ephemeris folder empty the library's analytical theory answers;
// the mark says so instead of naming a file, and no message box appears.
TEST_F(EphemerideTest, OhneDateienSagtDieMarkeDieAnalytischeTheorie) {
    const testhilfe::Tempordner leer("ephe");
    ASSERT_EQ(setenv("SE_EPHE_PATH", leer.pfad().c_str(), 1), 0);
    auto p = starten();
    meldungen_.liste.clear();
    p->ephemeridenschalter().Schalter()->trigger();
    const QString marke = p->ephemeridenschalter().Marke();
    unsetenv("SE_EPHE_PATH");
    EXPECT_TRUE(marke.contains("analytisch (Moshier)")) << marke.toStdString();
    EXPECT_FALSE(marke.contains(".se1"));
    EXPECT_TRUE(meldungen_.liste.empty());
}

} // namespace
} // namespace kel
