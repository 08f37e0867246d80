// The dialog "Ereignisse exportieren" as the composition root builds it:
// its defaults, the file it writes (the almanac's list to the second), a
// refused range, a cancelled list, English captions.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>

#include "fenster/Ereignisexport.h"
#include "fenster/Programm.h"
#include "files/Meldungen.h"
#include "tests/gui/Arbeitsordner.h"

namespace kel {
namespace {

class ExportTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ordner_.bereit()); }
    Ereignisexport& dialog(Programm& p) {
        auto* d = dynamic_cast<Ereignisexport*>(p.anwendung.fenster.ereignisexport);
        EXPECT_NE(d, nullptr);
        d->laden();
        d->dateiwahl = [this](const QString&) {
            ++gefragt_;
            return ordner_.filePath("liste.ics");
        };
        return *d;
    }
    std::unique_ptr<Programm> starten() {
        auto p = std::make_unique<Programm>([this] { return jetzt_; }, &meldungen_);
        p->starten();
        return p;
    }
    QByteArray datei() {
        QFile f(ordner_.filePath("liste.ics"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QStringList felder(const QByteArray& ics, const QString& name) {
        QStringList l;
        const auto treffer = QRegularExpression("^" + name + "[:;]([^\\r]*)\\r$", QRegularExpression::MultilineOption)
                                 .globalMatch(QString::fromUtf8(ics));
        for (auto it = treffer; it.hasNext();) l << it.next().captured(1);
        return l;
    }

    testhilfe::Arbeitsordner ordner_;
    Meldungssammler meldungen_;
    double jetzt_ = 2453502.25; // 2005-05-11 18:00 UT
    int gefragt_ = 0;
};

// Next year's moon phases at the shown place as a calendar file: the same
// events at the same seconds with the same identifiers as the almanac's list.
TEST_F(ExportTest, VorgabeSchreibtDieListeDesAlmanachs) {
    auto p = starten();
    Ereignisexport& d = dialog(*p);
    EXPECT_EQ(d.Von()->text(), "2006-01-01");
    EXPECT_EQ(d.Bis()->text(), "2006-12-31");
    EXPECT_TRUE(d.Art(0)->isChecked());
    for (int i = 1; i < 6; ++i) EXPECT_FALSE(d.Art(i)->isChecked()) << i;
    EXPECT_EQ(d.Ortswahl()->currentText(), "Greenwich");
    ASSERT_TRUE(d.Exportieren_Click()) << d.Hinweis()->text().toStdString();
    const QByteArray ics = datei();
    EXPECT_TRUE(ics.startsWith("BEGIN:VCALENDAR\r\n"));
    EXPECT_EQ(felder(ics, "SUMMARY").filter("Vollmond").size(), 12);

    QProcess almanach;
    almanach.setWorkingDirectory(ordner_.path());
    almanach.start(KELVARA_ALMANACH, {"--ereignisse", "2006-01-01", "2006-12-31", "--arten", "phasen", "--format",
                                      "ics", "--zone", "1"});
    ASSERT_TRUE(almanach.waitForFinished(20000));
    const QByteArray vergleich = almanach.readAllStandardOutput();
    EXPECT_EQ(felder(ics, "UID"), felder(vergleich, "UID"));
    EXPECT_EQ(felder(ics, "DTSTART"), felder(vergleich, "DTSTART"));
    EXPECT_EQ(felder(ics, "DTSTAMP").first(), "20050511T180000Z");
}

// A refused choice says why and asks for no file; a cancelled list writes
// none and leaves an older file as it was.
TEST_F(ExportTest, AbgelehntUndAbgebrochen) {
    auto p = starten();
    Ereignisexport& d = dialog(*p);
    const std::pair<std::function<void()>, const char*> faelle[] = {
        {[&] { d.Bis()->setText("2005-12-31"); }, "„Bis“ liegt vor „Von“."},
        {[&] { d.Von()->setText("2006-02-30"); }, "„Von“ ist kein Datum wie 2027-01-01."},
        {[&] { d.Art(0)->setChecked(false); }, "Keine Ereignisart gewählt."},
        {[&] {
             d.Von()->setText("-000010-01-01");
             d.Bis()->setText("0005-12-31");
         },
         "iCalendar kennt nur die Jahre 0 bis 9999."},
        {[&] { d.Bis()->setText("2207-01-01"); }, "Höchstens 100 Jahre auf einmal."},
    };
    for (const auto& [aendern, grund] : faelle) {
        d.laden();
        aendern();
        EXPECT_FALSE(d.Exportieren_Click());
        EXPECT_EQ(d.Hinweis()->text(), QString::fromUtf8(grund));
    }
    EXPECT_EQ(gefragt_, 0);

    QFile alt(ordner_.filePath("liste.ics"));
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("alt");
    alt.close();
    d.laden();
    d.Art(3)->setChecked(true); // a year of sunrises: enough events to be asked
    int gefragt = 0;
    d.fortschritt_pruefen = [&](double) { return ++gefragt < 3; };
    EXPECT_FALSE(d.Exportieren_Click());
    EXPECT_EQ(gefragt, 3);
    EXPECT_EQ(datei(), "alt");
    EXPECT_FALSE(d.Hinweis()->text().isEmpty());
}

// Under the English caption file: the dialog and the events' names in English.
TEST_F(ExportTest, EnglischeBeschriftungen) {
    ASSERT_TRUE(QFile::copy(QString(KELVARA_DATA_DIR) + "/Kelvara.en.txt", ordner_.filePath("Kelvara.txt")));
    auto p = starten();
    Ereignisexport& d = dialog(*p);
    EXPECT_EQ(d.windowTitle(), "Export events");
    EXPECT_EQ(d.Art(0)->text(), "&Moon phases");
    EXPECT_EQ(d.Formatwahl()->itemText(0), "Calendar (iCalendar, .ics)");
    ASSERT_TRUE(d.Exportieren_Click());
    EXPECT_EQ(felder(datei(), "SUMMARY").filter("Full moon").size(), 12);
    d.Bis()->setText("2005-01-01");
    d.Exportieren_Click();
    EXPECT_EQ(d.Hinweis()->text(), QString::fromUtf8("“To” lies before “From”."));
}

} // namespace
} // namespace kel
