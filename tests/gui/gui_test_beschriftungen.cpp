#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <fstream>

#include "fenster/Beschriftungen.h"

// Readable failures.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kel {
namespace {

template <typename T>
T* benannt(T* w, const char* name) {
    w->setObjectName(QString::fromUtf8(name));
    return w;
}

// A main window with a menu (a menu, an item, a command on the bar itself),
// frames and labels, a hidden caption source, an empty label and controls
// that are no captions; and a dialog that shares captions with it.
class Fenster : public ::testing::Test {
protected:
    void SetUp() override {
        haupt.setObjectName("Anzeige");
        haupt.setWindowTitle("Uhr");
        datei = benannt(haupt.menuBar()->addMenu("&Datei"), "Datei");
        speichern = benannt(datei->addAction("nur &speichern"), "speichern");
        ort = benannt(haupt.menuBar()->addAction("&Ort"), "Ort");
        auto* mitte = new QWidget(&haupt);
        haupt.setCentralWidget(mitte);
        rahmen = benannt(new QGroupBox("Ort", mitte), "Frame(10)");
        tag = benannt(new QLabel("Tag", rahmen), "Label(14)");
        quelle = benannt(new QLabel("Universalzeit Gregorianisch", mitte), "Label(27)");
        quelle->hide();
        leer = benannt(new QLabel(mitte), "Label(18)");
        jetzt = benannt(new QRadioButton("jetzt", mitte), "Option1(0)");
        ohne_namen = new QLabel("Tag", mitte);
        intern = benannt(new QPushButton("Tag", mitte), "qt_intern");

        dialog.setObjectName("Zeitspeicher");
        dialog.setWindowTitle("Zeitspeicher ändern");
        dialog_tag = benannt(new QLabel("Tag", &dialog), "Bezeichnung(0)");
        dialog_jetzt = benannt(new QPushButton("jetzt", &dialog), "jetzt");
    }

    QMainWindow haupt;
    QDialog dialog;
    QMenu* datei;
    QAction *speichern, *ort;
    QGroupBox* rahmen;
    QLabel *tag, *quelle, *leer, *ohne_namen, *dialog_tag;
    QRadioButton* jetzt;
    QPushButton *intern, *dialog_jetzt;
};

TEST_F(Fenster, ZeilenTreffenGenauUndWirkenDerReiheNach) {
    std::string takt = "Universalzeit Gregorianisch";
    // The dialog listed twice: every caption still goes through the lines once.
    Beschriftungen_anwenden({{"*nie", "x"},
                             {"&Ort", "&Place"},
                             {"Ort", "Location"},
                             {"Day", "wrong: applied twice"},
                             {"Tag", "Day"},
                             {"jetzt", "now"},
                             {"now", "right now"},
                             {"nur &speichern", "&Save"},
                             {"&Datei", "&File"},
                             {"Universalzeit Gregorianisch", "Universal time (Gregorian)"},
                             {"Zeitspeicher ändern", "Edit time memory"}},
                            {&haupt, &dialog, &dialog}, {&takt, &takt});
    EXPECT_EQ(ort->text(), "&Place");        // the command on the menu bar
    EXPECT_EQ(rahmen->title(), "Location");  // "Ort" without the access key
    EXPECT_EQ(datei->title(), "&File");
    EXPECT_EQ(speichern->text(), "&Save");
    EXPECT_EQ(tag->text(), "Day");           // on both windows
    EXPECT_EQ(dialog_tag->text(), "Day");
    EXPECT_EQ(jetzt->text(), "right now");   // A=B, then B=C
    EXPECT_EQ(dialog_jetzt->text(), "right now");
    EXPECT_EQ(dialog.windowTitle(), "Edit time memory");
    EXPECT_EQ(quelle->text(), "Universal time (Gregorian)"); // hidden, still a caption
    EXPECT_EQ(takt, "Universal time (Gregorian)");
    // Not the program's own captions.
    EXPECT_EQ(ohne_namen->text(), "Tag");
    EXPECT_EQ(intern->text(), "Tag");
    EXPECT_EQ(haupt.windowTitle(), "Uhr");
}

TEST_F(Fenster, LeereBeschriftungenNurBeiEigenenElementen) {
    haupt.resize(40, 200); // too narrow for the bar: Qt shows its extension button
    haupt.show();
    QApplication::processEvents();
    auto* erweiterung = haupt.menuBar()->findChild<QToolButton*>("qt_menubar_ext_button");
    ASSERT_NE(erweiterung, nullptr);
    const QString erweiterung_vorher = erweiterung->text();

    Beschriftungen_anwenden({{"", "X"}}, {&haupt, &dialog});
    EXPECT_EQ(leer->text(), "X");
    EXPECT_EQ(erweiterung->text(), erweiterung_vorher);
    EXPECT_EQ(datei->windowTitle(), ""); // a menu's popup has no caption of its own
    EXPECT_EQ(datei->title(), "&Datei");
    haupt.hide();
}

TEST_F(Fenster, DateiLesenOderNicht) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const std::filesystem::path pfad = ordner.path().toStdString();
    const QStringList vorher = Beschriftungen_sammeln({&haupt, &dialog});
    Beschriftungen_lesen(pfad, {&haupt, &dialog}); // no file: nothing changes, nothing is shown
    EXPECT_EQ(Beschriftungen_sammeln({&haupt, &dialog}), vorher);

    std::ofstream(pfad / "Kelvara.txt", std::ios::binary) << "Zeitspeicher \xE4ndern=Edit\r\n*Tag=Kommentar\r\nTag=Day\r\n";
    Beschriftungen_lesen(pfad, {&haupt, &dialog});
    EXPECT_EQ(dialog.windowTitle(), "Edit");
    EXPECT_EQ(tag->text(), "Day");
}

TEST_F(Fenster, SammeltJedeBeschriftungEinmal) {
    const QStringList alle = Beschriftungen_sammeln({&haupt, &dialog, &haupt});
    const QStringList erwartet = {"Uhr", "&Datei", "nur &speichern", "&Ort", "Ort", "Tag",
                                  "Universalzeit Gregorianisch", "", "jetzt", "Zeitspeicher ändern", "Tag", "jetzt"};
    QStringList a = alle, e = erwartet;
    a.sort();
    e.sort();
    EXPECT_EQ(a, e) << alle.join("|").toStdString();
}

} // namespace
} // namespace kel
