#include "app/gui/Feldrahmen.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

namespace kel {

Feldrahmen::Feldrahmen(const QString& titel, QWidget* parent) : QGroupBox(titel, parent) {
    // Everything beneath is part of the kept picture: Qt paints nothing under this box.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Feldrahmen::paintEvent(QPaintEvent* e) {
    const qreal dpr = devicePixelRatioF();
    if (bild_.isNull() || bild_.deviceIndependentSize() != QSizeF(size()) || bild_.devicePixelRatio() != dpr ||
        bild_titel_ != title()) {
        bild_ = QPixmap(size() * dpr);
        bild_.setDevicePixelRatio(dpr);
        bild_.fill(palette().color(QPalette::Window));
        // The surroundings as the window shows them here: the frame holding
        // this box with the window background beneath it, then the boxes
        // beneath this one that it overlaps (by a pixel, the edge of the box above).
        if (QWidget* eltern = parentWidget()) {
            eltern->render(&bild_, QPoint(), QRegion(geometry()), QWidget::DrawWindowBackground);
            for (QObject* o : eltern->children()) {
                if (o == this) break;   // the children after this one lie above it
                auto* w = qobject_cast<QWidget*>(o);
                if (!w || !w->isVisible()) continue;
                const QRect schnitt = geometry() & w->geometry();
                if (!schnitt.isEmpty())
                    w->render(&bild_, schnitt.topLeft() - pos(), QRegion(schnitt.translated(-w->pos())),
                              QWidget::RenderFlags());
            }
        }
        // Then what QGroupBox::paintEvent draws, as a painter on the box itself would.
        QStylePainter p(&bild_, this);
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
