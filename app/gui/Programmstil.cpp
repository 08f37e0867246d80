#include "app/gui/Programmstil.h"

#include <QApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QPainterPath>
#include <QPalette>
#include <QPixmapCache>

#include "app/gui/Zeichensymbol.h"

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

} // namespace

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
