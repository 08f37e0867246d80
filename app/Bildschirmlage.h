#pragma once
// Where a window may open: a position saved on another monitor layout or at
// another scale factor can lie partly or wholly off every screen. These
// rules decide, in whole pixels of the window system, where it goes instead.
#include <optional>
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

struct Punkt {
    int x = 0;
    int y = 0;
    bool operator==(const Punkt&) const = default;
};

// A window's frame brought to a saved corner. The window manager adds the
// frame only once the window is shown and tells its size some time later
// (or never); until then nobody knows where the frame's corner is. The
// window system side reports each time it learns the frame; this decides
// where the frame goes and what a save may keep.
class Rahmenlage {
public:
    // `ziel`: the frame's corner as saved; without one the window manager places the window.
    explicit Rahmenlage(std::optional<Punkt> ziel = std::nullopt) : ziel_(ziel) {}

    // The frame is known: `rahmen` is where it is now. Gives the corner to
    // move the frame to, or nothing when it stays. The corner is always the
    // saved one moved onto the screens for the frame's real size, so no later
    // report puts the frame back on a saved pixel off the screen. Once the
    // frame is there (or the window manager has refused a few requests) the
    // window is left to the user.
    std::optional<Punkt> Rahmen_gemeldet(const Rechteck& rahmen, const std::vector<Rechteck>& flaechen);

    // Whether the window system has told the frame since the window was shown.
    bool bekannt() const { return bekannt_; }
    // Whether a frame is still to be brought to the saved corner.
    bool wartet() const { return ziel_.has_value(); }

    // What a save may keep as the frame's corner: the frame's own once it is
    // known; while it is not, nothing (the client area's corner would stand
    // for the frame's, and the window would open a title bar off next time).
    std::optional<Punkt> zu_speichern(const Rechteck& rahmen) const;

    // Requests the window manager may ignore before the frame is left where it is.
    static constexpr int HOECHSTENS_VERSCHIEBEN = 3;

private:
    std::optional<Punkt> ziel_;
    bool bekannt_ = false;
    int verschoben_ = 0;
};

} // namespace kel
