#include "app/Lesbarkeit.h"

#include <algorithm>
#include <cmath>

namespace kel {

namespace {

double linear(int kanal) {
    const double c = std::clamp(kanal, 0, 255) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int kanal(double wert) { return static_cast<int>(std::lround(std::clamp(wert, 0.0, 255.0))); }

Rgb mischen(Rgb a, Rgb b, double anteil_b) {
    const auto m = [anteil_b](int x, int y) { return kanal(x + (y - x) * anteil_b); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

} // namespace

double Leuchtdichte(Rgb c) { return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b); }

double Kontrast(Rgb a, Rgb b) {
    const double la = Leuchtdichte(a), lb = Leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb lesbar(Rgb text, Rgb hintergrund, double mindestens) {
    if (Kontrast(text, hintergrund) >= mindestens) return text;
    // Toward the end that lies farther from the background: black reaches
    // 21:1 against white, white against black; in between the farther end
    // reaches the most.
    const Rgb schwarz{0, 0, 0}, weiss{255, 255, 255};
    const Rgb ziel = Kontrast(schwarz, hintergrund) >= Kontrast(weiss, hintergrund) ? schwarz : weiss;
    if (Kontrast(ziel, hintergrund) < mindestens) return ziel; // the best there is
    // The contrast grows steadily with the share of black (or white): the
    // least share that is enough, found by halving, is the closest shade.
    double wenig = 0, genug = 1;
    for (int i = 0; i < 20; ++i) {
        const double mitte = (wenig + genug) / 2;
        (Kontrast(mischen(text, ziel, mitte), hintergrund) >= mindestens ? genug : wenig) = mitte;
    }
    return mischen(text, ziel, genug);
}

} // namespace kel
