#include "fenster/Mondbild.h"

#include <QIcon>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "pictures/Bildquadrat.h"
#include "fenster/Ressourcen.h"
#include "fenster/Masse.h"
#include "astro/Rechenfehler.h"

namespace kel {

namespace {

// The client area the picture is laid out for, in twips.
constexpr double BREITE = 3795, HOEHE = 4305;

// The shadow lines are 14 twips apart, less than a pixel. Each is painted
// as a band 15 twips (a pixel at 96 dpi) high below its height, where a
// one-pixel line would lie, so that the bands overlap and leave no stripes
// at any pixel ratio.
constexpr double LINIENBREITE = 15;

double skala(const QPainter& p) {
    const QTransform t = p.deviceTransform();
    const double s = std::hypot(t.m11(), t.m12());
    return s > 0 ? s : 1;
}

} // namespace

Mondbild::Mondbild(Anwendung& anwendung, QWidget* parent) : QWidget(parent, Qt::Window), a_(anwendung) {
    Ressourcen_laden();
    setObjectName("Mondbild");
    setWindowTitle("Mondbild");
    setWindowIcon(Fenstersymbol("Mondbild"));
    // Everything is painted here, the photograph too: a child holding it
    // would cover the shadow.
    setAttribute(Qt::WA_OpaquePaintEvent);
    const Twipsmass m(*this);
    resize(ganze_pixel(BREITE * m.x), ganze_pixel(HOEHE * m.y));
}

void Mondbild::zeigen() {
    if (isMinimized()) showNormal();
    else show();
    raise();
    activateWindow();
}

void Mondbild::Schatten(double phase) {
    phase_ = phase;
    linien_ = kel::Schatten(links_, oben_, seite_, phase);
    update();
}

void Mondbild::Form_Resize() {
    const Twipsmass m(*this);
    const Bildquadrat q = Bildquadrat_einpassen(width() / m.x, height() / m.y, 0);
    links_ = static_cast<float>(q.links);
    oben_ = static_cast<float>(q.oben);
    if (q.seite > 0) {
        seite_ = static_cast<float>(q.seite);
        try {
            Schatten(a_.zustand.ephemeride->Mondphase(a_.zustand.JD_Anzeige, true));
            return;
        } catch (const Rechenfehler&) {
            // Keep the last phase; the next rare update brings a new one.
        }
    }
    // The photograph moved but kept its size: the last shadow moves with it.
    if (phase_) Schatten(*phase_);
    else update();
}

void Mondbild::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Form_Resize();
    a_.zustand.Neuberechnung = true;
}

void Mondbild::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // The shadow may be up to a minute old: the next tick draws it afresh.
    a_.zustand.Neuberechnung = true;
}

void Mondbild::paintEvent(QPaintEvent*) {
    // Draws only what is stored; the application state stays untouched.
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    const Twipsmass m(*this);
    const QRectF ziel(links_ * m.x, oben_ * m.y, seite_ * m.x, seite_ * m.y);
    const double dpr = skala(p);
    const QSize pixel(ganze_pixel(ziel.width() * dpr), ganze_pixel(ziel.height() * dpr));
    // The photograph is decoded at the first paint, not at start-up: a
    // window never shown costs neither the time nor the memory.
    if (!foto_geladen_) {
        foto_.load(":/moon.png");
        foto_geladen_ = true;
    }
    if (!foto_.isNull() && !pixel.isEmpty()) {
        if (skaliert_.size() != pixel || skaliert_.devicePixelRatio() != dpr) {
            skaliert_ = QPixmap::fromImage(foto_.scaled(pixel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            skaliert_.setDevicePixelRatio(dpr);
        }
        p.drawPixmap(ziel.topLeft(), skaliert_);
    }
    p.setTransform(QTransform::fromScale(m.x, m.y));
    const QColor dunkel(16, 16, 16);
    for (const Schattenlinie& l : linien_)
        p.fillRect(QRectF(l.x1, l.y, l.x2 - l.x1, LINIENBREITE), dunkel);
}

} // namespace kel
