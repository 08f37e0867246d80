#pragma once
// The composition root: creates every window of a run once, hands each the
// application object and tells the application object where the windows are.
// Nothing else creates windows.
#include <functional>
#include <memory>

#include "app/Anwendung.h"
#include "files/Meldungen.h"

namespace kel {

class Anzeige;
class Hilfefenster;
class Infodialog;

class Programm {
public:
    // `uhr` and `meldungen` as for the main window (tests pass their own).
    explicit Programm(std::function<double()> uhr = {}, Meldungen* meldungen = nullptr);
    ~Programm();

    // Start-up of the main window; the window is shown afterwards by the caller.
    void starten();

    Anwendung anwendung;
    Anzeige& anzeige() { return *anzeige_; }

private:
    // Declared in the order of creation; destroyed in reverse, the main window last.
    std::unique_ptr<Anzeige> anzeige_;
    std::unique_ptr<Infodialog> info_;
    std::unique_ptr<Hilfefenster> hilfe_;
};

} // namespace kel
