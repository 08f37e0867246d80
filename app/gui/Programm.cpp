/*
 * Creates each window of a run once: the main window, an info dialog parented to it and the help
 * window. It then records raw pointers to them in the application object; the unique_ptrs here
 * keep ownership.
 */
#include "app/gui/Programm.h"

#include <QCoreApplication>
#include <QDir>

#include "app/gui/Anzeige.h"
#include "app/gui/Hilfefenster.h"
#include "app/gui/Infofenster.h"

namespace kel {

namespace {
// Where an installed clock finds its shipped data: share/kelvara beside bin/.
std::filesystem::path installierte_daten() {
    // The data folder of an installation: share/kelvara beside the executable's folder.
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / ".." / "share" / "kelvara";
}
} // namespace

Programm::Programm(std::function<double()> uhr, Meldungen* meldungen) {
    anwendung.zustand.Programmordner = QDir::currentPath().toStdString();
    anzeige_ = std::make_unique<Anzeige>(anwendung, std::move(uhr), meldungen);
    info_ = std::make_unique<Infodialog>(anzeige_.get());
    // Help pages are searched in the working directory first, then in the installed data folder.
    hilfe_ = std::make_unique<Hilfefenster>(
        std::vector<std::filesystem::path>{anwendung.zustand.Programmordner, installierte_daten()}, meldungen);

    anwendung.fenster.haupt = anzeige_.get();
    anwendung.fenster.info = info_.get();
    anwendung.fenster.hilfe = hilfe_.get();
}

Programm::~Programm() = default;

void Programm::starten() { anzeige_->Form_Load(); }

} // namespace kel
