#include "fenster/Pfeiltasten.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <algorithm>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include "fenster/Masse.h"

namespace kel {

namespace {

// Held down, a button waits this long before it repeats, then repeats at
// this pace (milliseconds).
constexpr int WIEDERHOLUNG_VERZUG = 400;
constexpr int WIEDERHOLUNG_TAKT = 75;

// One arrow button: a plain button face with a triangle drawn to its size,
// so that it stays sharp at any scale and fits a very low container.
class Pfeilknopf : public QAbstractButton {
public:
    Pfeilknopf(bool hoch, QWidget* parent) : QAbstractButton(parent), hoch_(hoch) {
        setFocusPolicy(Qt::NoFocus);
        setAutoRepeat(true);
        setAutoRepeatDelay(WIEDERHOLUNG_VERZUG);
        setAutoRepeatInterval(WIEDERHOLUNG_TAKT);
        setObjectName(hoch ? "hoch" : "runter");
        setAccessibleName(hoch ? QStringLiteral("aufwärts") : QStringLiteral("abwärts"));
    }

    QSize sizeHint() const override { return {px(240, this), px(165, this)}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionButton opt;
        opt.initFrom(this);
        opt.state |= (isDown() ? QStyle::State_Sunken : QStyle::State_Raised);
        p.drawPrimitive(QStyle::PE_PanelButtonBevel, opt);

        // The triangle: as wide as the face allows, half as high as wide.
        const QRectF r = QRectF(rect()).adjusted(3, 2, -3, -2);
        const double breite = std::min(r.width(), 2.0 * r.height());
        if (breite <= 0) return;
        const double hoehe = breite / 2;
        QPointF mitte = r.center();
        if (isDown()) mitte += QPointF(0.5, 0.5);
        const double oben = mitte.y() - hoehe / 2, unten = mitte.y() + hoehe / 2;
        QPainterPath dreieck;
        if (hoch_) {
            dreieck.moveTo(mitte.x(), oben);
            dreieck.lineTo(mitte.x() + breite / 2, unten);
            dreieck.lineTo(mitte.x() - breite / 2, unten);
        } else {
            dreieck.moveTo(mitte.x(), unten);
            dreieck.lineTo(mitte.x() + breite / 2, oben);
            dreieck.lineTo(mitte.x() - breite / 2, oben);
        }
        dreieck.closeSubpath();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        p.drawPath(dreieck);
    }

private:
    bool hoch_;
};

} // namespace

Pfeiltasten::Pfeiltasten(QWidget* parent)
    : QWidget(parent), hoch_(new Pfeilknopf(true, this)), runter_(new Pfeilknopf(false, this)) {
    setFocusPolicy(Qt::TabFocus);
    // `clicked` comes once per click and once per repetition of a held button.
    connect(hoch_, &QAbstractButton::clicked, this, [this] { emit schritt(true); });
    connect(runter_, &QAbstractButton::clicked, this, [this] { emit schritt(false); });
    anordnen();
}

void Pfeiltasten::benennen(const QString& name, const QString& aufwaerts, const QString& abwaerts) {
    if (accessibleName() != name) setAccessibleName(name);
    if (hoch_->accessibleName() != aufwaerts) hoch_->setAccessibleName(aufwaerts);
    if (runter_->accessibleName() != abwaerts) runter_->setAccessibleName(abwaerts);
}

QSize Pfeiltasten::sizeHint() const { return {px(240, this), px(330, this)}; }

QSize Pfeiltasten::minimumSizeHint() const { return {px(150, this), px(210, this)}; }

void Pfeiltasten::anordnen() {
    // Up takes the upper half, down the rest; a focus frame needs a pixel.
    const int rand = hasFocus() ? 1 : 0;
    const QRect innen = rect().adjusted(rand, rand, -rand, -rand);
    const int oben = innen.height() / 2;
    hoch_->setGeometry(innen.x(), innen.y(), innen.width(), oben);
    runter_->setGeometry(innen.x(), innen.y() + oben, innen.width(), innen.height() - oben);
}

void Pfeiltasten::resizeEvent(QResizeEvent*) { anordnen(); }

void Pfeiltasten::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::EnabledChange) update();
}

void Pfeiltasten::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    anordnen();
    update();
}

void Pfeiltasten::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    anordnen();
    update();
}

void Pfeiltasten::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Up: emit schritt(true); break;
    case Qt::Key_Down: emit schritt(false); break;
    default: QWidget::keyPressEvent(e); return;
    }
    e->accept();
}

void Pfeiltasten::paintEvent(QPaintEvent*) {
    if (!hasFocus()) return;
    QStylePainter p(this);
    QStyleOptionFocusRect opt;
    opt.initFrom(this);
    p.drawPrimitive(QStyle::PE_FrameFocusRect, opt);
}

} // namespace kel
