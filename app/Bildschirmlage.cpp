/*
 * Places window rectangles on the usable screen areas and steers a window frame to a saved corner.
 * beste_flaeche picks the area a window overlaps most, or else the nearest one by centre, and
 * einpassen clamps one axis into it. auf_den_Bildschirm joins both; in_den_Bildschirm_einpassen
 * first shrinks the window to that area. Rahmenlage calls auf_den_Bildschirm on each frame report
 * with the frame's real size, so the corner it requests always lies on a screen.
 */
#include "app/Bildschirmlage.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace kel {

namespace {

// Computed in 64 bits: coordinates come from files and window systems.
std::int64_t ueberlappung(const Rechteck& a, const Rechteck& b) {
    const std::int64_t l = std::max<std::int64_t>(a.x, b.x);
    const std::int64_t r = std::min<std::int64_t>(std::int64_t{a.x} + a.breite, std::int64_t{b.x} + b.breite);
    const std::int64_t o = std::max<std::int64_t>(a.y, b.y);
    const std::int64_t u = std::min<std::int64_t>(std::int64_t{a.y} + a.hoehe, std::int64_t{b.y} + b.hoehe);
    // Area of the intersection; rectangles that only touch or lie apart give 0. Example:
    // {0,0,100,100} and {50,50,100,100} give l=50, r=100, o=50, u=100, so 2500.
    return r > l && u > o ? (r - l) * (u - o) : 0;
}

// Squared distance between the two rectangles' centres (doubled), in
// floating point: the square of a difference of int coordinates can exceed
// 64 bits.
double abstand(const Rechteck& a, const Rechteck& b) {
    // Doubled centre coordinates (2x + breite) keep the halves whole.
    const double dx = static_cast<double>((2 * std::int64_t{a.x} + a.breite) - (2 * std::int64_t{b.x} + b.breite));
    const double dy = static_cast<double>((2 * std::int64_t{a.y} + a.hoehe) - (2 * std::int64_t{b.y} + b.hoehe));
    return dx * dx + dy * dy;
}

const Rechteck* beste_flaeche(const Rechteck& fenster, const std::vector<Rechteck>& flaechen) {
    const Rechteck* beste = nullptr;
    std::int64_t groesste = 0;
    for (const Rechteck& f : flaechen) {
        const std::int64_t u = ueberlappung(fenster, f);
        // Strict comparison: on equal overlap the first area in the list wins. With no overlap
        // anywhere, the nearest area is chosen below.
        if (u > groesste) {
            groesste = u;
            beste = &f;
        }
    }
    if (beste) return beste;
    // Any finite distance beats infinity, so this returns null only when `flaechen` is empty.
    double naechste = std::numeric_limits<double>::infinity();
    for (const Rechteck& f : flaechen) {
        const double d = abstand(fenster, f);
        if (d < naechste) {
            naechste = d;
            beste = &f;
        }
    }
    return beste;
}

// One axis: the start of a segment of length `laenge` inside [anfang, anfang + platz).
int einpassen(int start, int laenge, int anfang, int platz) {
    // Too long for the area: it starts at the area's edge, so the window's left or top stays
    // visible.
    if (laenge >= platz) return anfang;
    const std::int64_t hoechstens = std::int64_t{anfang} + platz - laenge;
    // Example: start 1900, length 200, area starting at 0 with width 1920 gives hoechstens 1720,
    // so the result is 1720.
    return static_cast<int>(std::clamp<std::int64_t>(start, anfang, hoechstens));
}

} // namespace

Rechteck auf_den_Bildschirm(Rechteck fenster, const std::vector<Rechteck>& flaechen) {
    const Rechteck* f = beste_flaeche(fenster, flaechen);
    if (!f) return fenster;
    fenster.x = einpassen(fenster.x, fenster.breite, f->x, f->breite);
    fenster.y = einpassen(fenster.y, fenster.hoehe, f->y, f->hoehe);
    return fenster;
}

Rechteck in_den_Bildschirm_einpassen(Rechteck fenster, const std::vector<Rechteck>& flaechen) {
    const Rechteck* f = beste_flaeche(fenster, flaechen);
    if (!f) return fenster;
    fenster.breite = std::min(fenster.breite, f->breite);
    fenster.hoehe = std::min(fenster.hoehe, f->hoehe);
    // Only the chosen area is passed on, so the shrunk window cannot be moved into a different
    // one.
    return auf_den_Bildschirm(fenster, {*f});
}

std::optional<Punkt> Rahmenlage::Rahmen_gemeldet(const Rechteck& rahmen, const std::vector<Rechteck>& flaechen) {
    // Set before the target check: once any frame is reported, zu_speichern keeps positions even
    // without a saved corner.
    bekannt_ = true;
    if (!ziel_) return std::nullopt;
    const Rechteck r = auf_den_Bildschirm({ziel_->x, ziel_->y, rahmen.breite, rahmen.hoehe}, flaechen);
    const Punkt ecke{r.x, r.y};
    // The target is dropped once the frame has reached it or after HOECHSTENS_VERSCHIEBEN
    // requests. After that wartet() is false and later reports move nothing.
    if (ecke == Punkt{rahmen.x, rahmen.y} || verschoben_ >= HOECHSTENS_VERSCHIEBEN) {
        ziel_.reset();
        return std::nullopt;
    }
    ++verschoben_;
    return ecke;
}

std::optional<Punkt> Rahmenlage::zu_speichern(const Rechteck& rahmen) const {
    if (!bekannt_) return std::nullopt;
    return Punkt{rahmen.x, rahmen.y};
}

} // namespace kel
