#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QMainWindow>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyle>
#include <QToolButton>

#include "fenster/Programmstil.h"

namespace kel {
namespace {

bool bildformate_geladen() {
    QFile karte("/proc/self/maps");
    return karte.open(QIODevice::ReadOnly) && karte.readAll().contains("/imageformats/");
}

// The clock's menu bar and group boxes map no image plugin, and the menu
// bar's overflow button still has an arrow to show; Qt's own style maps
// them all for that arrow.
TEST(Programmstil, MenueleisteUndRahmenOhneBildformate) {
    if (bildformate_geladen()) GTEST_SKIP() << "an earlier test in this process loaded the image plugins";
    const QString vorher = QApplication::style()->name();
    Programmstil_setzen();
    auto* stil = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(stil, nullptr);
    EXPECT_EQ(stil->baseStyle()->name(), vorher); // the same look
    {
        QMainWindow w;
        QToolButton* ueberlauf = w.menuBar()->findChild<QToolButton*>("qt_menubar_ext_button");
        ASSERT_NE(ueberlauf, nullptr);
        EXPECT_FALSE(bildformate_geladen());
        const QImage pfeil = ueberlauf->icon().pixmap(16, 16).toImage();
        int sichtbar = 0;
        for (int y = 0; y < pfeil.height(); ++y)
            for (int x = 0; x < pfeil.width(); ++x) sichtbar += qAlpha(pfeil.pixel(x, y)) > 128;
        EXPECT_GT(sichtbar, 8);
        QGroupBox rahmen(QStringLiteral("Ort"));
        rahmen.resize(200, 100);
        const QImage bild = rahmen.grab().toImage();
        EXPECT_FALSE(bildformate_geladen());
        EXPECT_NE(bild.pixel(1, 60), bild.pixel(100, 60)); // a frame was drawn
    }
    // Qt's own style: the reason for the above.
    QApplication::setStyle(vorher);
    QMainWindow w;
    w.menuBar();
    EXPECT_TRUE(bildformate_geladen());
}

} // namespace
} // namespace kel
