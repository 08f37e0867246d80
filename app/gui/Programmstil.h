#pragma once
// The program's style: the style the desktop chose, unchanged but for how
// two pictures are read. Qt's own styles read the menu bar's overflow arrow
// and Fusion's group box frame from image files through image-format
// detection, which maps every installed image plugin (gif, ico, jpeg, svg
// with Qt's SVG module: about half a megabyte) into a clock that never shows
// such a picture. Here the arrow is drawn, and the frame is read as PNG.
#include <QProxyStyle>

namespace kel {

class Programmstil : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap bild, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

// Wraps the application's present style in Programmstil. Call once the
// application object exists and before the first window is made.
void Programmstil_setzen();

} // namespace kel
