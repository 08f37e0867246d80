/*
 * Tests the Anzeige window. After Form_Load it checks the title, a running 200 ms timer and the
 * caption of group box "Frame(20)". It also checks that the timer keeps updating the Julian date
 * label, once from an injected clock and once from the system clock; main runs the tests offscreen
 * by default.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include "app/gui/Anzeige.h"

namespace kel {
namespace {

TEST(Anzeige, ZeigtLebendigesJulianischesDatumUndTitel) {
    Anwendungszustand z;
    double jetzt = 2451545.0;
    Anzeige a(z, [&] { return jetzt; });
    a.Form_Load();
    EXPECT_EQ(a.windowTitle(), "Kelvara Version 2.0.6");
    EXPECT_TRUE(a.Timer1().isActive());
    EXPECT_EQ(a.Timer1().interval(), 200);

    QLabel* jd = a.Feld("Julianisches_Datum");
    ASSERT_NE(jd, nullptr);
    const QString erst = jd->text();
    // Either decimal separator is accepted, since the state's locale is left at its default here.
    EXPECT_TRUE(erst == "2451545,00000" || erst == "2451545.00000") << erst.toStdString();

    // The timer, not the test, must bring the next value into the window.
    jetzt += 0.5;
    // QTRY keeps the event loop turning for up to 2000 ms so Timer1 can fire; jetzt moved by half
    // a day, so the label should end in 50000.
    QTRY_VERIFY_WITH_TIMEOUT(jd->text() != erst, 2000);
    EXPECT_TRUE(jd->text().startsWith("2451545") && jd->text().endsWith("50000")) << jd->text().toStdString();

    auto* frame20 = a.findChild<QGroupBox*>("Frame(20)");
    ASSERT_NE(frame20, nullptr);
    EXPECT_EQ(frame20->title(), "Universalzeit Gregorianisch");
}

TEST(Anzeige, SystemuhrLaeuftWeiter) {
    Anwendungszustand z;
    Anzeige a(z);
    a.Form_Load();
    QLabel* jd = a.Feld("Julianisches_Datum");
    const QString erst = jd->text();
    // The last of five decimals steps every 0.864 s.
    QTRY_VERIFY_WITH_TIMEOUT(jd->text() != erst, 3000);
    bool ok = false;
    const double gezeigt = QString(jd->text()).replace(',', '.').toDouble(&ok);
    ASSERT_TRUE(ok);
    // 0.0001 days is about 8.6 s, which allows for the delay between the timer tick and this read.
    EXPECT_NEAR(gezeigt, Systemzeit_lesen(), 0.0001);
}

} // namespace
} // namespace kel

int main(int argc, char** argv) {
    // Headless unless a display is asked for explicitly.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable must be set before QApplication is built, because the platform plugin
    // is picked there.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
