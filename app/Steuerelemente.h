#pragma once
// A window's controls as one table: name, kind, caption, parent and position
// in twips relative to the parent. The window is built from it (the form kit
// of the windows does that), the caption file finds every caption by the
// control's name, and for the main window tests check that every field of
// the tick has its control.
#include <vector>

namespace kel {

enum class Steuerart {
    Rahmen,     // a framed group with a caption (member of the array Frame)
    Wert,       // a label the tick writes
    Text,       // a descriptive label (member of the array Label)
    Quelle,     // a hidden label whose caption the tick reads
    Option,     // an option button of the time machine (array Option1)
    Knopf,      // a command button
    Behaelter,  // a borderless container (array Frame2)
    Pfeile,     // an up-down control (array Zeitveraenderung)
    Eingabe,    // a text field (the dialogs' inputs)
    Kasten,     // a sunken box showing a computed text (the dialogs' results)
};

struct Steuerelement {
    const char* name;
    Steuerart art;
    const char* text;     // the built-in caption ("" for none)
    const char* eltern;   // the containing control; "" = the window's client area
    int links, oben, breite, hoehe;
};

const std::vector<Steuerelement>& Steuerelemente();

// The client area of the main window, in twips.
inline constexpr int ANZEIGE_BREITE = 10410;
inline constexpr int ANZEIGE_HOEHE = 5895;

} // namespace kel
