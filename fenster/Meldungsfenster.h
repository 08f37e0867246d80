#pragma once
// Messages of the program as message boxes with an OK button, over the
// window that is active when the message comes (so a box is never hidden
// behind a dialog that asked for it).
#include "files/Meldungen.h"

namespace kel {

class Meldungsfenster : public Meldungen {
public:
    void zeigen(const std::string& titel, const std::string& text) override;
};

} // namespace kel
