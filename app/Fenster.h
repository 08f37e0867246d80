#pragma once
// What the windows may ask of one another. Each window implements its
// interface; the composition root hands the application object a pointer to
// each, so no window's code includes another window's header. All calls run
// on the one user-interface thread.
#include <string>

namespace kel {

// The main window, as the other windows see it.
class Hauptfenster {
public:
    virtual ~Hauptfenster() = default;
    // Runs a tick at once, so that a change shows without waiting for the timer.
    virtual void update() = 0;
    // Applies Zeitspeichernummer: live clock or stored instant, timer, colours.
    virtual void Zeitspeicher_setzen() = 0;
    // Applies the view texts to the menu marks and the state, then a tick.
    virtual void Ansicht_einstellen() = 0;
    // Switches on the time machine's option button n (0 = "jetzt", 1..9);
    // its click handler runs when the choice changes.
    virtual void Option1_waehlen(int n) = 0;
    // The name of the shown stored instant above the time machine.
    virtual void Speichername_setzen(const std::string& name) = 0;
    // Before a modal dialog the window gives up staying on top, afterwards
    // Vordergrund_einstellen restores what the user chose.
    virtual void Vordergrund_loesen() = 0;
    virtual void Vordergrund_einstellen() = 0;
};

// The places dialog: it shows and edits the ten rows, whose zone status the
// application object holds.
class Ortsfenster {
public:
    virtual ~Ortsfenster() = default;
    // Fills the rows from the applied place list and applies them; ends with a tick.
    virtual void Ruecksetzen_Click() = 0;
    // Shows the dialog modally; returns when it is hidden.
    virtual void modal_zeigen() = 0;
    // The clock's minute evaluation changed row i's offset text: the dialog
    // refreshes the row's labels and marks its edits as pending.
    virtual void Zeitzone_geaendert(int i) = 0;
};

// The time-memory dialog.
class Zeitspeicherfenster {
public:
    virtual ~Zeitspeicherfenster() = default;
    // Loads stored instant n (1..9) and shows the dialog modally.
    virtual void bearbeiten(int n) = 0;
};

// The two picture windows, modeless.
class Sonnenbildfenster {
public:
    virtual ~Sonnenbildfenster() = default;
    virtual void zeigen() = 0;
    // Orientation values and grid for instant `jd`, drawn whether shown or not.
    virtual void Ahnert(double jd) = 0;
};

class Mondbildfenster {
public:
    virtual ~Mondbildfenster() = default;
    virtual void zeigen() = 0;
    // The phase shadow for `phase` (angle form, -1..1), drawn whether shown or not.
    virtual void Schatten(double phase) = 0;
};

// Modal info window and the help viewer (topics 1 main window, 2 places, 3 time memory,
// 4 the pictures, 5 the export of events).
class Infofenster {
public:
    virtual ~Infofenster() = default;
    virtual void modal_zeigen() = 0;
};

class Hilfefenster {
public:
    virtual ~Hilfefenster() = default;
    virtual void zeigen(int thema) = 0;
};

// The dialog that writes the events of a range of days to a file.
class Exportfenster {
public:
    virtual ~Exportfenster() = default;
    virtual void modal_zeigen() = 0;
};

// The windows of one run; set once by the composition root, null until then.
struct Fenster {
    Hauptfenster* haupt = nullptr;
    Ortsfenster* orte = nullptr;
    Zeitspeicherfenster* zeitspeicher = nullptr;
    Sonnenbildfenster* sonnenbild = nullptr;
    Mondbildfenster* mondbild = nullptr;
    Infofenster* info = nullptr;
    Hilfefenster* hilfe = nullptr;
    Exportfenster* ereignisexport = nullptr;
};

} // namespace kel
