#pragma once
// The screens as the window system reports them, for the placing rules of
// app/Bildschirmlage.h.
#include <vector>

#include "app/Bildschirmlage.h"

class QSize;
class QWidget;

namespace kel {

// The usable area of every screen (without panels and docks), in logical pixels.
std::vector<Rechteck> Bildschirmflaechen();

// Whether windows learn and set their global position. Wayland keeps it from
// them: what they read is made up and what they set is ignored.
bool globale_positionen();

// The largest client area `fenster` may have on its screen: the usable area
// less the window manager's frame.
QSize Platz_auf_dem_Bildschirm(const QWidget& fenster);

// Before a window is shown: no larger than the usable area of its screen,
// and inside it. A window whose layout fixes its size keeps the size.
void in_den_Bildschirm(QWidget& fenster);

} // namespace kel
