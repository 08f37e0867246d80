#pragma once
// An icon drawn by code: sharp at whatever size and scale a button or menu
// asks for, and without an image file to decode.
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

namespace kel {

class Zeichensymbol : public QIconEngine {
public:
    QPixmap pixmap(const QSize& groesse, QIcon::Mode mode, QIcon::State state) override {
        QPixmap bild(groesse);
        bild.fill(Qt::transparent);
        QPainter p(&bild);
        paint(&p, QRect(QPoint(0, 0), groesse), mode, state);
        return bild;
    }
    QPixmap scaledPixmap(const QSize& groesse, QIcon::Mode mode, QIcon::State state, qreal skala) override {
        QPixmap bild = pixmap(groesse * skala, mode, state);
        bild.setDevicePixelRatio(skala);
        return bild;
    }
};

} // namespace kel
