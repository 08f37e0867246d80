#include "fenster/Bildschirm.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace kel {

std::vector<Rechteck> Bildschirmflaechen() {
    std::vector<Rechteck> flaechen;
    for (const QScreen* s : QGuiApplication::screens()) {
        const QRect r = s->availableGeometry();
        if (r.isValid()) flaechen.push_back({r.x(), r.y(), r.width(), r.height()});
    }
    return flaechen;
}

bool globale_positionen() { return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

namespace {

// The frame the window manager adds: known for a window on screen; for one
// not yet shown, the frame of another window of the program on screen is the
// best guess (title bar and borders are alike for all of them), and without
// one a title bar of the style's height and thin borders.
QSize rahmenzusatz(const QWidget& fenster) {
    if (fenster.isVisible()) return fenster.frameGeometry().size() - fenster.size();
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w == &fenster || !w->isVisible() || w->isMinimized()) continue;
        const QSize zusatz = w->frameGeometry().size() - w->size();
        if (!zusatz.isNull()) return zusatz;
    }
    constexpr int RAND = 4;
    return {2 * RAND, fenster.style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * RAND};
}

} // namespace

QSize Platz_auf_dem_Bildschirm(const QWidget& fenster) {
    const QScreen* s = fenster.screen();
    if (!s) return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    return s->availableGeometry().size() - rahmenzusatz(fenster);
}

void in_den_Bildschirm(QWidget& fenster) {
    const QRect rahmen = fenster.isVisible() ? fenster.frameGeometry() : fenster.geometry();
    const QSize zusatz = rahmenzusatz(fenster);
    const QSize groesse = fenster.size().expandedTo(fenster.sizeHint().boundedTo(fenster.maximumSize()));
    const Rechteck r = in_den_Bildschirm_einpassen(
        {rahmen.x(), rahmen.y(), groesse.width() + zusatz.width(), groesse.height() + zusatz.height()},
        Bildschirmflaechen());
    const QSize neu(r.breite - zusatz.width(), r.hoehe - zusatz.height());
    if (neu != fenster.size() && fenster.minimumSize() != fenster.maximumSize()) fenster.resize(neu.expandedTo(fenster.minimumSize()));
    if (QPoint(r.x, r.y) != rahmen.topLeft()) fenster.move(r.x, r.y);
}

} // namespace kel
