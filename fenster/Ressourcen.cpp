#include "fenster/Ressourcen.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QString>
#include <algorithm>

// Q_INIT_RESOURCE must be used outside any namespace.
static void assets_laden() {
    Q_INIT_RESOURCE(assets);
    Q_INIT_RESOURCE(symbole);
}

namespace kel {

void Ressourcen_laden() {
    static const bool geladen = (assets_laden(), true);
    (void)geladen;
}

namespace {

// A window icon from its PNG files, each read only when a window system asks
// for that side. Read as PNG with detection off: an image reader left to
// detect the format first loads every image plugin installed (SVG, JPEG,
// GIF, ...) to ask each whether it knows the file.
class Fenstersymbol_aus_Dateien : public QIconEngine {
public:
    explicit Fenstersymbol_aus_Dateien(QString name) : name_(std::move(name)) {}

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> seiten;
        for (const int s : FENSTERSYMBOL_SEITEN) seiten.append(QSize(s, s));
        return seiten;
    }
    QPixmap pixmap(const QSize& groesse, QIcon::Mode, QIcon::State) override {
        // The smallest side that covers the request, scaled down if need be.
        const int gewuenscht = std::max(groesse.width(), groesse.height());
        int seite = FENSTERSYMBOL_SEITEN[std::size(FENSTERSYMBOL_SEITEN) - 1];
        for (const int s : FENSTERSYMBOL_SEITEN) {
            if (s >= gewuenscht) {
                seite = s;
                break;
            }
        }
        QImageReader leser(QString(":/icons/%1/%2.png").arg(seite).arg(name_), "png");
        leser.setAutoDetectImageFormat(false);
        QImage bild = leser.read();
        if (bild.isNull() || groesse.isEmpty()) return QPixmap();
        if (bild.size() != groesse) bild = bild.scaled(groesse, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return QPixmap::fromImage(std::move(bild));
    }
    QPixmap scaledPixmap(const QSize& groesse, QIcon::Mode mode, QIcon::State state, qreal skala) override {
        QPixmap bild = pixmap(groesse * skala, mode, state);
        bild.setDevicePixelRatio(skala);
        return bild;
    }
    void paint(QPainter* p, const QRect& r, QIcon::Mode mode, QIcon::State state) override {
        const qreal skala = p->device() ? p->device()->devicePixelRatio() : 1.0;
        p->drawPixmap(r, scaledPixmap(r.size(), mode, state, skala));
    }
    QIconEngine* clone() const override { return new Fenstersymbol_aus_Dateien(name_); }

private:
    QString name_;
};

} // namespace

QIcon Fenstersymbol(const char* name) {
    Ressourcen_laden();
    return QIcon(new Fenstersymbol_aus_Dateien(QString::fromUtf8(name)));
}

} // namespace kel
