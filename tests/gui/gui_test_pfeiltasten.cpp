#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "fenster/Pfeiltasten.h"

namespace kel {
namespace {

std::vector<bool> schritte(const QSignalSpy& spy) {
    std::vector<bool> r;
    for (const auto& args : spy) r.push_back(args.at(0).toBool());
    return r;
}

TEST(Pfeiltasten, MeldenJedeRichtungOhneEigenenWert) {
    Pfeiltasten p;
    p.setObjectName("Zeitveränderung(3)");
    p.resize(17, 22); // the 330-twip container at 96 dpi
    p.show();
    QSignalSpy spy(&p, &Pfeiltasten::schritt);
    // Up above down, each with a face of its own.
    EXPECT_LE(p.hoch()->geometry().bottom(), p.runter()->geometry().top());
    EXPECT_GT(p.hoch()->height(), 0);
    EXPECT_GT(p.runter()->height(), 0);

    // A down click after an up click is still a down click: no value is kept
    // that could make it read as "less up".
    QTest::mouseClick(p.hoch(), Qt::LeftButton);
    QTest::mouseClick(p.runter(), Qt::LeftButton);
    QTest::mouseClick(p.runter(), Qt::LeftButton);
    QTest::mouseClick(p.hoch(), Qt::LeftButton);
    EXPECT_EQ(schritte(spy), (std::vector<bool>{true, false, false, true}));

    // Keyboard users step with the arrow keys.
    spy.clear();
    QTest::keyClick(&p, Qt::Key_Down);
    QTest::keyClick(&p, Qt::Key_Up);
    EXPECT_EQ(schritte(spy), (std::vector<bool>{false, true}));
    EXPECT_EQ(p.objectName(), QString::fromUtf8("Zeitveränderung(3)"));
}

TEST(Pfeiltasten, GehaltenerKnopfWiederholt) {
    Pfeiltasten p;
    p.resize(17, 22);
    p.show();
    QSignalSpy spy(&p, &Pfeiltasten::schritt);
    QTest::mousePress(p.runter(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(spy.count() >= 3, 5000);
    QTest::mouseRelease(p.runter(), Qt::LeftButton);
    const auto gesehen = spy.count();
    for (const auto& args : spy) EXPECT_FALSE(args.at(0).toBool());
    // Released, it stays quiet.
    QTest::qWait(300);
    EXPECT_LE(spy.count(), gesehen + 1);
}

} // namespace
} // namespace kel
