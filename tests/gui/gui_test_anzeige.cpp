#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "app/gui/Anzeige.h"
#include "files/Meldungen.h"

namespace kel {
namespace {

// Each test starts the clock in an empty program folder of its own.
class AnzeigeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner_.isValid());
        vorher_ = QDir::currentPath();
        QDir::setCurrent(ordner_.path());
    }
    void TearDown() override { QDir::setCurrent(vorher_); }

    QTemporaryDir ordner_;
    QString vorher_;
    Meldungssammler meldungen_;
};

TEST_F(AnzeigeTest, ZeigtLebendigesJulianischesDatumUndTitel) {
    Anwendung z;
    double jetzt = 2451545.0;
    Anzeige a(z, [&] { return jetzt; }, &meldungen_);
    a.Form_Load();
    EXPECT_EQ(a.windowTitle(), "Kelvara Version 2.0.6");
    EXPECT_TRUE(a.Timer1().isActive());
    EXPECT_EQ(a.Timer1().interval(), 200);
    // Without data files both readers complain and the defaults stand.
    ASSERT_EQ(meldungen_.liste.size(), 2u);
    EXPECT_EQ(meldungen_.liste[0].first, "Fehler beim Lesen der Datei Kelvara.dat");
    EXPECT_EQ(meldungen_.liste[1].first, "Fehler beim Lesen der Datei Kelvara.ini");
    EXPECT_EQ(a.Feld("Ortsbezeichnung")->text(), "Greenwich");
    EXPECT_EQ(a.Rahmen(13)->title(), "UTC");

    QLabel* jd = a.Feld("Julianisches_Datum");
    ASSERT_NE(jd, nullptr);
    const QString erst = jd->text();
    EXPECT_TRUE(erst == "2451545,00000" || erst == "2451545.00000") << erst.toStdString();

    // The timer, not the test, must bring the next value into the window.
    jetzt += 0.5;
    QTRY_VERIFY_WITH_TIMEOUT(jd->text() != erst, 2000);
    EXPECT_TRUE(jd->text().startsWith("2451545") && jd->text().endsWith("50000")) << jd->text().toStdString();
    EXPECT_EQ(a.Rahmen(20)->title(), "Universalzeit Gregorianisch");
    // Local time and universal time agree in zone UTC.
    EXPECT_EQ(a.Feld("Ortszeit")->text(), a.Feld("UTC")->text());
}

TEST_F(AnzeigeTest, SystemuhrLaeuftWeiter) {
    Anwendung z;
    Anzeige a(z, {}, &meldungen_);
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

} // namespace
} // namespace kel

int main(int argc, char** argv) {
    // Headless unless a display is asked for explicitly.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
