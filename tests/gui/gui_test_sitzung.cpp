// The clock in whatever session it is started in (offscreen here, a
// Wayland compositor under tools/wayland_pruefen.sh): it starts, ticks with
// the computer's clock, and its menus and modal dialogs open and close.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <iostream>
#include <memory>

#include "fenster/Anzeige.h"
#include "fenster/Programm.h"
#include "files/Meldungen.h"

namespace kel {
namespace {

// Runs `oeffnen`, which shows a modal dialog, and hides the dialog again
// once it is on screen; returns the dialog that was seen.
QDialog* modal_sehen(const std::function<void()>& oeffnen) {
    QDialog* gesehen = nullptr;
    QTimer suchen;
    suchen.setInterval(20);
    QObject::connect(&suchen, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (d && d->isVisible()) {
            gesehen = d;
            d->hide();
        }
    });
    QTimer notbremse;
    notbremse.setSingleShot(true);
    QObject::connect(&notbremse, &QTimer::timeout, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->hide();
    });
    suchen.start();
    notbremse.start(5000);
    oeffnen();
    return gesehen;
}

TEST(SitzungTest, StartetTicktUndOeffnetMenuesUndDialoge) {
    std::cout << "Plattform: " << QGuiApplication::platformName().toStdString() << std::endl;
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString vorher = QDir::currentPath();
    QDir::setCurrent(ordner.path());
    ASSERT_TRUE(QFile::copy(QString(KELVARA_DATA_DIR) + "/Kelvara.dat", ordner.filePath("Kelvara.dat")));
    {
        Meldungssammler meldungen;
        Programm p({}, &meldungen); // the computer's clock
        p.starten();
        Anzeige& a = p.anzeige();
        a.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&a));

        // Ticks: the universal time moves on with the clock's timer.
        QLabel* utc = a.Feld("UTC");
        const QString anfang = utc->text();
        EXPECT_TRUE(QTest::qWaitFor([&] { return utc->text() != anfang; }, 3000)) << anfang.toStdString();
        EXPECT_TRUE(a.Timer1().isActive());

        // A menu opens.
        QMenu* ansicht = a.Menue("Ansicht");
        ansicht->popup(a.mapToGlobal(QPoint(20, 20)));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(ansicht));
        ansicht->hide();

        // The modal dialogs open over the clock and close.
        QDialog* orte = modal_sehen([&] { a.Menuepunkt("Ort")->trigger(); });
        ASSERT_NE(orte, nullptr);
        EXPECT_EQ(orte->objectName(), "Orte");
        QDialog* info = modal_sehen([&] { a.Menuepunkt("Info")->trigger(); });
        ASSERT_NE(info, nullptr);
        a.Option1(2)->click();
        auto* aendern = a.findChild<QPushButton*>(QString::fromUtf8("Zeitspeicher_ändern"));
        ASSERT_NE(aendern, nullptr);
        QDialog* speicher = modal_sehen([&] { aendern->click(); });
        ASSERT_NE(speicher, nullptr);
        EXPECT_NE(speicher, info);
        // The picture windows open beside it.
        a.Menuepunkt("Mond")->trigger();
        a.Menuepunkt("Sonne")->trigger();
        for (QWidget* w : p.fenster()) {
            if (w->objectName() == "Mondbild" || w->objectName() == "Sonnenbild") {
                EXPECT_TRUE(QTest::qWaitForWindowExposed(w)) << w->objectName().toStdString();
            }
        }
        EXPECT_EQ(meldungen.liste.size(), 1u); // only the missing settings file
    }
    QDir::setCurrent(vorher);
}

} // namespace
} // namespace kel
