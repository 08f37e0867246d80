#include "fenster/Feldrahmen.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <cmath>

namespace kel {

Feldrahmen::Feldrahmen(const QString& titel, QWidget* parent) : QGroupBox(titel, parent) {
    // Everything beneath is part of the picture: Qt paints nothing under this box.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QPixmap Feldrahmen::bild(qreal dpr) {
    QPixmap b(size() * dpr);
    b.setDevicePixelRatio(dpr);
    b.fill(palette().color(QPalette::Window));
    // The surroundings as the window shows them here: the frame holding
    // this box with the window background beneath it, then the boxes
    // beneath this one that it overlaps (by a pixel, the edge of the box above).
    if (QWidget* eltern = parentWidget()) {
        eltern->render(&b, QPoint(), QRegion(geometry()), QWidget::DrawWindowBackground);
        for (QObject* o : eltern->children()) {
            if (o == this) break;   // the children after this one lie above it
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || !w->isVisible()) continue;
            const QRect schnitt = geometry() & w->geometry();
            if (!schnitt.isEmpty())
                w->render(&b, schnitt.topLeft() - pos(), QRegion(schnitt.translated(-w->pos())), QWidget::RenderFlags());
        }
    }
    // Then what QGroupBox::paintEvent draws, as a painter on the box itself would.
    QStylePainter p(&b, this);
    p.setFont(font());
    p.setPen(palette().color(foregroundRole()));
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    p.drawComplexControl(QStyle::CC_GroupBox, option);
    return b;
}

void Feldrahmen::paintEvent(QPaintEvent* e) {
    const qreal dpr = devicePixelRatioF();
    QPainter p(this);
    p.setClipRegion(e->region());
    // A label's repaint: the kept pieces beneath it, placed on whole device pixels.
    if (!stuecke_.empty() && stueck_dpr_ == dpr && stueck_groesse_ == size() && stueck_titel_ == title()) {
        const auto malen = [&](const Stueck& s) {
            p.drawPixmap(QRectF(QPointF(s.geraet.topLeft()) / dpr, QSizeF(s.geraet.size()) / dpr), s.bild,
                         QRectF(s.bild.rect()));
        };
        // Mostly a single label: its piece alone, without region arithmetic.
        for (const Stueck& s : stuecke_) {
            if (s.flaeche.contains(e->rect())) {
                malen(s);
                return;
            }
        }
        if (e->region().subtracted(stueckflaeche_).isEmpty()) {
            for (const Stueck& s : stuecke_)
                if (e->region().intersects(s.flaeche)) malen(s);
            return;
        }
    }
    const QPixmap ganz = bild(dpr);
    p.drawPixmap(0, 0, ganz);

    // The pieces beneath the labels, each the device pixels its label touches.
    stuecke_.clear();
    stueckflaeche_ = QRegion();
    const QRect pixel(QPoint(0, 0), ganz.size());
    for (QObject* o : children()) {
        auto* l = qobject_cast<QLabel*>(o);
        if (!l) continue;
        const QRect r = l->geometry() & rect();
        if (r.isEmpty()) continue;
        const QPoint a(static_cast<int>(std::floor(r.left() * dpr)), static_cast<int>(std::floor(r.top() * dpr)));
        const QPoint b(static_cast<int>(std::ceil((r.right() + 1) * dpr)), static_cast<int>(std::ceil((r.bottom() + 1) * dpr)));
        const QRect geraet = QRect(a, b - QPoint(1, 1)) & pixel;
        if (geraet.isEmpty()) continue;
        QPixmap stueck = ganz.copy(geraet);
        stueck.setDevicePixelRatio(1);
        stuecke_.push_back({r, geraet, stueck});
        stueckflaeche_ += r;
    }
    stueck_groesse_ = size();
    stueck_dpr_ = dpr;
    stueck_titel_ = title();
}

void Feldrahmen::changeEvent(QEvent* e) {
    stuecke_.clear();
    stueckflaeche_ = QRegion();
    QGroupBox::changeEvent(e);
}

} // namespace kel
