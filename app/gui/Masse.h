#pragma once
// Window layouts are kept in twips (1/1440 inch); this turns them into the
// logical pixels of the screen a widget is on, so that the layout grows with
// the screen's logical resolution (200 % gives twice the pixels).
#include <QWidget>

namespace kel {

inline int px(int twips, const QWidget* w) {
    const int dpi = w ? w->logicalDpiX() : 96;
    const long long t = static_cast<long long>(twips) * dpi;
    return static_cast<int>((t + (t >= 0 ? 720 : -720)) / 1440);
}

} // namespace kel
