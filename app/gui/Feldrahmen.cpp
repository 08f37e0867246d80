#include "app/gui/Feldrahmen.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

namespace kel {

void Feldrahmen::paintEvent(QPaintEvent* e) {
    const qreal dpr = devicePixelRatioF();
    if (bild_.isNull() || bild_.deviceIndependentSize() != QSizeF(size()) || bild_.devicePixelRatio() != dpr ||
        bild_titel_ != title()) {
        // What QGroupBox::paintEvent draws, onto a transparent picture.
        bild_ = QPixmap(size() * dpr);
        bild_.setDevicePixelRatio(dpr);
        bild_.fill(Qt::transparent);
        QStylePainter p(&bild_, this);
        // As a painter on the box itself starts: its font and text colour.
        p.setFont(font());
        p.setPen(palette().color(foregroundRole()));
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        p.drawComplexControl(QStyle::CC_GroupBox, option);
        p.end();
        bild_titel_ = title();
    }
    QPainter p(this);
    p.setClipRegion(e->region());
    p.drawPixmap(0, 0, bild_);
}

void Feldrahmen::changeEvent(QEvent* e) {
    bild_ = QPixmap();
    QGroupBox::changeEvent(e);
}

} // namespace kel
