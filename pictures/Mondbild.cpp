#include "pictures/Mondbild.h"

#include <algorithm>
#include <cmath>

#include "text/Ganzzahl.h"
#include "astro/Zeit.h"

namespace kel {

namespace {
// A million twips: some 17 metres of picture.
constexpr int SEITE_HOECHSTENS = 1000000;
} // namespace

std::vector<Schattenlinie> Schatten(float links, float oben, float seite, double p) {
    std::vector<Schattenlinie> linien;
    if (!(seite > 0) || !std::isfinite(p)) return linien;
    // The photograph leaves a black border of 1.1 % of its side around the disc.
    const float m = 0.011f * seite;
    const float Y0 = oben + m;
    const float X0 = links + m;
    const float D = seite - 2 * m;
    const float xc = X0 + D / 2;
    // The terminator's position as a fraction of the half-chord.
    const float k = std::cos(static_cast<float>(PI_KURZ) * static_cast<float>(p));
    // A side beyond any screen (or not finite) gets no shadow rather than
    // millions of lines.
    const std::optional<int> ende = Ganzzahl<int>(std::floor(D));
    if (!ende || *ende > SEITE_HOECHSTENS) return linien;
    linien.reserve(static_cast<std::size_t>(*ende / SCHATTEN_ABSTAND + 1));
    // The lines reach 8 twips past the limb and sit 8 twips higher, so that
    // they cover the edge of the photographed disc.
    for (int off = 0; off <= *ende; off += SCHATTEN_ABSTAND) {
        const float C = (2 * static_cast<float>(off) - D) / D;
        const float w = (D / 2) * std::sqrt(std::max(0.0f, 1 - C * C));
        const float y = Y0 + static_cast<float>(off) - 8;
        if (p >= 0) linien.push_back({xc - w - 8, xc + k * w + 8, y});
        else linien.push_back({xc - k * w - 8, xc + w + 8, y});
    }
    return linien;
}

} // namespace kel
