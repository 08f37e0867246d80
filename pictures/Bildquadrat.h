#pragma once
// Where the picture of the moon or the sun goes in its window.

namespace kel {

// The largest square that fits a window's client area (all in twips), with
// a margin of 20 twips on every side below a head of `kopf` twips for the
// value labels, centred across the longer direction. `seite` <= 0 when
// nothing fits; the window then keeps the picture's previous size.
struct Bildquadrat {
    double links, oben, seite;
};

inline Bildquadrat Bildquadrat_einpassen(double breite, double hoehe, double kopf) {
    const double a = hoehe - 40 - kopf;
    const double b = breite - 40;
    if (a >= b) return {20, (a - b) / 2 + 20 + kopf, b};
    return {(b - a) / 2 + 20, 20 + kopf, a};
}

} // namespace kel
