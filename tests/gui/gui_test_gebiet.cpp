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
#include <memory>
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

// Runs test `name` again as a new process on a German desktop
// (LANG=de_DE.UTF-8, no LC_ variables) with LANGUAGE as given ("" for none),
// since the toolkit reads the environment only when the application starts;
// checks that it passed.
void als_neuer_prozess(const char* name, const QString& language) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& n : env.keys())
        if (n.startsWith("LC_") || n == "LANGUAGE") env.remove(n);
    env.insert("LANG", "de_DE.UTF-8");
    if (!language.isEmpty()) env.insert("LANGUAGE", language);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert(KIND, "1");
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=DeutscherDesktop.") + name});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString aus = QString::fromUtf8(p.readAll());
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << aus.toStdString();
    EXPECT_TRUE(aus.contains("[  PASSED  ] 1 test.")) << aus.toStdString();
}

// The main window started on a program folder holding the shipped zone file
// and a settings file of the lines `ini`, at instant `jetzt`; no message.
struct Startfenster {
    Startfenster(const char* ini, double jetzt) : jetzt_(jetzt) {
        EXPECT_TRUE(ordner.isValid());
        EXPECT_TRUE(QFile::copy(QString(KELVARA_DATA_DIR) + "/Kelvara.dat", ordner.path() + "/Kelvara.dat"));
        QFile datei(ordner.path() + "/Kelvara.ini");
        EXPECT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(ini);
        datei.close();
        z.zustand.Programmordner = ordner.path().toStdString();
        a = std::make_unique<Anzeige>(z, [this] { return jetzt_; }, &meldungen);
        a->Form_Load();
        EXPECT_TRUE(meldungen.liste.empty());
    }
    QTemporaryDir ordner;
    Anwendung z;
    Meldungssammler meldungen;
    double jetzt_;
    std::unique_ptr<Anzeige> a;
};

// The test runs itself again as a new process with LANG=de_DE.UTF-8.
TEST(DeutscherDesktop, FensterZeigtDieZahlenDesKerns) {
    if (qEnvironmentVariableIsEmpty(KIND)) {
        if (!deutsch_installiert()) GTEST_SKIP() << "de_DE.UTF-8 is not installed (./test.sh generates it)";
        als_neuer_prozess("FensterZeigtDieZahlenDesKerns", {});
        return;
    }

    // The conditions of a German desktop.
    ASSERT_EQ(QLocale::system().language(), QLocale::German);
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");

    Startfenster f("Winkeldarstellung=dezimal\r\nOrtsauswahl=2\r\nOrt2=Berlin;-13.4;52.5;209\r\n", 2461387.4629994);
    Anzeige& a = *f.a;

    auto kern = kerntexte({"--jd", "2461387.4629994"}, f.ordner.path().toStdString());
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
        als_neuer_prozess("EnglischeOberflaeche", QStringLiteral("en"));
        return;
    }

    // A German desktop; Qt's system locale speaks English (LANGUAGE).
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    const Gebietsschema g = Systemgebiet();
    EXPECT_TRUE(g.englische_oberflaeche);
    EXPECT_EQ(g.dezimal, ",");
    EXPECT_EQ(g.tag_kurz[0], "Sun");
    EXPECT_EQ(g.monat_kurz[2], "Mar");

    Startfenster f("Ortsauswahl=2\r\nOrt2=Longyearbyen;-15.6;78.2;209\r\n", 2453543.0); // midsummer 2005
    Anzeige& a = *f.a;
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
