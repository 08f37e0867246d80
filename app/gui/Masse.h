#pragma once
// Window measures are designed in twips; 1440 twips make a logical inch.
#include <QWidget>

namespace kel {

inline int px(int twips, const QWidget* w) { return twips * w->logicalDpiX() / 1440; }

} // namespace kel
