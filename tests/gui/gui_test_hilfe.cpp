#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>
#include <map>
#include <set>

#include "app/Bauangaben.h"
#include "app/Hilfesprache.h"
#include "fenster/Hilfeansicht.h"
#include "fenster/Infodialog.h"
#include "files/Meldungen.h"

// Readable failure messages for texts (found by argument lookup on QString).
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kel {
namespace {

const std::filesystem::path DATEN = KELVARA_DATA_DIR;

// Writes a help page into `ordner`/hilfe.
void Seite_schreiben(const QString& ordner, const QString& datei, const QString& html) {
    ASSERT_TRUE(QDir(ordner).mkpath("hilfe"));
    QFile f(ordner + "/hilfe/" + datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(html.toUtf8());
}

std::filesystem::path Pfad(const QTemporaryDir& d) { return std::filesystem::path(d.path().toStdString()); }

QString Datei(const QTextBrowser* t) { return QFileInfo(t->source().toLocalFile()).fileName(); }

// Link targets and anchor names of a shown page.
struct Verweise {
    std::vector<QString> ziele;
    std::set<QString> anker;
};
Verweise Verweise_von(const QTextDocument* doc) {
    Verweise v;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.isAnchor() && !f.anchorHref().isEmpty()) v.ziele.push_back(f.anchorHref());
            for (const QString& n : f.anchorNames()) v.anker.insert(n);
        }
    }
    return v;
}

QString Hauptueberschrift(const QTextDocument* doc) {
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        if (b.blockFormat().headingLevel() == 1) return b.text().trimmed();
    return {};
}

TEST(Hilfe, JedesThemaZeigtSeineSeiteUndBleibtNebenDemHauptfensterBedienbar) {
    struct Fall {
        const char* sprache;
        int thema;
        const char* datei;
        const char* anker;
        const char* ueberschrift;
    };
    const Fall faelle[] = {
        {"de_DE.UTF-8", 1, "hilfe/hauptfenster.html", "", "Das Hauptfenster"},
        {"de_DE.UTF-8", 2, "hilfe/orte.html", "", "Orte eingeben und auswählen"},
        {"de_DE.UTF-8", 3, "hilfe/zeitspeicher.html", "", "Zeitspeicher ändern"},
        {"de_DE.UTF-8", 4, "hilfe/hauptfenster.html", "bilder", "Das Hauptfenster"},
        {"de_DE.UTF-8", 5, "hilfe/hauptfenster.html", "export", "Das Hauptfenster"},
        {"de_DE.UTF-8", 0, "hilfe/hauptfenster.html", "", "Das Hauptfenster"}, // unknown topics show the main window's
        // The same topics in English, for a system language that is not German.
        {"en_AU.UTF-8", 1, "hilfe/en/hauptfenster.html", "", "The main window"},
        {"en_AU.UTF-8", 2, "hilfe/en/orte.html", "", "Enter and select places"},
        {"en_AU.UTF-8", 3, "hilfe/en/zeitspeicher.html", "", "Edit time memory"},
        {"en_AU.UTF-8", 4, "hilfe/en/hauptfenster.html", "bilder", "The main window"},
        {"en_AU.UTF-8", 5, "hilfe/en/hauptfenster.html", "export", "The main window"},
        // The C locale keeps the program's own German.
        {"C.UTF-8", 0, "hilfe/hauptfenster.html", "", "Das Hauptfenster"},
    };
    Meldungssammler meldungen;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.sprache) + " " + std::to_string(f.thema));
        Hilfeansicht h({DATEN}, &meldungen, Hilfeordner(f.sprache));
        h.zeigen(f.thema);
        EXPECT_TRUE(h.isVisible());
        EXPECT_EQ(h.windowModality(), Qt::NonModal);
        EXPECT_EQ(h.Text()->source().toLocalFile(), QString::fromStdString((DATEN / f.datei).string()));
        EXPECT_EQ(h.Text()->source().fragment(), f.anker);
        const QString kopf = QString::fromUtf8(f.ueberschrift);
        EXPECT_EQ(h.Text()->documentTitle(), kopf);
        // The page's first-level heading, umlauts decoded.
        EXPECT_EQ(Hauptueberschrift(h.Text()->document()).toStdString(), f.ueberschrift);
        EXPECT_EQ(h.windowTitle(), QString::fromUtf8("Hilfe zu Kelvara – ") + kopf);
        // The style sheet reached the page: the topic line is italic.
        EXPECT_TRUE(h.Text()->document()->begin().charFormat().fontItalic() ||
                    h.Text()->document()->begin().begin().fragment().charFormat().fontItalic());
    }
    EXPECT_TRUE(meldungen.liste.empty());
}

// An English help finds German pages where no English one exists: in a
// folder of the user's own, or linked from an English page.
TEST(Hilfe, EnglischFaelltAufDeutschZurueck) {
    QTemporaryDir eigen;
    Seite_schreiben(eigen.path(), "hauptfenster.html",
                    "<html><head><title>Eigene Seite</title></head><body><a href=\"neu.html#x\">neu</a></body></html>");
    Seite_schreiben(eigen.path(), "neu.html", "<html><head><title>Neu</title></head><body><a name=\"x\"></a></body></html>");
    Meldungssammler meldungen;
    {
        Hilfeansicht h({Pfad(eigen)}, &meldungen, Hilfeordner("en_US.UTF-8"));
        h.zeigen(1);
        EXPECT_EQ(h.Text()->documentTitle(), "Eigene Seite");
    }
    {
        // The shipped English page comes before a German one of the user's.
        Hilfeansicht h({Pfad(eigen), DATEN}, &meldungen, Hilfeordner("en_US.UTF-8"));
        h.zeigen(1);
        EXPECT_EQ(h.Text()->documentTitle(), "The main window");
        emit h.Text()->anchorClicked(QUrl("neu.html#x"));
        EXPECT_EQ(h.Text()->documentTitle(), "Neu");
        EXPECT_EQ(h.Text()->source().fragment(), "x");
    }
    EXPECT_TRUE(meldungen.liste.empty());
    {
        // Missing in every language: the message names every folder searched.
        QTemporaryDir leer;
        Hilfeansicht h({Pfad(leer)}, &meldungen, Hilfeordner("en_US.UTF-8"));
        h.zeigen(2);
        ASSERT_EQ(meldungen.liste.size(), 1u);
        const QString text = QString::fromStdString(meldungen.liste[0].second);
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(leer.path() + "/hilfe/en"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(leer.path() + "/hilfe\n")) ||
                    text.endsWith(QDir::toNativeSeparators(leer.path() + "/hilfe")))
            << text.toStdString();
    }
}

TEST(Hilfe, OrdnerWerdenDerReiheNachDurchsucht) {
    QTemporaryDir eigen;
    Seite_schreiben(eigen.path(), "hauptfenster.html",
                    "<html><head><title>Eigene Seite</title></head><body><a href=\"orte.html\">Orte</a></body></html>");
    Meldungssammler meldungen;
    Hilfeansicht h({Pfad(eigen), DATEN}, &meldungen);

    h.zeigen(1);
    EXPECT_EQ(h.Text()->documentTitle(), "Eigene Seite");
    // A link to a page the first folder lacks finds it in the next one.
    emit h.Text()->anchorClicked(QUrl("orte.html"));
    EXPECT_EQ(h.Text()->documentTitle(), QString::fromUtf8("Orte eingeben und auswählen"));
    EXPECT_EQ(QFileInfo(h.Text()->source().toLocalFile()).absolutePath(),
              QDir(QString::fromStdString((DATEN / "hilfe").string())).absolutePath());
    h.zeigen(3);
    EXPECT_EQ(Datei(h.Text()), "zeitspeicher.html");
    EXPECT_TRUE(meldungen.liste.empty());
}

TEST(Hilfe, VerweiseFuehrenZwischenDenThemenHinUndZurueck) {
    Meldungssammler meldungen;
    Hilfeansicht h({DATEN}, &meldungen);
    auto* zurueck = h.findChild<QPushButton*>("Zurueck");
    auto* vorwaerts = h.findChild<QPushButton*>("Vorwaerts");
    ASSERT_TRUE(zurueck && vorwaerts);

    h.zeigen(1);
    EXPECT_FALSE(zurueck->isEnabled());
    emit h.Text()->anchorClicked(QUrl("zeitspeicher.html#kalendertyp"));
    EXPECT_EQ(Datei(h.Text()), "zeitspeicher.html");
    EXPECT_EQ(h.Text()->source().fragment(), "kalendertyp");
    EXPECT_TRUE(zurueck->isEnabled());

    QTest::mouseClick(zurueck, Qt::LeftButton);
    EXPECT_EQ(Datei(h.Text()), "hauptfenster.html");
    EXPECT_TRUE(vorwaerts->isEnabled());
    QTest::mouseClick(vorwaerts, Qt::LeftButton);
    EXPECT_EQ(Datei(h.Text()), "zeitspeicher.html");

    // A link to a page that exists nowhere is reported; the page stays.
    emit h.Text()->anchorClicked(QUrl("fehlt.html"));
    EXPECT_EQ(Datei(h.Text()), "zeitspeicher.html");
    ASSERT_EQ(meldungen.liste.size(), 1u);
    EXPECT_NE(meldungen.liste[0].second.find("fehlt.html"), std::string::npos);
}

TEST(Hilfe, JederVerweisDerMitgeliefertenSeitenTrifftSeitenUndAnker) {
    Meldungssammler meldungen;
    // The anchors of each German page, which its English page must have too
    // (the F1 targets and links from elsewhere name them).
    std::map<QString, std::set<QString>> deutsche_anker;
    for (const char* sprache : {"de_DE.UTF-8", "en_GB.UTF-8"}) {
        Hilfeansicht h({DATEN}, &meldungen, Hilfeordner(sprache));
        for (int thema = 1; thema <= 3; ++thema) {
            h.zeigen(thema);
            const QUrl seite = h.Text()->source();
            const Verweise v = Verweise_von(h.Text()->document());
            EXPECT_FALSE(v.ziele.empty()) << Datei(h.Text()).toStdString();
            deutsche_anker.try_emplace(Datei(h.Text()), v.anker); // the German pass comes first
            EXPECT_EQ(v.anker, deutsche_anker[Datei(h.Text())]) << sprache << " " << Datei(h.Text()).toStdString();
            for (const QString& ziel : v.ziele) {
                SCOPED_TRACE((QString(sprache) + " " + Datei(h.Text()) + " -> " + ziel).toStdString());
                const QUrl voll = seite.resolved(QUrl(ziel));
                ASSERT_TRUE(voll.isLocalFile());
                ASSERT_TRUE(QFileInfo(voll.toLocalFile()).isFile());
                // Links stay within the page's own language.
                EXPECT_EQ(QFileInfo(voll.toLocalFile()).absolutePath(), QFileInfo(seite.toLocalFile()).absolutePath());
                if (voll.fragment().isEmpty()) continue;
                QTextDocument ziel_doc;
                QFile f(voll.toLocalFile());
                ASSERT_TRUE(f.open(QIODevice::ReadOnly));
                ziel_doc.setHtml(QString::fromUtf8(f.readAll()));
                EXPECT_TRUE(Verweise_von(&ziel_doc).anker.count(voll.fragment())) << "no anchor";
            }
        }
    }
    EXPECT_TRUE(meldungen.liste.empty());
}

TEST(Hilfe, FehlendeSeiteWirdGemeldetUndLaesstDasFensterWieEsWar) {
    QTemporaryDir leer, nur_haupt;
    Seite_schreiben(nur_haupt.path(), "hauptfenster.html", "<html><head><title>Haupt</title></head></html>");
    Meldungssammler meldungen;
    {
        Hilfeansicht h({Pfad(leer)}, &meldungen);
        h.zeigen(2);
        EXPECT_FALSE(h.isVisible());
        ASSERT_EQ(meldungen.liste.size(), 1u);
        EXPECT_EQ(meldungen.liste[0].first, "Hilfe zu Kelvara");
        const QString text = QString::fromStdString(meldungen.liste[0].second);
        EXPECT_TRUE(text.startsWith(QString::fromUtf8("Die Hilfedatei „orte.html“ wurde nicht gefunden."))) << text.toStdString();
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(leer.path() + "/hilfe"))) << text.toStdString();
    }
    meldungen.liste.clear();
    {
        // The program folder and the data folder are often one: named once,
        // however it was written.
        Hilfeansicht h({Pfad(leer), Pfad(leer) / ".", Pfad(leer) / "x" / ".."}, &meldungen);
        h.zeigen(1);
        ASSERT_EQ(meldungen.liste.size(), 1u);
        EXPECT_EQ(QString::fromStdString(meldungen.liste[0].second).count("/hilfe"), 1) << meldungen.liste[0].second;
    }
    meldungen.liste.clear();
    {
        Hilfeansicht h({Pfad(nur_haupt)}, &meldungen);
        h.zeigen(1);
        h.zeigen(3);
        EXPECT_TRUE(h.isVisible());
        EXPECT_EQ(h.Text()->documentTitle(), "Haupt");
        ASSERT_EQ(meldungen.liste.size(), 1u);
        EXPECT_NE(meldungen.liste[0].second.find("zeitspeicher.html"), std::string::npos);
    }
}

// Taller than many screens at 200 %: the window opens no larger than the
// usable area of its screen (the test screen is 800 x 600, or 400 x 300 at 200 %).
TEST(Hilfe, NieGroesserAlsDerBildschirm) {
    Meldungssammler meldungen;
    Hilfeansicht h({DATEN}, &meldungen);
    h.zeigen(1);
    ASSERT_TRUE(h.isVisible());
    const QRect flaeche = h.screen()->availableGeometry();
    EXPECT_LE(h.frameGeometry().width(), flaeche.width());
    EXPECT_LE(h.frameGeometry().height(), flaeche.height());
    EXPECT_TRUE(flaeche.contains(h.frameGeometry())) << h.frameGeometry().y() << " " << h.frameGeometry().height();
    h.hide();
}

TEST(Hilfe, OhneMeldungssammlerErscheintEinMeldungsfenster) {
    QTemporaryDir leer;
    Hilfeansicht h({Pfad(leer)});
    QString gesehen;
    QTimer suche;
    suche.setInterval(20);
    QObject::connect(&suche, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            gesehen = box->windowTitle() + "|" + box->text();
            box->button(QMessageBox::Ok)->click();
            suche.stop();
        }
    });
    suche.start();
    h.zeigen(1);
    EXPECT_TRUE(gesehen.startsWith(QString::fromUtf8("Hilfe zu Kelvara|Die Hilfedatei „hauptfenster.html“")))
        << gesehen.toStdString();
    EXPECT_FALSE(h.isVisible());
}

TEST(Hilfe, AusEinemModalenDialogGeoeffnetIstSieSelbstBedienbar) {
    Meldungssammler meldungen;
    Hilfeansicht h({DATEN}, &meldungen);
    h.zeigen(1); // modeless beside the main window
    ASSERT_EQ(h.windowModality(), Qt::NonModal);

    QDialog dialog;
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &dialog);

    // The dialog blocks the modeless help; asked for from the dialog it must
    // come up above the dialog's modality, not under it.
    h.zeigen(2);
    EXPECT_TRUE(h.isVisible());
    EXPECT_EQ(h.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(QGuiApplication::modalWindow(), h.windowHandle());
    EXPECT_EQ(Datei(h.Text()), "orte.html");

    h.close();
    dialog.hide();
    h.zeigen(1);
    EXPECT_TRUE(h.isVisible());
    EXPECT_EQ(h.windowModality(), Qt::NonModal);
    EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
}

// The version comes from the build; everything else is the window's own text.
const QString INFOTEXT = QString::fromUtf8("\nProgrammname: Kelvara\nVersion: %1\nletzte Änderung: 13.05.2005\n"
                                          "Autor: Berend Talsky\nProgrammiersprache: C++")
                             .arg(VERSION);

TEST(Info, ZeigtDenTextUnterDenEntwurfsnamen) {
    Infodialog d;
    EXPECT_EQ(d.windowTitle(), "Info");
    auto* text = d.findChild<QLabel*>("Infotext");
    auto* knopf = d.findChild<QPushButton*>("Command1");
    ASSERT_TRUE(text && knopf);
    EXPECT_EQ(text->text(), INFOTEXT);
    EXPECT_EQ(knopf->text(), QString::fromUtf8("schließen"));
}

TEST(Info, SchliessenReturnUndEscVerbergenDasFenster) {
    struct Weg {
        const char* name;
        std::function<void(Infodialog&)> tun;
    };
    const Weg wege[] = {
        {"schließen", [](Infodialog& d) { QTest::mouseClick(d.Command1(), Qt::LeftButton); }},
        {"Return", [](Infodialog& d) { QTest::keyClick(&d, Qt::Key_Return); }},
        {"Esc", [](Infodialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
    };
    for (const Weg& w : wege) {
        SCOPED_TRACE(w.name);
        Infodialog d;
        d.show();
        ASSERT_TRUE(d.isVisible());
        w.tun(d);
        EXPECT_FALSE(d.isVisible());
    }
}

TEST(Info, ModalZeigenKehrtNachSchliessenZurueck) {
    Infodialog d;
    bool war_modal_offen = false;
    QTimer::singleShot(0, &d, [&] {
        war_modal_offen = d.isVisible() && QApplication::activeModalWidget() == &d;
        QTest::mouseClick(d.Command1(), Qt::LeftButton);
    });
    d.modal_zeigen();
    EXPECT_TRUE(war_modal_offen);
    EXPECT_FALSE(d.isVisible());
    // A second opening works the same way: the window was only hidden.
    QTimer::singleShot(0, &d, [&] { QTest::keyClick(&d, Qt::Key_Escape); });
    d.modal_zeigen();
    EXPECT_FALSE(d.isVisible());
}

// Pictures of both windows at 100 % and 200 % in the build folder, to look at.
TEST(Bilder, HilfeUndInfoAlsPng) {
    Meldungssammler meldungen;
    Hilfeansicht h({DATEN}, &meldungen);
    h.zeigen(1);
    Infodialog info;
    info.show();
    // The label keeps the room its text needs: nothing is cut off.
    EXPECT_GE(info.Infotext()->width(), info.Infotext()->sizeHint().width());
    EXPECT_GE(info.Infotext()->height(), info.Infotext()->sizeHint().height());
    for (int faktor : {1, 2}) {
        for (QWidget* w : {static_cast<QWidget*>(&h), static_cast<QWidget*>(&info)}) {
            QPixmap bild(w->size() * faktor);
            bild.setDevicePixelRatio(faktor);
            bild.fill(Qt::white);
            w->render(&bild);
            const QString name = QString("%1_%2.png").arg(w->objectName().toLower()).arg(faktor * 100);
            // Checked as written, in memory: the runs at 100 % and 200 % may
            // run at once and write the same file; it is replaced whole.
            QByteArray png;
            QBuffer puffer(&png);
            ASSERT_TRUE(puffer.open(QIODevice::WriteOnly));
            ASSERT_TRUE(bild.save(&puffer, "PNG")) << name.toStdString();
            QPixmap gelesen;
            ASSERT_TRUE(gelesen.loadFromData(png, "PNG")) << name.toStdString();
            EXPECT_EQ(gelesen.size(), w->size() * faktor);
            QSaveFile datei(name);
            ASSERT_TRUE(datei.open(QIODevice::WriteOnly)) << name.toStdString();
            datei.write(png);
            EXPECT_TRUE(datei.commit()) << name.toStdString();
        }
    }
}

} // namespace
} // namespace kel
