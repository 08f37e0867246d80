#pragma once
// Twips (1/1440 inch), the unit the pictures are laid out in, and logical
// pixels at a widget's logical dpi: px = twips * dpi / 1440.
#include <QPaintDevice>

namespace kel {

inline double px_aus_twips(double twips, int dpi) { return twips * dpi / 1440.0; }
inline double twips_aus_px(double px, int dpi) { return px * 1440.0 / dpi; }

// The scale from twips to logical pixels of `d`, as a pair (x, y).
struct Twipsmass {
    double x, y;
    explicit Twipsmass(const QPaintDevice& d) : x(px_aus_twips(1, d.logicalDpiX())), y(px_aus_twips(1, d.logicalDpiY())) {}
};

} // namespace kel
