#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>
#include <QXmlStreamReader>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "app/Hilfesprache.h"
#include "app/Programmordner.h"
#include "fenster/Anzeige.h"
#include "fenster/Hilfeansicht.h"
#include "fenster/Programm.h"
#include "fenster/Sprache.h"
#include "files/Meldungen.h"
#include "tests/gui/Arbeitsordner.h"
#include "text/Muster.h"
#include "text/Windows1252.h"

namespace kel {
namespace {

// Names that read the same in any language: the program's and its author's,
// places, the system a name's characters come from, the Babylonian months
// (the README lists them).
const QStringList NAMEN = {"Kelvara",  "Berend", "Talsky", "Greenwich", "Windows", "Nisannu", "Airu",
                           "Sivannu",  "Du",     "uzu",    "Abu",       "Ululu",   "Tashritu", "Arah",
                           "samna",    "Kislivu", "Dhabitu", "Sabadhu",  "Addaru",  "arku"};

// German words that English has too.
const QStringList AUCH_ENGLISCH = {"so", "also", "stand", "do"};

// The words of a text, lower case; paths, file names and settings
// (help/en/orte.html, LANGUAGE=en, a line of Kelvara.ini) are no words.
QStringList woerter(QString text) {
    static const QRegularExpression pfad(QStringLiteral("\\S*(/|=|\\.(html|ini|dat|txt|qm)\\b)\\S*"));
    static const QRegularExpression wort(QStringLiteral("\\p{L}{2,}"));
    text.replace(pfad, QStringLiteral(" "));
    QStringList w;
    for (auto it = wort.globalMatch(text); it.hasNext();) w << it.next().captured().toLower();
    return w;
}

// The German words a user of the English interface must not meet: every
// word of the German texts (the translation's sources, the caption file's
// German captions, the German weekday and month names, the value words),
// less every word the English texts use too and the names.
QSet<QString> deutscher_wortschatz() {
    QStringList deutsch, englisch;
    QFile ts(QString(KELVARA_DATA_DIR) + "/uebersetzungen/kelvara_en.ts");
    EXPECT_TRUE(ts.open(QIODevice::ReadOnly));
    QXmlStreamReader x(&ts);
    while (!x.atEnd())
        if (x.readNext() == QXmlStreamReader::StartElement) {
            if (x.name() == QLatin1String("source")) deutsch << x.readElementText();
            else if (x.name() == QLatin1String("translation")) englisch << x.readElementText();
        }
    QFile beschriftungen(QString(KELVARA_DATA_DIR) + "/Kelvara.en.txt");
    EXPECT_TRUE(beschriftungen.open(QIODevice::ReadOnly));
    for (const QByteArray& zeile : beschriftungen.readAll().split('\n')) {
        const QString z = QString::fromStdString(Windows1252_nach_UTF8(zeile.trimmed().toStdString()));
        const qsizetype gleich = z.indexOf('=');
        if (z.startsWith('*') || gleich < 0) continue;
        deutsch << z.left(gleich);
        englisch << z.mid(gleich + 1);
    }
    for (const auto& [g, liste] : {std::pair{Gebietsschema::deutsch(), &deutsch}, {Gebietsschema::englisch(), &englisch}}) {
        for (const auto& t : g.tag_kurz) *liste << QString::fromStdString(t);
        for (const auto& t : g.tag_lang) *liste << QString::fromStdString(t);
        for (const auto& m : g.monat_kurz) *liste << QString::fromStdString(m);
    }
    deutsch << "immer nie nicht AE jetzt MEZ MESZ OEZ WEZ Januar Februar März Juni Juli Oktober Dezember";
    QSet<QString> w;
    for (const QString& t : deutsch)
        for (const QString& s : woerter(t)) w.insert(s);
    for (const QString& t : englisch + NAMEN + AUCH_ENGLISCH)
        for (const QString& s : woerter(t)) w.remove(s);
    return w;
}

// Every text a window shows or tells a screen reader, as "where: text".
void sammeln(QWidget* fenster, std::multimap<std::string, QString>& texte) {
    const std::string name = fenster->objectName().toStdString();
    texte.emplace(name + " title", fenster->windowTitle());
    QList<QWidget*> widgets = fenster->findChildren<QWidget*>();
    widgets << fenster;
    for (QWidget* w : widgets) {
        // A window's own controls; a dialog owned by the window is collected on its own.
        if (w->window() != fenster) continue;
        const std::string wo = name + "/" + w->objectName().toStdString();
        if (auto* l = qobject_cast<QLabel*>(w)) texte.emplace(wo, l->text());
        if (auto* k = qobject_cast<QAbstractButton*>(w)) texte.emplace(wo, k->text());
        if (auto* g = qobject_cast<QGroupBox*>(w)) texte.emplace(wo, g->title());
        if (auto* e = qobject_cast<QLineEdit*>(w)) texte.emplace(wo + " placeholder", e->placeholderText());
        if (auto* m = qobject_cast<QMenu*>(w)) texte.emplace(wo + " menu", m->title());
        texte.emplace(wo + " tooltip", w->toolTip());
        texte.emplace(wo + " accessible name", w->accessibleName());
        texte.emplace(wo + " accessible description", w->accessibleDescription());
    }
    for (QAction* a : fenster->findChildren<QAction*>()) {
        if (auto* w = qobject_cast<QWidget*>(a->parent()); w && w->window() != fenster) continue;
        texte.emplace(name + " action " + a->objectName().toStdString(), a->text());
        texte.emplace(name + " action tooltip " + a->objectName().toStdString(), a->toolTip());
    }
}

// The access key of a caption: the character after a single "&".
QChar zugriffstaste(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] != '&') return text[i + 1].toLower();
        ++i;
    }
    return {};
}

// Within a window, and within each of its menus, no two controls share an
// access key: Alt with it would reach only the first.
void zugriffstasten_pruefen(QWidget* fenster) {
    const auto eindeutig = [](const std::string& wo, const std::vector<QString>& texte) {
        std::map<QChar, QString> gesehen;
        for (const QString& t : texte) {
            const QChar k = zugriffstaste(t);
            if (k.isNull()) continue;
            const auto [it, neu] = gesehen.emplace(k, t);
            EXPECT_TRUE(neu) << wo << ": \"" << t.toStdString() << "\" and \"" << it->second.toStdString() << "\"";
        }
    };
    std::vector<QString> texte;
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (w->window() != fenster || !w->isVisibleTo(fenster)) continue;
        if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy()) texte.push_back(l->text());
        if (auto* k = qobject_cast<QAbstractButton*>(w)) texte.push_back(k->text());
        if (auto* m = qobject_cast<QMenu*>(w)) {
            texte.push_back(m->title());
            std::vector<QString> eintraege;
            for (QAction* a : m->actions()) eintraege.push_back(a->text());
            eindeutig(fenster->objectName().toStdString() + " menu " + m->title().toStdString(), eintraege);
        }
    }
    eindeutig(fenster->objectName().toStdString(), texte);
}

// LANG for the test's length, the other language variables unset; German
// again afterwards, for the tests that follow in the same process.
class EnglischeUmgebung {
public:
    EnglischeUmgebung() {
        for (const char* n : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            if (const char* v = std::getenv(n)) vorher_[n] = v;
            unsetenv(n);
        }
        setenv("LANG", "en_US.UTF-8", 1);
    }
    ~EnglischeUmgebung() {
        Sprache_entfernen();
        unsetenv("LANG");
        for (const auto& [n, v] : vorher_) setenv(n.c_str(), v.c_str(), 1);
    }

private:
    std::map<std::string, std::string> vorher_;
};

// The whole clock under LANG=en_US.UTF-8 with the built translation and the
// English caption file its configuration folder gets: every window, every
// help page, the dialogs and the messages that can be provoked show no
// German word.
TEST(Sprache, EnglischeOberflaecheOhneDeutschesWort) {
    testhilfe::Arbeitsordner ordner;
    ASSERT_TRUE(ordner.bereit());
    EnglischeUmgebung umgebung;
    const Programmumgebung u = Programmumgebung_lesen();
    ASSERT_TRUE(Englische_Oberflaeche(u.hilfesprache)) << u.hilfesprache;
    ASSERT_TRUE(Sprache_laden(u.hilfesprache, Uebersetzungsdateien_der_Uhr(u))) << "no kelvara_en.qm beside the tests";
    Sprache_anwenden();
    ASSERT_TRUE(QFile::copy(QString(KELVARA_DATA_DIR) + "/Kelvara.en.txt", ordner.filePath("Kelvara.txt")));
    std::filesystem::copy(std::string(KELVARA_DATA_DIR) + "/hilfe", ordner.filePath("hilfe").toStdString(),
                          std::filesystem::copy_options::recursive);

    std::multimap<std::string, QString> texte;
    Meldungssammler meldungen;
    const auto starten = [&] {
        auto p = std::make_unique<Programm>([] { return 2453502.25; }, &meldungen, &u);
        p->starten();
        return p;
    };
    {
        // No settings file yet: its message. A name the file cannot hold:
        // the note after saving. A folder where the file goes: the write error.
        auto p = starten();
        p->anzeige().show();
        for (QWidget* w : p->fenster()) {
            w->show();
            QApplication::processEvents();
            sammeln(w, texte);
            zugriffstasten_pruefen(w);
        }
        if (auto* d = p->anzeige().findChild<QDialog*>("Ephemeridendialog")) {
            d->show();
            sammeln(d, texte);
            zugriffstasten_pruefen(d);
        } else {
            ADD_FAILURE() << "no Delta T dialog";
        }
        auto* hilfe = qobject_cast<Hilfeansicht*>(p->fenster()[4]);
        ASSERT_NE(hilfe, nullptr);
        for (int thema = 1; thema <= 5; ++thema) {
            hilfe->zeigen(thema);
            texte.emplace("help page " + std::to_string(thema), hilfe->Text()->toPlainText());
            texte.emplace("help title " + std::to_string(thema), hilfe->windowTitle());
        }
        p->anwendung.zustand.Ort(2).Name = "A;B";
        EXPECT_TRUE(p->speichern());
        ASSERT_TRUE(QFile::remove(ordner.filePath("Kelvara.ini")));
        ASSERT_TRUE(QDir(ordner.path()).mkdir("Kelvara.ini"));
        EXPECT_FALSE(p->speichern());
        ASSERT_TRUE(QDir(ordner.filePath("Kelvara.ini")).removeRecursively());
    }
    // A faulty settings file, a place outside the globe, no zone file.
    for (const QByteArray& ini : {QByteArray("Ortsauswahl=x\r\n"), QByteArray("Ort1=Irgendwo;400;0;1\r\n")}) {
        QFile f(ordner.filePath("Kelvara.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ini);
        f.close();
        starten();
    }
    ASSERT_TRUE(QFile::remove(ordner.filePath("Kelvara.dat")));
    starten();
    // A help page that is nowhere.
    {
        QTemporaryDir leer;
        Hilfeansicht h({leer.path().toStdString()}, &meldungen, Hilfeordner(u.hilfesprache));
        h.zeigen(2);
    }
    EXPECT_GE(meldungen.liste.size(), 7u);
    for (const auto& [titel, text] : meldungen.liste) {
        texte.emplace("message title", QString::fromStdString(titel));
        texte.emplace("message", QString::fromStdString(text));
    }

    const QSet<QString> deutsch = deutscher_wortschatz();
    ASSERT_TRUE(deutsch.contains("fehler") && deutsch.contains("jetzt") && deutsch.contains("zeitspeicher"));
    std::size_t geprueft = 0;
    for (const auto& [wo, text] : texte) {
        QStringList gefunden;
        for (const QString& w : woerter(text)) {
            ++geprueft;
            if (deutsch.contains(w)) gefunden << w;
        }
        EXPECT_TRUE(gefunden.isEmpty()) << wo << ": " << gefunden.join(", ").toStdString() << " in \""
                                        << text.left(200).toStdString() << "\"";
    }
    EXPECT_GT(geprueft, 1000u);
}

// The German captions: the same rule for every window and the Delta T dialog.
TEST(Sprache, DeutscheZugriffstastenEindeutig) {
    testhilfe::Arbeitsordner ordner;
    ASSERT_TRUE(ordner.bereit());
    Meldungssammler meldungen;
    Programm p([] { return 2453502.25; }, &meldungen);
    p.starten();
    for (QWidget* w : p.fenster()) {
        w->show();
        QApplication::processEvents();
        zugriffstasten_pruefen(w);
    }
    auto* d = p.anzeige().findChild<QDialog*>("Ephemeridendialog");
    ASSERT_NE(d, nullptr);
    d->show();
    zugriffstasten_pruefen(d);
}

} // namespace
} // namespace kel
