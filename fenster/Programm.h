#pragma once
// The composition root: creates every window of a run once, hands each the
// application object and tells the application object where the windows
// are. Nothing else creates windows, and no window knows another's class.
#include <functional>
#include <memory>

#include "app/Anwendung.h"
#include "files/Meldungen.h"

#include <QList>

class QWidget;

namespace kel {

class Anzeige;
class Ephemeridenschalter;
class Ereignisexport;
class Hilfeansicht;
class Hilfetaste;
class Infodialog;
class Mondbild;
class Orte;
struct Programmumgebung;
class Sonnenbild;
class Zeitspeicher;

class Programm {
public:
    // `uhr` and `meldungen` as for the main window (tests pass their own);
    // `umgebung` is what the program folder is chosen from, this process's
    // when none is given.
    explicit Programm(std::function<double()> uhr = {}, Meldungen* meldungen = nullptr,
                      const Programmumgebung* umgebung = nullptr);
    ~Programm();

    // Start-up of the main window; the window is shown afterwards by the caller.
    void starten();
    // Writes the settings file; a failure is reported and leaves the old file.
    bool speichern();

    Anwendung anwendung;
    Anzeige& anzeige() { return *anzeige_; }
    Ephemeridenschalter& ephemeridenschalter() { return *ephemeridenschalter_; }
    // Every top-level window of the run, main window first.
    QList<QWidget*> fenster() const;

private:
    std::unique_ptr<Meldungen> eigene_meldungen_;
    Meldungen* meldungen_;
    // Declared in the order of creation; destroyed in reverse, the main window last.
    std::unique_ptr<Anzeige> anzeige_;
    std::unique_ptr<Infodialog> info_;
    std::unique_ptr<Hilfeansicht> hilfe_;
    std::unique_ptr<Orte> orte_;
    std::unique_ptr<Zeitspeicher> zeitspeicher_;
    std::unique_ptr<Mondbild> mondbild_;
    std::unique_ptr<Sonnenbild> sonnenbild_;
    std::unique_ptr<Ereignisexport> ereignisexport_;
    std::unique_ptr<Hilfetaste> hilfetaste_;
    Ephemeridenschalter* ephemeridenschalter_ = nullptr; // a child of the main window
};

} // namespace kel
