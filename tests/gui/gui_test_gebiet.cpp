// The window on a German desktop: QApplication takes the C library's locale
// from the environment, and the number texts must not follow it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <clocale>
#include <locale.h>
#include <map>
#include <sstream>

#include "app/Almanach.h"
#include "fenster/Anzeige.h"
#include "fenster/Systemgebiet.h"
#include "text/Winkel.h"
#include "files/Meldungen.h"

namespace kel {
namespace {

const char* const KIND = "KELVARA_TEST_DEUTSCHER_DESKTOP";

bool deutsch_installiert() {
    const locale_t l = newlocale(LC_ALL_MASK, "de_DE.UTF-8", locale_t{});
    if (l) freelocale(l);
    return l != locale_t{};
}

// The almanac's "Name: Text" lines, computed with the "C" locale in force.
std::map<std::string, std::string> kerntexte(const std::vector<std::string>& argumente, const std::string& ordner) {
    const std::string vorher = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "C");
    std::ostringstream aus, fehler;
    Almanach(argumente, ordner, Gebietsschema::deutsch(), 0, aus, fehler);
    std::setlocale(LC_NUMERIC, vorher.c_str());
    std::map<std::string, std::string> texte;
    std::istringstream zeilen(aus.str());
    for (std::string z; std::getline(zeilen, z);) {
        const auto p = z.find(": ");
        if (p != std::string::npos) texte[z.substr(0, p)] = z.substr(p + 2);
    }
    return texte;
}

// The test runs itself again as a new process with LANG=de_DE.UTF-8, since
// the toolkit reads the environment only when the application starts.
TEST(DeutscherDesktop, FensterZeigtDieZahlenDesKerns) {
    if (qEnvironmentVariableIsEmpty(KIND)) {
        if (!deutsch_installiert()) GTEST_SKIP() << "de_DE.UTF-8 is not installed (./test.sh generates it)";
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString& name : env.keys())
            if (name.startsWith("LC_") || name == "LANGUAGE") env.remove(name);
        env.insert("LANG", "de_DE.UTF-8");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert(KIND, "1");
        QProcess p;
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=DeutscherDesktop.FensterZeigtDieZahlenDesKerns"});
        ASSERT_TRUE(p.waitForFinished(60000));
        const QString aus = QString::fromUtf8(p.readAll());
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0) << aus.toStdString();
        EXPECT_TRUE(aus.contains("[  PASSED  ] 1 test.")) << aus.toStdString();
        return;
    }

    // The conditions of a German desktop.
    ASSERT_EQ(QLocale::system().language(), QLocale::German);
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");

    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    ASSERT_TRUE(QFile::copy(QString(KELVARA_DATA_DIR) + "/Kelvara.dat", ordner.path() + "/Kelvara.dat"));
    QFile ini(ordner.path() + "/Kelvara.ini");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("Winkeldarstellung=dezimal\r\nOrtsauswahl=2\r\nOrt2=Berlin;-13.4;52.5;209\r\n");
    ini.close();
    Anwendung z;
    z.zustand.Programmordner = ordner.path().toStdString();
    const double jetzt = 2461387.4629994;
    Meldungssammler meldungen;
    Anzeige a(z, [&] { return jetzt; }, &meldungen);
    a.Form_Load();
    EXPECT_TRUE(meldungen.liste.empty());

    auto kern = kerntexte({"--jd", "2461387.4629994"}, ordner.path().toStdString());
    EXPECT_EQ(kern["Julianisches_Datum"], "2461387,46300");
    EXPECT_EQ(kern["Länge"], "-13,400°");
    for (const char* name : {"Julianisches_Datum", "Mond_Abstand", "Sonne_Abstand", "Länge", "Breite",
                             "EklSonnenLänge", "lok_St", "UTC", "Ortszeit"}) {
        const QLabel* feld = a.Feld(name);
        ASSERT_NE(feld, nullptr) << name;
        EXPECT_EQ(feld->text().toStdString(), kern[name]) << name;
    }
}

// LANGUAGE=en on a German desktop: the window's locale value has the English
// words and names and keeps the decimal comma; the zone file's names are the
// English ones. Run again as a new process, as above.
TEST(DeutscherDesktop, EnglischeOberflaeche) {
    if (qEnvironmentVariableIsEmpty(KIND)) {
        if (!deutsch_installiert()) GTEST_SKIP() << "de_DE.UTF-8 is not installed (./test.sh generates it)";
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString& name : env.keys())
            if (name.startsWith("LC_") || name == "LANGUAGE") env.remove(name);
        env.insert("LANG", "de_DE.UTF-8");
        env.insert("LANGUAGE", "en");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert(KIND, "1");
        QProcess p;
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=DeutscherDesktop.EnglischeOberflaeche"});
        ASSERT_TRUE(p.waitForFinished(60000));
        const QString aus = QString::fromUtf8(p.readAll());
        EXPECT_EQ(p.exitCode(), 0) << aus.toStdString();
        EXPECT_TRUE(aus.contains("[  PASSED  ] 1 test.")) << aus.toStdString();
        return;
    }

    // A German desktop; Qt's system locale speaks English (LANGUAGE).
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    const Gebietsschema g = Systemgebiet();
    EXPECT_TRUE(g.englische_oberflaeche);
    EXPECT_EQ(g.dezimal, ",");
    EXPECT_EQ(g.tag_kurz[0], "Sun");
    EXPECT_EQ(g.monat_kurz[2], "Mar");

    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    ASSERT_TRUE(QFile::copy(QString(KELVARA_DATA_DIR) + "/Kelvara.dat", ordner.path() + "/Kelvara.dat"));
    QFile ini(ordner.path() + "/Kelvara.ini");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("Ortsauswahl=2\r\nOrt2=Longyearbyen;-15.6;78.2;209\r\n");
    ini.close();
    Anwendung z;
    z.zustand.Programmordner = ordner.path().toStdString();
    const double mittsommer = 2453543.0;
    Meldungssammler meldungen;
    Anzeige a(z, [&] { return mittsommer; }, &meldungen);
    a.Form_Load();
    EXPECT_TRUE(meldungen.liste.empty());
    EXPECT_EQ(a.Rahmen(13)->title(), "CEST");
    EXPECT_EQ(a.Feld("SA")->text(), "always");
    EXPECT_EQ(a.Feld("SU")->text(), "never");
    EXPECT_TRUE(a.Feld("Sonne_Abstand")->text().endsWith(" AU")) << a.Feld("Sonne_Abstand")->text().toStdString();
    EXPECT_TRUE(a.Feld("UTC")->text().startsWith("Tue 21. Jun 2005")) << a.Feld("UTC")->text().toStdString();
}

// A separator the program's readers do not know ("٫" in Arabic and Persian)
// becomes "." or ",", and the angle texts read back.
TEST(Systemgebiet, DezimaltrennerBleibtLesbar) {
    EXPECT_EQ(QLocale(QLocale::Arabic, QLocale::Egypt).decimalPoint(), QString::fromUtf8("٫"));
    const QLocale gebiete[] = {QLocale(QLocale::Arabic, QLocale::Egypt), QLocale(QLocale::Persian, QLocale::Iran),
                               QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::German, QLocale::Switzerland),
                               QLocale::c()};
    for (const QLocale& l : gebiete) {
        const Gebietsschema g = Systemgebiet(l);
        const std::string name = l.name().toStdString();
        EXPECT_TRUE(g.dezimal == "." || g.dezimal == ",") << name << " " << g.dezimal;
        const std::string winkel = Winkel_Text(-12.5, 2, "Winkel", true, g);
        EXPECT_DOUBLE_EQ(Winkel_Wert(winkel, 1, 1, g.dezimalpunkt()), -12.5) << name << " " << winkel;
        EXPECT_DOUBLE_EQ(Gebietszahl_Wert(Gebietszahl_Text(51.4777777777778, g), g), 51.4777777777778) << name;
    }
    EXPECT_EQ(Systemgebiet(QLocale(QLocale::German, QLocale::Germany)).dezimal, ",");
    EXPECT_EQ(Systemgebiet(QLocale::c()).dezimal, ".");
}

} // namespace
} // namespace kel
