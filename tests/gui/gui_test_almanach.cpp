// The almanac program itself, run as a user would: its JSON is read back with
// Qt's parser, its locale comes from the environment.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QDir>
#include <QTemporaryDir>
#include <clocale>
#include <locale.h>
#include <sstream>

#include "app/Almanach.h"
#include "app/Takt.h"

namespace kel {
namespace {

// Exit status and the raw bytes the program wrote to stdout and stderr.
struct Ergebnis {
    int status;
    QByteArray aus, fehler;
};

// Runs the almanac program with the given arguments and working directory, under a controlled
// locale environment.
Ergebnis almanach(const QStringList& argumente, const QString& lang, const QString& ordner,
                  const QString& lc_all = {}, const QString& language = {}) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL, LC_MESSAGES and LANGUAGE are dropped from the inherited environment, so the host's
    // settings cannot override the LANG under test. LC_ALL and LANGUAGE are set again only when a
    // case asks for them.
    env.remove("LC_ALL");
    env.remove("LC_MESSAGES");
    env.remove("LANGUAGE");
    env.insert("LANG", lang);
    if (!lc_all.isEmpty()) env.insert("LC_ALL", lc_all);
    if (!language.isEmpty()) env.insert("LANGUAGE", language);
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(ordner);
    p.start(KELVARA_ALMANACH, argumente);
    // After 30 s the test fails, but whatever output was captured is still returned.
    EXPECT_TRUE(p.waitForFinished(30000));
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

TEST(AlmanachProgramm, JsonHatGenauDieSchluessel) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    ASSERT_TRUE(QFile::copy(QString(KELVARA_DATA_DIR) + "/Kelvara.dat", ordner.path() + "/Kelvara.dat"));
    // JD 2453502.5 is 12 May 2005, 0:00 UTC, as the plain-text test below also shows.
    const Ergebnis e = almanach({"--jd", "2453502.5", "--json", "--zone", "2"}, "de_DE.UTF-8", ordner.path());
    ASSERT_EQ(e.status, 0) << e.fehler.toStdString();
    QJsonParseError fehler;
    const QJsonDocument doc = QJsonDocument::fromJson(e.aus, &fehler);
    ASSERT_EQ(fehler.error, QJsonParseError::NoError) << fehler.errorString().toStdString();
    ASSERT_TRUE(doc.isObject());
    QStringList erwartet;
    // The expected keys are every Feldliste name plus seven extra keys. Both lists are sorted, so
    // key order does not matter. The total is pinned at 55 so that an empty or shrunken Feldliste
    // cannot pass.
    for (const auto& [name, mitglied] : Feldliste()) erwartet << QString::fromUtf8(name);
    erwartet << "Zeitoffset" << "Sommerdatum" << "Winterdatum" << "Sonnenbild.Wert(4)" << "Sonnenbild.Wert(5)"
             << "Sonnenbild.Wert(6)" << "Sonnenbild.Wert(7)";
    QStringList bekommen = doc.object().keys();
    erwartet.sort();
    bekommen.sort();
    EXPECT_EQ(bekommen, erwartet);
    EXPECT_EQ(erwartet.size(), 55);
    // The German locale gives a decimal comma and five decimal places.
    EXPECT_EQ(doc.object()["Julianisches_Datum"].toString(), "2453502,50000");
    EXPECT_EQ(doc.object()["Ortsbezeichnung"].toString(), "Greenwich");
    // Only the settings file is missing: the zone file was read.
    EXPECT_TRUE(e.fehler.contains("Kelvara.ini"));
    EXPECT_FALSE(e.fehler.contains("Kelvara.dat"));
}

// The words follow the interface language, the separator the locale: a
// polar summer day in the Central European zone of the shipped zone file.
TEST(AlmanachProgramm, WoerterNachDerSpracheDerOberflaeche) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    ASSERT_TRUE(QFile::copy(QString(KELVARA_DATA_DIR) + "/Kelvara.dat", ordner.path() + "/Kelvara.dat"));
    // At 78.2° north the sun never sets on this day, so rise and set become words rather than
    // times.
    const QStringList argumente = {"--jd", "2453543.0", "--laenge", "-15.6", "--breite", "78.2", "--zone", "209", "--json"};
    const struct {
        const char *lang, *lc_all, *language;
        const char *zone, *aufgang, *untergang, *einheit, *tag, *jd;
    } faelle[] = {
        {"de_DE.UTF-8", "", "", "MESZ", "immer", "nie", " AE", "Di ", "2453543,00000"},
        {"C", "C", "", "MESZ", "immer", "nie", " AE", "Tue ", "2453543.00000"},
        {"C.UTF-8", "", "", "MESZ", "immer", "nie", " AE", "Tue ", "2453543.00000"},
        {"en_US.UTF-8", "", "", "CEST", "always", "never", " AU", "Tue ", "2453543.00000"},
        {"de_DE.UTF-8", "", "en", "CEST", "always", "never", " AU", "Tue ", "2453543,00000"},
        {"en_AU.UTF-8", "", "de", "MESZ", "immer", "nie", " AE", "Tue ", "2453543.00000"},
    };
    for (const auto& f : faelle) {
        // All rows share one folder, so each failure is labelled with its LANG, LC_ALL and
        // LANGUAGE.
        SCOPED_TRACE(std::string(f.lang) + " " + f.lc_all + " " + f.language);
        const Ergebnis e = almanach(argumente, f.lang, ordner.path(), f.lc_all, f.language);
        ASSERT_EQ(e.status, 0) << e.fehler.toStdString();
        const QJsonObject o = QJsonDocument::fromJson(e.aus).object();
        // Rows 5 and 6 show that LANGUAGE alone picks the words, while the separator in the JD
        // still follows LANG. Only the first row expects a German weekday.
        EXPECT_EQ(o["Frame(13)"].toString().toStdString(), f.zone);
        EXPECT_EQ(o["SA"].toString().toStdString(), f.aufgang);
        EXPECT_EQ(o["SU"].toString().toStdString(), f.untergang);
        EXPECT_TRUE(o["Sonne_Abstand"].toString().endsWith(f.einheit)) << o["Sonne_Abstand"].toString().toStdString();
        EXPECT_TRUE(o["UTC"].toString().startsWith(f.tag)) << o["UTC"].toString().toStdString();
        EXPECT_EQ(o["Julianisches_Datum"].toString().toStdString(), f.jd);
    }
}

TEST(AlmanachProgramm, GebietsschemaUndFehlerstatus) {
    QTemporaryDir ordner;
    // No zone file is in this folder, yet the run succeeds and prints "key: value" lines rather
    // than JSON.
    const Ergebnis en = almanach({"--jd", "2453502.5"}, "C", ordner.path());
    ASSERT_EQ(en.status, 0);
    EXPECT_TRUE(en.aus.contains("Julianisches_Datum: 2453502.50000\n")) << en.aus.toStdString();
    EXPECT_TRUE(en.aus.contains("UTC: Thu 12. May 2005 0:00:00\n")) << en.aus.toStdString();
    const Ergebnis de = almanach({"--jd", "2453502.5"}, "de_DE.UTF-8", ordner.path());
    EXPECT_TRUE(de.aus.contains("UTC: Do 12. Mai 2005 0:00:00\n")) << de.aus.toStdString();
    // A non-numeric JD, an unknown calendar letter, an out-of-range zone and an unknown option.
    // Each must exit with status 2, print nothing to stdout and explain the problem on stderr.
    for (const QStringList& falsch : {QStringList{"--jd", "x"}, QStringList{"--kalender", "Q"},
                                      QStringList{"--zone", "99999"}, QStringList{"--was"}}) {
        const Ergebnis e = almanach(falsch, "C", ordner.path());
        EXPECT_EQ(e.status, 2) << falsch.join(' ').toStdString();
        EXPECT_TRUE(e.aus.isEmpty());
        EXPECT_FALSE(e.fehler.isEmpty());
    }
    // Neither the good runs nor the bad ones may create a settings or zone file.
    EXPECT_TRUE(QDir(ordner.path()).entryList(QDir::Files).isEmpty()); // nothing written
}

// The program sets the C library's locale from the environment; under a
// German one it prints exactly what the core gives for the German locale value.
TEST(AlmanachProgramm, DeutschesGebietGibtNurNamenUndKomma) {
    // Probes whether the locale is installed and frees it at once. Without it the comparison below
    // would be meaningless.
    const locale_t de = newlocale(LC_ALL_MASK, "de_DE.UTF-8", locale_t{});
    if (!de) GTEST_SKIP() << "de_DE.UTF-8 is not installed (./test.sh generates it)";
    freelocale(de);
    QTemporaryDir ordner;
    ASSERT_TRUE(QFile::copy(QString(KELVARA_DATA_DIR) + "/Kelvara.dat", ordner.path() + "/Kelvara.dat"));
    const QStringList argumente = {"--jd", "2461387.4629994", "--zone", "209", "--laenge", "-13.4", "--breite",
                                   "52.5", "--winkel", "dezimal", "--json"};
    // LANG is C but LC_ALL is German, so the German locale must win.
    const Ergebnis e = almanach(argumente, "C", ordner.path(), "de_DE.UTF-8");
    ASSERT_EQ(e.status, 0) << e.fehler.toStdString();

    std::vector<std::string> a;
    for (const QString& s : argumente) a.push_back(s.toStdString());
    std::ostringstream aus, fehler;
    // The reference run happens in process with LC_NUMERIC forced to "C". Any comma in its output
    // must therefore come from Gebietsschema::deutsch(), not from the C library. The test's
    // previous locale is restored afterwards.
    const std::string vorher = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "C");
    Almanach(a, ordner.path().toStdString(), Gebietsschema::deutsch(), 0, aus, fehler);
    std::setlocale(LC_NUMERIC, vorher.c_str());
    // The subprocess must match the in-process reference byte for byte on both streams.
    EXPECT_EQ(e.aus.toStdString(), aus.str());
    EXPECT_EQ(e.fehler.toStdString(), fehler.str());
    // JD 2461387.4629994 rounds to 2461387.46300 at five places and is printed with a comma.
    EXPECT_TRUE(e.aus.contains("\"Julianisches_Datum\": \"2461387,46300\"")) << e.aus.toStdString();
    EXPECT_TRUE(e.aus.contains("\"UTC\": \"Sa 12. Dez 2026 23:06:43\"")) << e.aus.toStdString();
}

// Names as a shell hands them over, bytes and all: a name that is not UTF-8
// is refused before anything is printed, and control characters and quotes
// come back out of the JSON exactly.
TEST(AlmanachProgramm, JsonBleibtGueltigBeiJedemNamen) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    // The name goes through sh and printf, so octal escapes arrive as raw bytes. $0 is the program
    // path passed after the script.
    auto mit_namen = [&](const char* printf_text) {
        QProcess p;
        p.setWorkingDirectory(ordner.path());
        // printf makes the raw bytes; sh passes them on untouched.
        p.start("/bin/sh", {"-c", QString("exec \"$0\" --jd 2451545 --json --ortsname \"$(printf '%1')\"")
                                      .arg(printf_text), KELVARA_ALMANACH});
        EXPECT_TRUE(p.waitForFinished(30000));
        return Ergebnis{p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
    };
    // Each of these byte sequences must be refused with status 2 before anything reaches stdout.
    for (const char* roh : {"Z\\374rich", "a\\303", "\\355\\240\\200", "\\300\\200"}) {
        const Ergebnis e = mit_namen(roh);
        EXPECT_EQ(e.status, 2) << roh;
        EXPECT_TRUE(e.aus.isEmpty()) << roh;
        EXPECT_TRUE(e.fehler.contains("--ortsname: kein gültiger UTF-8-Text")) << e.fehler.toStdString();
    }
    // Valid UTF-8 followed by a control byte, a tab, a quote, a backslash and DEL. Each needs
    // escaping in JSON, and Qt's parser must return the exact original text.
    const Ergebnis e = mit_namen("Z\\303\\274rich\\001\\t\\042\\134\\177");
    ASSERT_EQ(e.status, 0) << e.fehler.toStdString();
    QJsonParseError fehler;
    const QJsonDocument doc = QJsonDocument::fromJson(e.aus, &fehler);
    ASSERT_EQ(fehler.error, QJsonParseError::NoError) << fehler.errorString().toStdString();
    EXPECT_EQ(doc.object()["Ortsbezeichnung"].toString(), QString::fromUtf8("Zürich\x01\t\"\\\x7f"));
}

} // namespace
} // namespace kel
