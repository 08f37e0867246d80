#pragma once
// The dialog "Zeitspeicher ändern" as a table: its frames, the number
// fields with their arrow pairs and captions, the name, the Julian day, the
// result boxes and the buttons, each with its place in twips. The form kit
// builds the dialog from it; the caption file finds every caption by name.
#include <array>
#include <vector>

#include "app/Steuerelemente.h"

namespace kel {

const std::vector<Steuerelement>& Zeitspeicherformular();

// Each number field Daten(i)'s word for a screen reader, by i.
extern const std::array<const char*, 10> ZAHLFELDWOERTER;

// The dialog's client area, in twips.
inline constexpr int ZEITSPEICHER_BREITE = 4335;
inline constexpr int ZEITSPEICHER_HOEHE = 4215;

} // namespace kel
