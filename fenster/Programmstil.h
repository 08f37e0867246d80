#pragma once
// The program's style: the style the desktop chose, unchanged but for how
// two pictures are read. Qt's own styles read the menu bar's overflow arrow
// and Fusion's group box frame from image files through image-format
// detection, which maps every installed image plugin (gif, ico, jpeg, svg
// with Qt's SVG module: about half a megabyte) into a clock that never shows
// such a picture. Here the arrow is drawn, and the frame is read as PNG.
//
// And the keyboard focus stands out: styles draw it in the palette's
// highlight colour (Fusion a shade darker), which many dark schemes set
// barely apart from their window colour. For the parts that show the focus,
// a control with the focus gets a shade of the highlight that stands 3:1
// apart from the window and the button face, and the focus frame around a
// label gets a solid line in that shade.
#include <QProxyStyle>

namespace kel {

class Programmstil : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap bild, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
};

// The least contrast of the focus indicator against what surrounds it.
inline constexpr double FOKUSKONTRAST = 3.0;

// The highlight colour a control with the focus is drawn with: the
// palette's own when it and the shade Fusion draws from it reach
// FOKUSKONTRAST against the window and the button face, else the least
// shade toward white (on dark) or black (on light) that does.
QColor Fokusfarbe(const QPalette& palette);

// Wraps the application's present style in Programmstil. Call once the
// application object exists and before the first window is made.
void Programmstil_setzen();

} // namespace kel
