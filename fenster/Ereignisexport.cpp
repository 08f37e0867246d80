/*
 * Runs the event-export dialog on the application's state. laden fills the fields from
 * Export_vorgabe, and auswahl reads them back into an Exportauswahl. Exportieren_Click has
 * Export_pruefen check that choice, asks for a file through dateiwahl, builds the content with
 * Export_erzeugen under a progress dialog, and writes it with Datei_ersetzen. The dialog closes
 * only when that method reports a written file. Complaints go to the hint label, translated
 * through the caption file, and a failed write goes to Meldungen.
 */
#include "fenster/Ereignisexport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>

#include "fenster/Bildschirm.h"
#include "fenster/Formular.h"
#include "fenster/Ressourcen.h"
#include "files/Beschriftungen.h"
#include "files/Textdatei.h"

namespace kel {

namespace {

// The order here must match arten_: the constructor, laden and auswahl all pair checkbox i with
// ARTEN[i], and arten_ has six slots.
const std::pair<const char*, unsigned> ARTEN[] = {
    {"&Mondphasen", ereignisarten::PHASEN},         {"&Jahreszeiten", ereignisarten::JAHRESZEITEN},
    {"&Finsternisse", ereignisarten::FINSTERNISSE}, {"Sonnenauf- und -&untergang", ereignisarten::SONNE},
    {"Mondauf- und -unter&gang", ereignisarten::MOND}, {"O&stern", ereignisarten::OSTERN}};

// Each format's enum value is kept as the combobox item's data (as an int), so auswahl gets the
// value back from the selection, not from the caption text.
const std::pair<const char*, Ereignisformat> FORMATE[] = {{"Kalender (iCalendar, .ics)", Ereignisformat::ICS},
                                                          {"Tabelle (CSV, .csv)", Ereignisformat::CSV},
                                                          {"JSON (.json)", Ereignisformat::JSON}};

QString q(const std::string& s) { return QString::fromStdString(s); }

} // namespace

// An empty `uhr` is replaced by the system clock through Uhr_oder_System, so uhr_ can always be
// called.
Ereignisexport::Ereignisexport(Anwendung& anwendung, std::function<double()> uhr, Meldungen& meldungen,
                               QWidget* parent)
    : QDialog(parent), a_(anwendung), uhr_(Uhr_oder_System(std::move(uhr))), meldungen_(meldungen) {
    setObjectName("Ereignisexport");
    setWindowTitle(QString::fromUtf8("Ereignisse exportieren"));
    setWindowIcon(Fenstersymbol("Anzeige"));
    setModal(true);
    // A modal dialog that does not count as a window keeping the application alive when it closes.
    setAttribute(Qt::WA_QuitOnClose, false);

    auto* zeitraum = new QGroupBox(QString::fromUtf8("Zeitraum (Ortstage, einschließlich)"), this);
    zeitraum->setObjectName("Zeitraum");
    von_ = new QLineEdit(zeitraum);
    von_->setObjectName("Von");
    bis_ = new QLineEdit(zeitraum);
    bis_->setObjectName("Bis");
    auto* zeilen = new QFormLayout(zeitraum);
    auto* von_text = new QLabel(QString::fromUtf8("&Von:"), zeitraum);
    auto* bis_text = new QLabel(QString::fromUtf8("&Bis:"), zeitraum);
    // Named, so that the caption file reaches them like every other caption.
    von_text->setObjectName("Von_Text");
    bis_text->setObjectName("Bis_Text");
    von_text->setBuddy(von_);
    bis_text->setBuddy(bis_);
    zeilen->addRow(von_text, von_);
    zeilen->addRow(bis_text, bis_);

    auto* arten = new QGroupBox(QString::fromUtf8("Ereignisse"), this);
    arten->setObjectName("Arten");
    auto* artengitter = new QGridLayout(arten);
    for (std::size_t i = 0; i < arten_.size(); ++i) {
        auto* k = new QCheckBox(QString::fromUtf8(ARTEN[i].first), arten);
        k->setObjectName(QString("Art(%1)").arg(i));
        // Fills column by column, three to a column: for example, kind 4 goes to row 1, column 1,
        // giving three rows and two columns.
        artengitter->addWidget(k, static_cast<int>(i % 3), static_cast<int>(i / 3));
        arten_[i] = k;
    }

    ort_ = new QComboBox(this);
    ort_->setObjectName("Ortswahl");
    format_ = new QComboBox(this);
    format_->setObjectName("Formatwahl");
    auto* wahl = new QFormLayout;
    auto* ort_text = new QLabel(QString::fromUtf8("&Ort:"), this);
    auto* format_text = new QLabel(QString::fromUtf8("Fo&rmat:"), this);
    ort_text->setObjectName("Ortswahl_Text");
    format_text->setObjectName("Formatwahl_Text");
    ort_text->setBuddy(ort_);
    format_text->setBuddy(format_);
    wahl->addRow(ort_text, ort_);
    wahl->addRow(format_text, format_);

    hinweis_ = new QLabel(this);
    hinweis_->setObjectName("Exporthinweis");
    hinweis_->setWordWrap(true);
    Hinweis_faerben(hinweis_);

    exportieren_ = new QPushButton(QString::fromUtf8("&Exportieren …"), this);
    exportieren_->setObjectName("Exportieren");
    // With Abbrechen not auto-default, Return always triggers Exportieren.
    exportieren_->setDefault(true);
    auto* abbrechen = new QPushButton(QString::fromUtf8("Abbrechen"), this);
    abbrechen->setObjectName("Abbrechen");
    abbrechen->setAutoDefault(false);
    connect(exportieren_, &QPushButton::clicked, this, [this] {
        // accept only on a written file; after a complaint, a cancelled file choice, an abort or a
        // failed write the dialog stays open with the choices as they were.
        if (Exportieren_Click()) accept();
    });
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(exportieren_);
    knoepfe->addWidget(abbrechen);

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(zeitraum);
    spalte->addWidget(arten);
    spalte->addLayout(wahl);
    spalte->addWidget(hinweis_);
    spalte->addLayout(knoepfe);

    // Any change of a choice clears an old complaint.
    const auto leeren = [this] { hinweis_->clear(); };
    connect(von_, &QLineEdit::textChanged, this, leeren);
    connect(bis_, &QLineEdit::textChanged, this, leeren);
    for (QCheckBox* k : arten_) connect(k, &QCheckBox::toggled, this, leeren);

    // The default asks with a standard save dialog, which returns an empty name when cancelled;
    // tests can assign their own function instead.
    dateiwahl = [this](const QString& vorschlag) {
        return QFileDialog::getSaveFileName(this, windowTitle(), vorschlag);
    };
}

void Ereignisexport::laden() {
    const Anwendungszustand& z = a_.zustand;
    const Exportauswahl v = Export_vorgabe(z);
    // A list's entries are no captions the caption file reaches by itself.
    const auto zeilen = Beschriftungsdatei_lesen(z.Programmordner);
    format_->clear();
    for (const auto& [name, format] : FORMATE)
        format_->addItem(q(Beschriftung_ersetzen(zeilen, name)), static_cast<int>(format));
    von_->setText(q(v.von));
    bis_->setText(q(v.bis));
    for (std::size_t i = 0; i < arten_.size(); ++i) arten_[i]->setChecked((v.arten & ARTEN[i].second) != 0);
    ort_->clear();
    for (int n = 1; n <= 10; ++n)
        if (!z.Ort(n).Name.empty()) ort_->addItem(q(z.Ort(n).Name), n);
    // If the default place is not listed, findData gives -1, which becomes the first entry. With
    // no named place at all the combobox stays empty, and auswahl then reports place 0.
    ort_->setCurrentIndex(std::max(0, ort_->findData(v.ort)));
    format_->setCurrentIndex(format_->findData(static_cast<int>(v.format)));
    // Clears a complaint left from an earlier showing, since changes to the place or format do not
    // clear it.
    hinweis_->clear();
}

void Ereignisexport::modal_zeigen() {
    laden();
    in_den_Bildschirm(*this);
    exec();
}

Exportauswahl Ereignisexport::auswahl() const {
    Exportauswahl a;
    a.von = von_->text().trimmed().toStdString();
    a.bis = bis_->text().trimmed().toStdString();
    a.arten = 0;
    for (std::size_t i = 0; i < arten_.size(); ++i)
        if (arten_[i]->isChecked()) a.arten |= ARTEN[i].second;
    // 0 when no place is selected, which the model's check sees.
    a.ort = ort_->currentData().isValid() ? ort_->currentData().toInt() : 0;
    a.format = static_cast<Ereignisformat>(format_->currentData().toInt());
    return a;
}

bool Ereignisexport::Exportieren_Click() {
    // The caption file is read on each click, so complaints follow its current contents.
    const Exportauswahl a = auswahl();
    const Anwendungszustand& z = a_.zustand;
    // The complaint in the captions' language where the caption file has it.
    const auto zeilen = Beschriftungsdatei_lesen(z.Programmordner);
    const auto uebersetzt = [&zeilen](const std::string& text) { return Beschriftung_ersetzen(zeilen, text); };
    if (const std::string fehler = Export_pruefen(a, z); !fehler.empty()) {
        hinweis_->setText(q(uebersetzt(fehler)));
        return false;
    }
    const QString vorschlag =
        QDir::home().filePath(QString::fromUtf8("Kelvara-%1").arg(q(a.von)) + q(Export_endung(a.format)));
    const QString datei = dateiwahl(vorschlag);
    // A cancelled file choice is no complaint: nothing is shown and nothing is written.
    if (datei.isEmpty()) return false;

    QProgressDialog fortschritt(QString::fromUtf8("Ereignisse werden berechnet …"), QString::fromUtf8("Abbrechen"), 0,
                                1000, this);
    fortschritt.setObjectName("Exportfortschritt");
    fortschritt.setWindowModality(Qt::WindowModal);
    fortschritt.setMinimumDuration(300);
    const auto weiter = [&](double anteil) {
        // Returning false asks Export_erzeugen to stop. The test hook is asked first. setValue on
        // a window-modal progress dialog processes events, which is how a click on its cancel
        // button gets seen.
        if (fortschritt_pruefen && !fortschritt_pruefen(anteil)) return false;
        fortschritt.setValue(static_cast<int>(anteil * 1000));
        return !fortschritt.wasCanceled();
    };
    const auto inhalt = Export_erzeugen(z, a, uhr_(), uebersetzt, weiter);
    // Hides the progress dialog before any complaint or message is shown.
    fortschritt.reset();
    // No content means the work was stopped, and no file is touched.
    if (!inhalt) {
        hinweis_->setText(q(uebersetzt("Abgebrochen, keine Datei geschrieben.")));
        return false;
    }
    std::string grund;
    if (!Datei_ersetzen(datei.toStdString(), *inhalt, &grund)) {
        // The reason from Datei_ersetzen goes with the message, and the dialog stays open so the
        // user can pick another file.
        meldungen_.zeigen(uebersetzt("Fehler beim Schreiben der Datei ") + datei.toStdString(), grund);
        return false;
    }
    return true;
}

} // namespace kel
