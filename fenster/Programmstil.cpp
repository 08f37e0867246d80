#include "fenster/Programmstil.h"

#include <QApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QPainterPath>
#include <QPalette>
#include <QPixmapCache>
#include <QStyleOption>

#include "app/Lesbarkeit.h"
#include "fenster/Zeichensymbol.h"

namespace kel {

namespace {

// "»": two chevrons pointing the way the menu bar's hidden entries lie, in
// the palette's text colour so that it reads in dark schemes too.
class Ueberlaufpfeil : public Zeichensymbol {
public:
    explicit Ueberlaufpfeil(bool links) : links_(links) {}
    void paint(QPainter* p, const QRect& r, QIcon::Mode mode, QIcon::State) override {
        const double s = std::min(r.width(), r.height());
        const QPointF o(r.x() + (r.width() - s) / 2.0, r.y() + (r.height() - s) / 2.0);
        auto pt = [&](double x, double y) { return o + QPointF((links_ ? 1 - x : x) * s, y * s); };
        const QPalette::ColorGroup gruppe = mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active;
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QPen(QGuiApplication::palette().color(gruppe, QPalette::ButtonText), s * 0.1, Qt::SolidLine,
                       Qt::RoundCap, Qt::RoundJoin));
        for (const double x : {0.22, 0.5}) {
            QPainterPath winkel;
            winkel.moveTo(pt(x, 0.25));
            winkel.lineTo(pt(x + 0.25, 0.5));
            winkel.lineTo(pt(x, 0.75));
            p->drawPath(winkel);
        }
        p->restore();
    }
    QIconEngine* clone() const override { return new Ueberlaufpfeil(links_); }

private:
    bool links_;
};

// QPixmap's file cache names a file by its path, time, size and pixel type,
// each number as its bytes in hexadecimal, low nibble first.
template <typename Zahl>
QString hex_bytes(Zahl wert) {
    static const char ziffern[] = "0123456789abcdef";
    QString s;
    for (std::size_t i = 0; i < sizeof(Zahl); ++i) {
        const auto byte = static_cast<unsigned>((wert >> (8 * i)) & 0xFF);
        s += QLatin1Char(ziffern[byte & 0xF]);
        s += QLatin1Char(ziffern[byte >> 4]);
    }
    return s;
}

// Fusion draws every group box's frame from a picture in Qt's resources,
// through QPixmap's file cache. On a miss the image reader asks every
// installed image plugin whether it knows the file, and so maps them all
// into a clock that shows no such picture. The picture goes into that cache
// beforehand, read as PNG without asking, under the name QPixmap::load looks
// for. Should a Qt version name it otherwise, the style reads the picture
// itself as before: only the memory is lost.
void ins_Bildcache(const QString& pfad) {
    const QFileInfo info(pfad);
    if (!info.exists()) return;
    QImageReader leser(pfad, "png");
    leser.setAutoDetectImageFormat(false);
    const QImage bild = leser.read();
    if (bild.isNull()) return;
    const QString name = QLatin1String("qt_pixmap") + info.absoluteFilePath() +
                         hex_bytes(static_cast<quint32>(info.lastModified().toSecsSinceEpoch())) +
                         hex_bytes(static_cast<quint64>(info.size())) + hex_bytes(quint32{0});
    QPixmapCache::insert(name, QPixmap::fromImage(bild));
}

Rgb rgb(const QColor& c) { return {c.red(), c.green(), c.blue()}; }

// Fusion's focus outline: the highlight a quarter darker, no lighter than 160.
QColor fusion_umriss(const QColor& h) {
    QColor u = h.darker(125);
    if (u.value() > 160) u.setHsl(u.hue(), u.saturation(), 160);
    return u;
}

bool zeigt_fokus(QStyle::PrimitiveElement e) {
    switch (e) {
    case QStyle::PE_PanelButtonCommand:
    case QStyle::PE_PanelButtonBevel:
    case QStyle::PE_FrameButtonBevel:
    case QStyle::PE_PanelLineEdit:
    case QStyle::PE_FrameLineEdit:
    case QStyle::PE_IndicatorRadioButton:
    case QStyle::PE_IndicatorCheckBox: return true;
    default: return false;
    }
}

bool zeigt_fokus(QStyle::ControlElement e) {
    return e == QStyle::CE_PushButton || e == QStyle::CE_PushButtonBevel || e == QStyle::CE_RadioButton ||
           e == QStyle::CE_CheckBox;
}

bool zeigt_fokus(QStyle::ComplexControl c) { return c == QStyle::CC_SpinBox || c == QStyle::CC_ComboBox; }

// Draws with the focus shade of the highlight in the option's palette. The
// option is the caller's; its palette is put back before returning.
template <typename Zeichnen>
void mit_fokusfarbe(const QStyleOption* option, bool teil_zeigt_fokus, Zeichnen zeichnen) {
    if (!option || !teil_zeigt_fokus || !(option->state & QStyle::State_HasFocus)) return zeichnen();
    auto* o = const_cast<QStyleOption*>(option);
    const QPalette vorher = o->palette;
    const QColor fokus = Fokusfarbe(vorher);
    if (fokus == vorher.color(QPalette::Highlight)) return zeichnen();
    o->palette.setColor(QPalette::Highlight, fokus);
    zeichnen();
    o->palette = vorher;
}

} // namespace

QColor Fokusfarbe(const QPalette& palette) {
    const Rgb fenster = rgb(palette.color(QPalette::Window));
    const Rgb flaeche = rgb(palette.color(QPalette::Button));
    const auto reicht = [&](const QColor& c) {
        for (const Rgb f : {rgb(c), rgb(fusion_umriss(c))})
            if (Kontrast(f, fenster) < FOKUSKONTRAST || Kontrast(f, flaeche) < FOKUSKONTRAST) return false;
        return true;
    };
    const QColor h = palette.color(QPalette::Highlight);
    if (reicht(h)) return h;
    const Rgb schwarz{0, 0, 0}, weiss{255, 255, 255};
    const QColor ziel = Kontrast(schwarz, fenster) >= Kontrast(weiss, fenster) ? Qt::black : Qt::white;
    // The least share of black or white that is enough, in steps of 1/64.
    for (int schritt = 1; schritt <= 64; ++schritt) {
        const double t = schritt / 64.0;
        const QColor m(qRound(h.red() + (ziel.red() - h.red()) * t), qRound(h.green() + (ziel.green() - h.green()) * t),
                       qRound(h.blue() + (ziel.blue() - h.blue()) * t));
        if (reicht(m)) return m;
    }
    return ziel;
}

void Programmstil::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    mit_fokusfarbe(option, zeigt_fokus(element),
                   [&] { QProxyStyle::drawPrimitive(element, option, painter, widget); });
    // The focus frame around a label (radio buttons, check boxes): styles draw
    // it faint (Fusion at a third of its opacity) or as a dotted line. A solid
    // line in the focus colour goes round it.
    if (element == PE_FrameFocusRect && option && (option->state & State_KeyboardFocusChange)) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->translate(0.5, 0.5);
        painter->setPen(QPen(Fokusfarbe(option->palette), 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(QRectF(option->rect.adjusted(0, 0, -1, -1)), 1, 1);
        painter->restore();
    }
}

void Programmstil::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    mit_fokusfarbe(option, zeigt_fokus(element), [&] { QProxyStyle::drawControl(element, option, painter, widget); });
}

void Programmstil::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                      const QWidget* widget) const {
    mit_fokusfarbe(option, zeigt_fokus(control),
                   [&] { QProxyStyle::drawComplexControl(control, option, painter, widget); });
}

QIcon Programmstil::standardIcon(StandardPixmap bild, const QStyleOption* option, const QWidget* widget) const {
    if (bild == SP_ToolBarHorizontalExtensionButton) {
        const bool links = (widget ? widget->layoutDirection() : QGuiApplication::layoutDirection()) == Qt::RightToLeft;
        return QIcon(new Ueberlaufpfeil(links));
    }
    return QProxyStyle::standardIcon(bild, option, widget);
}

void Programmstil_setzen() {
    // A new instance of the same style, since the application owns and
    // deletes the one it has; a style without a name cannot be made again
    // and stays as it is.
    const QString name = QApplication::style()->name();
    if (!name.isEmpty()) QApplication::setStyle(new Programmstil(name));
    ins_Bildcache(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
}

} // namespace kel
