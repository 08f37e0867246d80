#include "app/gui/Programm.h"

#include "app/gui/Anzeige.h"

namespace kel {

Programm::Programm(std::function<double()> uhr, Meldungen* meldungen) {
    anzeige_ = std::make_unique<Anzeige>(anwendung, std::move(uhr), meldungen);
    anwendung.fenster.haupt = anzeige_.get();
}

Programm::~Programm() = default;

void Programm::starten() { anzeige_->Form_Load(); }

} // namespace kel
