#include "fenster/Sonnenbild.h"

#include <QFontMetricsF>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "pictures/Bildquadrat.h"
#include "fenster/Ressourcen.h"
#include "fenster/Masse.h"
#include "astro/Rechenfehler.h"

namespace kel {

namespace {

// The client area the picture is laid out for, in twips, and the head holding the value labels.
constexpr double BREITE = 3795, HOEHE = 4305, KOPF = 500;
// Below this side (twips) the picture keeps its size and is not recomputed.
constexpr double KLEINSTE_SEITE = 40;

QColor farbe(Farbe f) { return QColor(f.r, f.g, f.b); }
const QColor SCHEIBE(255, 255, 150);   // pale yellow of the disc

// A line one pixel wide whatever the scale of the disc: cosmetic pens are
// measured in device pixels, so at 200 % it is two of them.
QPen duenn(const QColor& c, double dpr) {
    QPen p(c);
    p.setCosmetic(true);
    p.setWidth(std::max(1, ganze_pixel(dpr)));
    return p;
}

// Fonts sized in twips of the picture's height, at least 1 point.
QFont arial(double punkte) {
    QFont f("Arial");
    f.setPointSizeF(std::max(1.0, punkte));
    return f;
}

// Text with its top-left corner at `ecke` (logical pixels, y down), drawn
// without the painter's scaling so that it stays upright and unscaled.
// With `rand` the text first gets a narrow border in that colour: a grid
// number starts where its black meridian ends, and the minus of a southern
// latitude would otherwise vanish in the line.
void text_an(QPainter& p, const QPointF& ecke, const QString& text, const QColor* rand = nullptr) {
    const QTransform vorher = p.transform();
    p.resetTransform();
    const QPointF grundlinie = ecke + QPointF(0, QFontMetricsF(p.font()).ascent());
    if (rand) {
        const QPen stift = p.pen();
        p.setPen(*rand);
        for (const QPointF d : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)})
            p.drawText(grundlinie + d, text);
        p.setPen(stift);
    }
    p.drawText(grundlinie, text);
    p.setTransform(vorher);
}

double skala(const QPainter& p) {
    const QTransform t = p.deviceTransform();
    const double s = std::hypot(t.m11(), t.m12());
    return s > 0 ? s : 1;
}

} // namespace

Sonnenbild::Sonnenbild(Anwendung& anwendung, QWidget* parent) : QWidget(parent, Qt::Window), a_(anwendung) {
    setObjectName("Sonnenbild");
    setWindowTitle("Sonnenbild");
    setWindowIcon(Fenstersymbol("Sonnenbild"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    const Twipsmass m(*this);
    QFont schrift("Arial");
    schrift.setPointSize(8);
    auto feld = [&](const QString& name, const QString& text, int l, int o, int b) {
        auto* w = new QLabel(text, this);
        w->setObjectName(name);
        w->setFont(schrift);
        w->setGeometry(ganze_pixel(l * m.x), ganze_pixel(o * m.y), ganze_pixel(b * m.x), ganze_pixel(255 * m.y));
        w->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        w->setAlignment(Qt::AlignCenter);
        // The window is painted black; the labels keep their own background.
        w->setAutoFillBackground(true);
        return w;
    };
    const struct {
        int nummer;
        const char* text;
        int links, breite;
    } spalten[] = {{7, "Rotation-Nr.", 0, 1245}, {4, "B", 1260, 825}, {5, "P", 2100, 825}, {6, "L", 2940, 825}};
    for (const auto& s : spalten) {
        const auto i = static_cast<std::size_t>(s.nummer - 4);
        beschriftung_[i] = feld(QString("Label(%1)").arg(s.nummer), s.text, s.links, 0, s.breite);
        wert_[i] = feld(QString("Wert(%1)").arg(s.nummer), QString(), s.links, 240, s.breite);
    }
    resize(ganze_pixel(BREITE * m.x), ganze_pixel(HOEHE * m.y));
}

void Sonnenbild::zeigen() {
    if (isMinimized()) showNormal();
    else show();
    raise();
    activateWindow();
}

void Sonnenbild::Ahnert(double jd) {
    try {
        achse_ = kel::Ahnert(jd, *a_.zustand.ephemeride);
    } catch (const Rechenfehler&) {
        return;   // a faulty instant leaves the values and the picture as they were
    }
    const Sonnenwerte t = Sonnenwerte_Text(achse_, a_.zustand.gebiet);
    wert_[0]->setText(QString::fromStdString(t.B0));
    wert_[1]->setText(QString::fromStdString(t.P));
    wert_[2]->setText(QString::fromStdString(t.L0));
    wert_[3]->setText(QString::fromStdString(t.Rotation));
    veraltet_ = true;
    if (isVisible()) {
        Sonne(devicePixelRatioF());
        update();
    }
}

void Sonnenbild::Form_Resize() {
    const Twipsmass m(*this);
    const Bildquadrat q = Bildquadrat_einpassen(width() / m.x, height() / m.y, KOPF);
    links_ = q.links;
    oben_ = q.oben;
    if (q.seite > KLEINSTE_SEITE) {
        seite_ = q.seite;
        veraltet_ = true;
        Ahnert(a_.zustand.JD_Anzeige);
        // Should Ahnert fault, the last values are drawn at the new size.
        if (veraltet_ && isVisible()) Sonne(devicePixelRatioF());
    }
    update();
}

void Sonnenbild::Sonne(double dpr) {
    const Twipsmass m(*this);
    const double logisch = seite_ * m.y;
    const int pixel = std::max(1, ganze_pixel(logisch * dpr));
    const double s = pixel / dpr;   // the side in logical pixels as rendered

    // Once a second the same size: the picture is drawn over in place.
    if (bild_.width() != pixel || bild_.height() != pixel || bild_.devicePixelRatio() != dpr) {
        bild_ = QImage(pixel, pixel, QImage::Format_RGB32);
        bild_.setDevicePixelRatio(dpr);
    }
    // Font points become pixels at the window's logical dpi.
    bild_.setDotsPerMeterX(ganze_pixel(logicalDpiX() / 0.0254));
    bild_.setDotsPerMeterY(ganze_pixel(logicalDpiY() / 0.0254));
    bild_.fill(Qt::black);
    QPainter p(&bild_);

    // The disc: x from -1 (left) to 1 (right), y from 1 (top) to -1 (bottom).
    QTransform scheibe;
    scheibe.translate(s / 2, s / 2);
    scheibe.scale(s / 2, -s / 2);
    p.setTransform(scheibe);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(duenn(farbe(NETZ_ROT), dpr));
    p.setBrush(SCHEIBE);
    p.drawEllipse(QPointF(0, 0), 1.0, 1.0);
    p.setBrush(Qt::NoBrush);

    // The grid, its lines sharp, its numbers upright at the line ends.
    p.setRenderHint(QPainter::Antialiasing, false);
    // Runs of one colour go to the painter at once, in the grid's order.
    const Sonnennetz netz = Helionetz(achse_);
    std::vector<QLineF> lauf;
    lauf.reserve(64);
    for (std::size_t i = 0; i < netz.linien.size(); ++i) {
        const Netzlinie& l = netz.linien[i];
        lauf.emplace_back(l.x1, l.y1, l.x2, l.y2);
        if (i + 1 == netz.linien.size() || !(netz.linien[i + 1].farbe == l.farbe)) {
            p.setPen(duenn(farbe(l.farbe), dpr));
            p.drawLines(lauf.data(), static_cast<int>(lauf.size()));
            lauf.clear();
        }
    }
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setFont(arial(seite_ / 900));
    p.setPen(QColor(0, 0, 0));
    for (const Netzzahl& z : netz.zahlen)
        text_an(p, scheibe.map(QPointF(z.x, z.y)), QString::fromStdString(z.text), &SCHEIBE);

    // The compass in the top right corner, east on the left as on the sky.
    const QTransform ecke = QTransform::fromScale(s, s);
    p.setTransform(ecke);
    p.setPen(duenn(QColor(255, 255, 255), dpr));
    p.drawLine(QPointF(0.91, 0.07), QPointF(0.95, 0.07));
    p.drawLine(QPointF(0.93, 0.05), QPointF(0.93, 0.09));
    p.setFont(arial(seite_ / 600));
    for (const Kompassmarke& k : Kompass(a_.zustand.gebiet)) text_an(p, ecke.map(QPointF(k.x, k.y)), k.buchstabe);
    p.end();
    veraltet_ = false;
}

void Sonnenbild::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Form_Resize();
}

void Sonnenbild::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (veraltet_) Sonne(devicePixelRatioF());
}

void Sonnenbild::paintEvent(QPaintEvent*) {
    // Draws the cached picture; a paint computes nothing and changes no
    // application state. Only when the target's pixel ratio differs from
    // the cache's (another screen, a rendering at 200 %) is the picture
    // rendered again from the stored values.
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    const double dpr = skala(p);
    if (!bild_.isNull() && bild_.devicePixelRatio() != dpr) Sonne(dpr);
    if (bild_.isNull()) return;
    const Twipsmass m(*this);
    p.drawImage(QPointF(links_ * m.x, oben_ * m.y), bild_);
}

} // namespace kel
