#pragma once
// Lengths of the window layouts are kept in twips (1/1440 inch). This is the
// one place where they become logical pixels, px = twips * dpi / 1440, so
// every window keeps its proportions at any logical DPI and scale factor.
#include <QPaintDevice>
#include <cmath>

#include "text/Ganzzahl.h"

namespace kel {

inline double px_aus_twips(double twips, int dpi) { return twips * dpi / 1440.0; }
inline double twips_aus_px(double pixel, int dpi) { return pixel * 1440.0 / dpi; }

// A length in pixels rounded to whole pixels, halves away from zero; 0 for
// one that is not finite or does not fit an int.
inline int ganze_pixel(double pixel) { return Ganzzahl<int>(std::round(pixel), 0); }

// A layout length in whole logical pixels of `w` (96 dpi without a device).
inline int px(int twips, const QPaintDevice* w) { return ganze_pixel(px_aus_twips(twips, w ? w->logicalDpiX() : 96)); }

// The scale from twips to logical pixels of `d`, as a pair (x, y).
struct Twipsmass {
    double x, y;
    explicit Twipsmass(const QPaintDevice& d)
        : x(px_aus_twips(1, d.logicalDpiX())), y(px_aus_twips(1, d.logicalDpiY())) {}
};

} // namespace kel
