// The real clock started in a folder holding a damaged data file: it shows
// the file's message where one is due, keeps ticking through the live clock,
// a stored instant and the pictures, and writes nothing.
//
// The damaged files are the regression corpus in tests/daten/beschaedigt,
// named TARGET--EXPECTATION--CASE: TARGET is the file they stand in for,
// EXPECTATION "meldet" (the file's message is due) or "still" (no message).
// Files too large to keep in the repository are made here.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "fenster/Anzeige.h"
#include "fenster/Programm.h"
#include "files/Meldungen.h"
#include "tests/support/Tempordner.h"

namespace kel {
namespace {

namespace fs = std::filesystem;

struct Fall {
    std::string name;    // for the messages of the test
    std::string ziel;    // Kelvara.ini, Kelvara.dat or Kelvara.txt
    bool meldet = false; // the file's message is due
    std::string inhalt;
};

std::vector<Fall> korpus() {
    std::vector<Fall> faelle;
    for (const auto& e : fs::directory_iterator(fs::path(KELVARA_TEST_DATA_DIR) / "beschaedigt")) {
        const std::string name = e.path().filename().string();
        const auto a = name.find("--");
        const auto b = name.find("--", a + 2);
        if (a == std::string::npos || b == std::string::npos) continue;
        std::ifstream ein(e.path(), std::ios::binary);
        std::string inhalt{std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
        faelle.push_back({name, name.substr(0, a), name.substr(a + 2, b - a - 2) == "meldet", std::move(inhalt)});
    }
    // Lines of a megabyte: as a name, as a number, as a line without any field.
    const std::string mb(1 << 20, 'x');
    const std::string ziffern(1 << 20, '9');
    faelle.push_back({"MB-Name", "Kelvara.ini", false, "Ortsauswahl=1\r\nOrt1=" + mb + ";-13.4;52.5;1\r\n"});
    faelle.push_back({"MB-Zahl", "Kelvara.ini", false, "Position links=" + ziffern + "\r\nOrt1=A;" + ziffern + ";-" +
                                                           ziffern + ";1\r\nZeitpunkt1=" + ziffern + ";a;G\r\n"});
    faelle.push_back({"MB-Ortsauswahl", "Kelvara.ini", true, "Ortsauswahl=" + ziffern + "\r\n"});
    faelle.push_back({"MB-Zonenname", "Kelvara.dat", false,
                      ";UTC;0;0;0;0;0;0;;0;0;0;0;0;0\r\n" + mb + ";" + mb + ";-60;0;0;0;0;0;;0;0;0;0;0;0\r\n"});
    faelle.push_back({"MB-Zeile", "Kelvara.dat", true, ";UTC;0;0;0;0;0;0;;0;0;0;0;0;0\r\n" + mb + "\r\n"});
    faelle.push_back({"MB-Beschriftung", "Kelvara.txt", false, "Ortszeit=" + mb + "\r\n" + mb + "\r\n"});
    return faelle;
}

// Name -> bytes of every entry of the folder, hidden ones included.
std::map<std::string, std::string> inhalt(const fs::path& ordner) {
    std::map<std::string, std::string> m;
    for (const auto& e : fs::directory_iterator(ordner)) {
        std::ifstream ein(e.path(), std::ios::binary);
        m[e.path().filename().string()] = {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
    }
    return m;
}

TEST(Beschaedigt, UhrUeberstehtJedeDatei) {
    const std::vector<Fall> faelle = korpus();
    ASSERT_GE(faelle.size(), 20u);
    const QString vorher = QDir::currentPath();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        testhilfe::Tempordner ordner("beschaedigt");
        // The other two files are good ones, so that every message comes from the damaged file.
        std::ifstream dat(fs::path(KELVARA_DATA_DIR) / "Kelvara.dat", std::ios::binary);
        ordner.schreiben("Kelvara.dat", {std::istreambuf_iterator<char>(dat), std::istreambuf_iterator<char>()});
        ordner.schreiben("Kelvara.ini", "Ortsauswahl=2\r\nOrt2=Berlin;-13.4;52.5;209\r\n"
                                        "Zeitpunkt1= 2451545.25;Mittag;G\r\n");
        ordner.schreiben(f.ziel, f.inhalt);
        const auto davor = inhalt(ordner.pfad());
        ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(ordner.pfad().string())));

        double jetzt = 2453502.25; // 2005-05-11 18:00 UT
        Meldungssammler meldungen;
        {
            Programm p([&jetzt] { return jetzt; }, &meldungen);
            p.starten();
            Anzeige& a = p.anzeige();
            a.show();

            const std::string titel = "Fehler beim Lesen der Datei " + f.ziel;
            if (f.meldet) {
                ASSERT_EQ(meldungen.liste.size(), 1u);
                EXPECT_EQ(meldungen.liste[0].first, titel);
            } else {
                EXPECT_TRUE(meldungen.liste.empty()) << meldungen.liste[0].first << ": " << meldungen.liste[0].second;
            }

            // Live ticks from the timer, one at a full minute, a stored instant
            // stepped, the two pictures drawn, and back to the live clock.
            QTest::qWait(220);
            for (int i = 1; i <= 5; ++i) {
                jetzt = 2453502.25 + i / 1440.0;
                a.update();
            }
            a.Option1(1)->click();
            a.Zeitveraenderung_Change(3, true);
            a.Menuepunkt("Sonne")->trigger();
            a.Menuepunkt("Mond")->trigger();
            QTest::qWait(10);
            a.Option1(0)->click();
            a.update();

            EXPECT_TRUE(a.isVisible());
            EXPECT_TRUE(a.Timer1().isActive());
            EXPECT_FALSE(a.Feld("UTC")->text().isEmpty());
            EXPECT_FALSE(a.Feld("Julianisches_Datum")->text().isEmpty());
            EXPECT_EQ(meldungen.liste.size(), f.meldet ? 1u : 0u); // nothing further while running
            for (QWidget* w : p.fenster()) w->hide();
        }
        ASSERT_TRUE(QDir::setCurrent(vorher));
        EXPECT_EQ(inhalt(ordner.pfad()), davor) << "the folder was written to";
    }
}

// A position the settings file holds but no screen could ever show leaves
// the window where the system puts it: beyond int, beyond the single's
// range, not a number. (One merely off the present screens is moved onto
// one; see ProgrammTest.PositionAusserhalbKommtAufDenBildschirm.)
TEST(Beschaedigt, PositionAusserhalbJedesBildschirms) {
    const QString vorher = QDir::currentPath();
    for (const char* zeilen : {"Position links=3e9\r\nPosition oben=0\r\n", "Position links=0\r\nPosition oben=-1e10\r\n",
                               "Position links=1e39\r\nPosition oben=1e39\r\n", "Position links=-1e39\r\n"}) {
        SCOPED_TRACE(zeilen);
        testhilfe::Tempordner ordner("position");
        ordner.schreiben("Kelvara.ini", zeilen);
        ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(ordner.pfad().string())));
        Meldungssammler meldungen;
        Programm p([] { return 2453502.25; }, &meldungen);
        const QPoint ohne_datei = p.anzeige().pos();
        p.starten();
        EXPECT_EQ(p.anzeige().pos(), ohne_datei);
        ASSERT_TRUE(QDir::setCurrent(vorher));
    }
    // A sensible position is still taken.
    testhilfe::Tempordner ordner("position");
    ordner.schreiben("Kelvara.ini", "Position links=1500\r\nPosition oben=1500\r\n");
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(ordner.pfad().string())));
    Meldungssammler meldungen;
    Programm p([] { return 2453502.25; }, &meldungen);
    p.starten();
    EXPECT_EQ(p.anzeige().pos(), QPoint(100, 100));
    ASSERT_TRUE(QDir::setCurrent(vorher));
}

} // namespace
} // namespace kel
