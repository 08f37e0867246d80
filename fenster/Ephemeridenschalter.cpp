/*
 * Adds two items to the view menu: a checkable "Genaue Ephemeride" on F4, and an item that opens a
 * dialog for a fixed Delta T and for refraction. Both are disabled when the program is built
 * without the exact ephemeris. The user's choices are stored in a_.zustand.Ephemeridenauswahl, and
 * anwenden then applies them, matches the check mark to the ephemeris now active, refreshes the
 * main window and starts or stops a one-second timer. markieren appends the source and ΔT to the
 * main window's title and removes its own previous mark first. gemeldete_art_ holds the last
 * reported source kind: -2 means the "built without" note was printed, and -1 means no exact
 * ephemeris is active.
 */
#include "fenster/Ephemeridenschalter.h"

#include <QCoreApplication>
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QMainWindow>
#include <QMenu>
#include <QTimer>

#include <cmath>
#include <iostream>

#include "app/Genauigkeit.h"

namespace kel {

namespace {

// Between the title and the mark.
const QString TRENNER = QString::fromUtf8(" \u2013 ");

} // namespace

// Parented to the main window, which therefore owns the switch, its timer and its dialog.
Ephemeridenschalter::Ephemeridenschalter(Anwendung& anwendung, QMainWindow& hauptfenster, QMenu& ansicht)
    : QObject(&hauptfenster), a_(anwendung), haupt_(hauptfenster) {
    ansicht.addSeparator();
    schalter_ = ansicht.addAction(QString::fromUtf8("&Genaue Ephemeride"));
    schalter_->setObjectName("Genaue_Ephemeride");
    schalter_->setShortcut(QKeySequence(Qt::Key_F4));
    schalter_->setCheckable(true);
    einstellen_ = ansicht.addAction(QString::fromUtf8("Delta T und &Refraktion \u2026"));
    einstellen_->setObjectName("Ephemeride_einstellen");
    if (!Genaue_Ephemeride_gebaut()) {
        schalter_->setEnabled(false);
        einstellen_->setEnabled(false);
    }
    // The mark has flipped when triggered runs: it is the user's choice.
    connect(schalter_, &QAction::triggered, this, [this](bool an) {
        a_.zustand.Ephemeridenauswahl.genau = an;
        anwenden();
    });
    connect(einstellen_, &QAction::triggered, this, &Ephemeridenschalter::dialog_oeffnen);

    // The dialog is built once and refilled from the state each time it is opened.
    dialog_ = new QDialog(&haupt_);
    dialog_->setObjectName("Ephemeridendialog");
    dialog_->setWindowTitle(QString::fromUtf8("Genaue Ephemeride"));
    auto* raster = new QGridLayout(dialog_);
    deltat_fest_ = new QCheckBox(QString::fromUtf8("Delta T &festlegen (Sekunden)"), dialog_);
    deltat_fest_->setObjectName("DeltaT_fest");
    deltat_ = new QDoubleSpinBox(dialog_);
    deltat_->setObjectName("DeltaT");
    deltat_->setDecimals(1);
    // At most one day, in seconds, either way.
    deltat_->setRange(-86400, 86400);
    deltat_->setEnabled(false);
    refraktion_ = new QCheckBox(QString::fromUtf8("&Höhen mit Refraktion"), dialog_);
    refraktion_->setObjectName("Refraktion");
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog_);
    knoepfe->setObjectName("Knoepfe");
    raster->addWidget(deltat_fest_, 0, 0);
    raster->addWidget(deltat_, 0, 1);
    raster->addWidget(refraktion_, 1, 0, 1, 2);
    raster->addWidget(knoepfe, 2, 0, 1, 2);
    // The value can be edited only while "festlegen" is ticked.
    connect(deltat_fest_, &QCheckBox::toggled, deltat_, &QWidget::setEnabled);
    connect(knoepfe, &QDialogButtonBox::accepted, dialog_, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, dialog_, &QDialog::reject);
    connect(dialog_, &QDialog::accepted, this, &Ephemeridenschalter::dialog_uebernehmen);

    // The source can change with the shown instant (the time machine, the
    // years beyond the files): the mark follows once a second.
    takt_ = new QTimer(this);
    takt_->setInterval(1000);
    connect(takt_, &QTimer::timeout, this, &Ephemeridenschalter::markieren);
}

Ephemeridenschalter::~Ephemeridenschalter() = default;

void Ephemeridenschalter::anwenden() {
    const bool gelungen = Ephemeride_anwenden(a_.zustand);
    // The note is printed once; while gemeldete_art_ stays -2 it is not repeated.
    if (!gelungen && gemeldete_art_ != -2) {
        std::cerr << "kelvara: "
                  << QCoreApplication::translate("Ephemeridenschalter", "dieses Programm ist ohne die genaue Ephemeride "
                                                                        "gebaut; die Reihen der Uhr rechnen")
                         .toStdString()
                  << "\n";
        gemeldete_art_ = -2;
    }
    // The mark follows the ephemeris that is actually active, so it shows the outcome of applying
    // rather than the request.
    schalter_->setChecked(a_.zustand.ephemeride != &Reihenephemeride());
    if (a_.fenster.haupt) a_.fenster.haupt->update();
    markieren();
    // The title needs refreshing once a second only while an exact ephemeris is active.
    if (schalter_->isChecked()) takt_->start();
    else takt_->stop();
}

void Ephemeridenschalter::dialog_oeffnen() {
    const Ephemeridenwahl& w = a_.zustand.Ephemeridenauswahl;
    deltat_fest_->setChecked(w.deltat.has_value());
    deltat_->setEnabled(w.deltat.has_value());
    // Without a value of his own the user sees the model's at the shown instant.
    deltat_->setValue(w.deltat ? *w.deltat : a_.zustand.ephemeride->DeltaT(a_.zustand.JD_Anzeige));
    refraktion_->setChecked(w.refraktion);
    // open() returns at once; the result arrives through the accepted signal wired to
    // dialog_uebernehmen.
    dialog_->open();
}

void Ephemeridenschalter::dialog_uebernehmen() {
    Ephemeridenwahl& w = a_.zustand.Ephemeridenauswahl;
    // When unticked, nullopt leaves Delta T to the ephemeris model.
    w.deltat = deltat_fest_->isChecked() ? std::optional<double>(deltat_->value()) : std::nullopt;
    w.refraktion = refraktion_->isChecked();
    anwenden();
}

void Ephemeridenschalter::markieren() {
    const Anwendungszustand& z = a_.zustand;
    QString marke;
    if (z.ephemeride != &Reihenephemeride()) {
        const double jd = z.JD_Anzeige;
        const Ephemeridenquelle q = z.ephemeride->Quelle(jd);
        // The item's caption names the mode, in the caption file's language.
        marke = schalter_->text().remove('&') + ": " + QString::fromStdString(Quellentext(q)) + ", \u0394T " +
                QString::fromStdString(DeltaT_Text(z.ephemeride->DeltaT(jd), z.gebiet));
        // Cast to int so it compares against the sentinels -1 and -2.
        const int art = static_cast<int>(q.art);
        const std::string warnung = Quellenwarnung(q);
        // A warning is printed only when the source kind changes and a warning text exists, not
        // once a second.
        if (art != gemeldete_art_ && !warnung.empty()) std::cerr << "kelvara: " << warnung << "\n";
        gemeldete_art_ = art;
    } else if (gemeldete_art_ != -2) {
        // Resetting to -1 lets the first source's warning print again when the exact ephemeris is
        // switched back on.
        gemeldete_art_ = -1;
    }
    // An unchanged mark leaves the title untouched.
    if (marke == marke_) return;
    // The title without a mark of ours, whatever the window set meanwhile.
    QString titel = haupt_.windowTitle();
    // The old mark is cut off only if the title still ends with the separator and the mark; a
    // title the window replaced meanwhile is kept whole.
    if (!marke_.isEmpty() && titel.endsWith(TRENNER + marke_)) titel.chop(TRENNER.size() + marke_.size());
    marke_ = marke;
    // An empty mark leaves the bare title with no separator.
    haupt_.setWindowTitle(marke_.isEmpty() ? titel : titel + TRENNER + marke_);
}

} // namespace kel
