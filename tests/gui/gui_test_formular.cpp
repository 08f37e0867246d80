#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLineEdit>
#include <QWidget>

#include "fenster/Formular.h"

namespace kel {
namespace {

// The one check of names for the settings file: what it drops, and where
// the cursor stays among the characters that remain.
TEST(Formular, NamenspruefungUndSchreibmarke) {
    const QString hoch = QString(QChar(0xD834)), tief = QString(QChar(0xDD1E)); // U+1D11E as a pair
    const struct {
        QString rein;
        int pos;
        QString raus;
        int neue_pos;
        bool abgewiesen;
    } faelle[] = {
        {QString::fromUtf8("Zürich 5€"), 3, QString::fromUtf8("Zürich 5€"), 3, false},
        {"Ba;d", 4, "Bad", 3, true},
        {"a\r\nb\tc", 1, "abc", 1, true},
        {"x" + hoch + tief + "y", 3, "xy", 1, true},      // a character beyond Windows-1252, before the cursor
        {"x" + hoch + "y", 3, "xy", 2, true},             // a lone surrogate
        {"x" + tief + "y" + hoch, 1, "xy", 1, true},      // lone surrogates after the cursor
        {QString::fromUtf8("Ω;€"), 0, QString::fromUtf8("€"), 0, true},
    };
    for (const auto& f : faelle) {
        int gemeldet = 0;
        Namenspruefer p([&gemeldet] { ++gemeldet; }, nullptr);
        QString text = f.rein;
        int pos = f.pos;
        EXPECT_EQ(p.validate(text, pos), QValidator::Acceptable);
        EXPECT_EQ(text, f.raus) << f.rein.toStdString();
        EXPECT_EQ(pos, f.neue_pos) << f.rein.toStdString();
        EXPECT_EQ(gemeldet, f.abgewiesen ? 1 : 0) << f.rein.toStdString();
        bool zulaessig = false;
        EXPECT_EQ(Namen_bereinigen(f.rein, &zulaessig), f.raus);
        EXPECT_EQ(zulaessig, !f.abgewiesen);
    }
}

// Building from a table: names, parents and places in twips; a control
// array's index read back from its name.
TEST(Formular, TabelleBauen) {
    QWidget wurzel;
    const std::vector<Steuerelement> tabelle{
        {"Frame(7)", Steuerart::Rahmen, "Rahmen", "", 0, 0, 2880, 1440},
        {"Daten(3)", Steuerart::Eingabe, "", "Frame(7)", 1440, 720, 720, 300},
        {"Quelle", Steuerart::Quelle, "Wort", "Frame(7)", 0, 0, 0, 0},
    };
    const auto w = Formular_bauen(&wurzel, tabelle);
    auto* rahmen = qobject_cast<QGroupBox*>(w.at("Frame(7)"));
    ASSERT_NE(rahmen, nullptr);
    EXPECT_EQ(rahmen->title(), "Rahmen");
    auto* feld = qobject_cast<QLineEdit*>(w.at("Daten(3)"));
    ASSERT_NE(feld, nullptr);
    EXPECT_EQ(feld->parentWidget(), rahmen);
    EXPECT_EQ(feld->objectName(), "Daten(3)");
    EXPECT_EQ(feld->geometry(), QRect(px(1440, &wurzel), px(720, &wurzel), px(720, &wurzel), px(300, &wurzel)));
    EXPECT_TRUE(w.at("Quelle")->isHidden());

    EXPECT_EQ(Feldindex("Frame(37)", "Frame"), 37);
    EXPECT_EQ(Feldindex("Frame(x)", "Frame"), -1);
    EXPECT_EQ(Feldindex("Label(3)", "Frame"), -1);
    EXPECT_EQ(Feldname("Daten", 9), "Daten(9)");
}

} // namespace
} // namespace kel
