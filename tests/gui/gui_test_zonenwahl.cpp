// The places dialog's zone chosen by name, the default zone of a new place,
// and the side of Greenwich said where the longitude is typed.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "fenster/Programm.h"
#include "files/Meldungen.h"
#include "tests/gui/Arbeitsordner.h"
#include "fenster/Orte.h"

namespace kel {
namespace {

constexpr int BERLIN = 209;  // Europe/Berlin in data/Kelvara.dat
constexpr int KOLKATA = 327; // Asia/Kolkata

class ZonenwahlTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner_.bereit());
        tz_vorher_ = qgetenv("TZ");
        tz_gesetzt_ = qEnvironmentVariableIsSet("TZ");
        p_ = std::make_unique<Programm>([] { return 2453502.25; }, &meldungen_);
        p_->starten();
        p_->anwendung.zustand.Ort(2) =
            {.Name = "Bad Toelz", .Breite = "47,7666666666667", .Laenge = "-11,55", .Zone = "1"};
        for (QWidget* w : p_->fenster())
            if (auto* o = qobject_cast<Orte*>(w)) d_ = o;
        ASSERT_NE(d_, nullptr);
        ASSERT_EQ(p_->anwendung.zustand.Zone(BERLIN).Zonenkennung, "Europe/Berlin");
        ASSERT_EQ(p_->anwendung.zustand.Zone(KOLKATA).Zonenkennung, "Asia/Kolkata");
        d_->Ruecksetzen_Click();
        d_->show();
    }
    void TearDown() override {
        if (tz_gesetzt_) qputenv("TZ", tz_vorher_);
        else qunsetenv("TZ");
        d_ = nullptr;
        p_.reset();
    }
    long zonennummer(int i) const { return p_->anwendung.zeilen.zeile(i).zonennummer; }

    testhilfe::Arbeitsordner ordner_;
    QByteArray tz_vorher_;
    bool tz_gesetzt_ = false;
    Meldungssammler meldungen_;
    std::unique_ptr<Programm> p_;
    Orte* d_ = nullptr;
};

TEST_F(ZonenwahlTest, NameWaehlenSetztDieNummerDerZeile) {
    QComboBox* wahl = d_->Zonenwahl(2);
    ASSERT_EQ(wahl->count(), static_cast<int>(p_->anwendung.zustand.Zeitzonen.size()));
    EXPECT_EQ(wahl->currentText(), "UTC");
    wahl->setCurrentIndex(wahl->findText("Europe/Berlin"));
    EXPECT_EQ(d_->Pointer(2)->value(), BERLIN);
    EXPECT_EQ(zonennummer(2), BERLIN);
    EXPECT_EQ(d_->Zeitzonenname(2)->text(), "MESZ"); // May 2005: summer time
    EXPECT_TRUE(d_->Knopf_Uebernehmen()->isEnabled());
    // The number box stays the stored value; the list follows it.
    d_->Pointer(2)->setValue(KOLKATA);
    EXPECT_EQ(wahl->currentText(), "Asia/Kolkata");
    EXPECT_EQ(wahl->toolTip(), "Asia/Kolkata");
    d_->Uebernehmen_Click();
    EXPECT_EQ(p_->anwendung.zustand.Ort(2).Zone, std::to_string(KOLKATA));
}

TEST_F(ZonenwahlTest, FilterBerlFindetBerlinUndDieWahlGilt) {
    QComboBox* wahl = d_->Zonenwahl(3);
    wahl->setFocus();
    wahl->lineEdit()->selectAll();
    QTest::keyClicks(wahl->lineEdit(), "Berl");
    EXPECT_EQ(d_->Zonenvorschlaege(3)->stringList(), QStringList{"Europe/Berlin"});
    // Typing alone chooses nothing.
    EXPECT_EQ(zonennummer(3), 1);
    QCompleter* c = wahl->completer();
    ASSERT_TRUE(c->popup()->isVisible());
    QTest::keyClick(c->popup(), Qt::Key_Down);
    QTest::keyClick(c->popup(), Qt::Key_Return);
    EXPECT_EQ(zonennummer(3), BERLIN);
    EXPECT_EQ(d_->Pointer(3)->value(), BERLIN);
    // A search given up shows the chosen zone again.
    QTest::keyClicks(wahl->lineEdit(), "xyz");
    wahl->lineEdit()->editingFinished();
    EXPECT_EQ(wahl->currentText(), "Europe/Berlin");
    EXPECT_EQ(zonennummer(3), BERLIN);
}

TEST_F(ZonenwahlTest, NeuerOrtBekommtDieZoneDesRechners) {
    const struct {
        const char* tz;
        long zone;
    } faelle[] = {{"Europe/Berlin", BERLIN}, {":Asia/Kolkata", KOLKATA}, {"Mars/Olympus_Mons", 1}};
    int zeile = 4;
    for (const auto& f : faelle) {
        qputenv("TZ", f.tz);
        QTest::keyClicks(d_->Ortsname(zeile), "Neu");
        EXPECT_EQ(zonennummer(zeile), f.zone) << f.tz;
        EXPECT_EQ(d_->Pointer(zeile)->value(), f.zone) << f.tz;
        ++zeile;
    }
    // A place that was there keeps its zone when its name is retyped.
    qputenv("TZ", "Europe/Berlin");
    d_->Ortsname(2)->clear();
    QTest::keyClicks(d_->Ortsname(2), "Bad Toelz");
    EXPECT_EQ(zonennummer(2), 1);
    // A zone chosen before the name is typed stays.
    d_->Pointer(7)->setValue(KOLKATA);
    QTest::keyClicks(d_->Ortsname(7), "Delhi");
    EXPECT_EQ(zonennummer(7), KOLKATA);
}

TEST_F(ZonenwahlTest, LaengeSagtOestlichOderWestlich) {
    EXPECT_TRUE(d_->Laengenhinweis()->isVisible());
    EXPECT_TRUE(d_->Laengenhinweis()->text().contains(QString::fromUtf8("westl.")));
    EXPECT_EQ(d_->Laengenseite(2)->text(), QString::fromUtf8("östl.")); // Bad Tölz, -11.55
    EXPECT_EQ(d_->Laengenseite(1)->text(), "");                          // Greenwich, 0
    EXPECT_EQ(d_->Laengenseite(3)->text(), "");                          // no place
    // What is read back is the applied value, not what is being typed.
    d_->Ortslaenge(2)->setText("74");
    EXPECT_EQ(d_->Laengenseite(2)->text(), QString::fromUtf8("östl."));
    d_->Uebernehmen_Click();
    EXPECT_EQ(d_->Laengenseite(2)->text(), "westl.");
}

} // namespace
} // namespace kel
