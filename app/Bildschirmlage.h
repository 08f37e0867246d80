#pragma once
// Where a window may open: a position saved on another monitor layout or at
// another scale factor can lie partly or wholly off every screen. These
// rules decide, in whole pixels of the window system, where it goes instead.
#include <vector>

namespace kel {

struct Rechteck {
    int x = 0;
    int y = 0;
    int breite = 0;
    int hoehe = 0;
    bool operator==(const Rechteck&) const = default;
};

// `fenster` moved into one of the usable `flaechen` (the screens less panels
// and docks): into the one it overlaps most, or, overlapping none, the one
// nearest to it. Inside entirely where it fits; a window wider or taller than
// the area starts at its left or top edge, so that its title bar and menu
// stay reachable. A window already inside an area stays where it is; with no
// area at all nothing moves. The size is never changed.
Rechteck auf_den_Bildschirm(Rechteck fenster, const std::vector<Rechteck>& flaechen);

// `fenster` no larger than the area that `auf_den_Bildschirm` would choose,
// then moved into it.
Rechteck in_den_Bildschirm_einpassen(Rechteck fenster, const std::vector<Rechteck>& flaechen);

} // namespace kel
