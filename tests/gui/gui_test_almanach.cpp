// The almanac program itself, run as a user would: its JSON is read back with
// Qt's parser, its locale comes from the environment.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QDir>
#include <QTemporaryDir>

#include "app/Takt.h"

namespace kel {
namespace {

struct Ergebnis {
    int status;
    QByteArray aus, fehler;
};

Ergebnis almanach(const QStringList& argumente, const QString& lang, const QString& ordner) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("LC_ALL");
    env.remove("LC_MESSAGES");
    env.insert("LANG", lang);
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(ordner);
    p.start(KELVARA_ALMANACH, argumente);
    EXPECT_TRUE(p.waitForFinished(30000));
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

TEST(AlmanachProgramm, JsonHatGenauDieSchluessel) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    ASSERT_TRUE(QFile::copy(QString(KELVARA_DATA_DIR) + "/Kelvara.dat", ordner.path() + "/Kelvara.dat"));
    const Ergebnis e = almanach({"--jd", "2453502.5", "--json", "--zone", "2"}, "de_DE.UTF-8", ordner.path());
    ASSERT_EQ(e.status, 0) << e.fehler.toStdString();
    QJsonParseError fehler;
    const QJsonDocument doc = QJsonDocument::fromJson(e.aus, &fehler);
    ASSERT_EQ(fehler.error, QJsonParseError::NoError) << fehler.errorString().toStdString();
    ASSERT_TRUE(doc.isObject());
    QStringList erwartet;
    for (const auto& [name, mitglied] : Feldliste()) erwartet << QString::fromUtf8(name);
    erwartet << "Zeitoffset" << "Sommerdatum" << "Winterdatum";
    QStringList bekommen = doc.object().keys();
    erwartet.sort();
    bekommen.sort();
    EXPECT_EQ(bekommen, erwartet);
    EXPECT_EQ(erwartet.size(), 51);
    EXPECT_EQ(doc.object()["Julianisches_Datum"].toString(), "2453502,50000");
    EXPECT_EQ(doc.object()["Ortsbezeichnung"].toString(), "Greenwich");
    // Only the settings file is missing: the zone file was read.
    EXPECT_TRUE(e.fehler.contains("Kelvara.ini"));
    EXPECT_FALSE(e.fehler.contains("Kelvara.dat"));
}

TEST(AlmanachProgramm, GebietsschemaUndFehlerstatus) {
    QTemporaryDir ordner;
    const Ergebnis en = almanach({"--jd", "2453502.5"}, "C", ordner.path());
    ASSERT_EQ(en.status, 0);
    EXPECT_TRUE(en.aus.contains("Julianisches_Datum: 2453502.50000\n")) << en.aus.toStdString();
    EXPECT_TRUE(en.aus.contains("UTC: Thu 12. May 2005 0:00:00\n")) << en.aus.toStdString();
    const Ergebnis de = almanach({"--jd", "2453502.5"}, "de_DE.UTF-8", ordner.path());
    EXPECT_TRUE(de.aus.contains("UTC: Do 12. Mai 2005 0:00:00\n")) << de.aus.toStdString();
    for (const QStringList& falsch : {QStringList{"--jd", "x"}, QStringList{"--kalender", "Q"},
                                      QStringList{"--zone", "99999"}, QStringList{"--was"}}) {
        const Ergebnis e = almanach(falsch, "C", ordner.path());
        EXPECT_EQ(e.status, 2) << falsch.join(' ').toStdString();
        EXPECT_TRUE(e.aus.isEmpty());
        EXPECT_FALSE(e.fehler.isEmpty());
    }
    EXPECT_TRUE(QDir(ordner.path()).entryList(QDir::Files).isEmpty()); // nothing written
}

} // namespace
} // namespace kel
