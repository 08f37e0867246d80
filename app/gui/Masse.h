#pragma once
// Lengths of the window layouts are kept in twips (1/1440 inch). This is the
// one place where they become logical pixels, so every window keeps its
// proportions at any logical DPI and scale factor.
#include <QWidget>
#include <cmath>

namespace kel {

inline int px(int twips, const QWidget* w) {
    const int dpi = w ? w->logicalDpiX() : 96;
    return static_cast<int>(std::lround(static_cast<double>(twips) * dpi / 1440.0));
}

// The same for a position kept as a (possibly fractional) twips value, and
// back. px_aus(twips_aus(x)) == x for every whole pixel x at any DPI, so a
// window position saved and restored does not creep.
inline double twips_aus(int pixel, int dpi) { return static_cast<double>(pixel) * 1440.0 / dpi; }
inline double px_aus(double twips, int dpi) { return std::round(twips * dpi / 1440.0); }

} // namespace kel
