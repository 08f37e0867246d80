#include "pictures/Sonnenbild.h"

#include <algorithm>
#include <cmath>

#include "astro/Rechenfehler.h"
#include "astro/Transformation.h"
#include "astro/Zeit.h"

namespace kel {

namespace {

// Degree sine and cosine as SinGrad and CosGrad compute them, without the
// fault guard on each of the grid's twenty thousand calls.
double sg(double x) { return std::sin(x * GRAD); }
double cg(double x) { return std::cos(x * GRAD); }

// Nearest integer, halves to the even one, whatever the rounding mode.
double gerade_gerundet(double x) {
    const double f = std::floor(x);
    const double rest = x - f;
    if (rest > 0.5) return f + 1;
    if (rest < 0.5) return f;
    return std::fmod(f, 2) == 0 ? f : f + 1;
}

// Ascending node of the sun's equator on the ecliptic and its inclination.
constexpr double KNOTEN = 75.75;
constexpr double NEIGUNG = 7.251;

// A projected value this close to the limb counts as on it: sin(180 deg) with
// the program's pi is 3e-15, not 0, and would put the meridians 90 degrees
// from the centre onto the outline.
constexpr double RANDTOLERANZ = 1e-12;

std::string zahl_text(int n) { return (n < 0 ? "" : " ") + std::to_string(n); }

} // namespace

Sonnenachse Ahnert(double jd, const Ephemeride& e) {
    return geschuetzt("Ahnert", [&] {
        Sonnenachse a;
        const double d = jd - 2451545;
        const double T = d / 36525;
        const double phi = 14.1844 * d + 84.11 + 1.222 * T;   // rotation angle of the sun
        const double lambda = e.Laenge(Koerper::Sonne, jd);
        a.B0 = Deklination(lambda - KNOTEN, 0, NEIGUNG);
        const double eta = Rektaszension(lambda - KNOTEN, 0, NEIGUNG, a.B0);
        const double gross_lambda = eta + KNOTEN;
        const double x = (gross_lambda - phi + 165.357) / 360;
        a.L0 = (x - std::floor(x)) * 360;
        // (x - floor(x)) can round up to 1 for an x just below a whole number.
        if (a.L0 >= 360) a.L0 = 0;
        a.P = 26.534 * sg(285.298 - gross_lambda) + 0.388 * sg(3 * (269.06 - gross_lambda)) +
              0.01 * sg(5 * (269.06 - gross_lambda));
        // Mean rotations since the start of the count; the correction (-1, 0
        // or 1) keeps the whole number in step with L0 near a change.
        const double R = (jd - 2398167) / 27.2753046 + 1;
        const double t = gerade_gerundet(R - std::floor(R) - 1 + a.L0 / 360);
        a.Rotationsnummer = std::floor(R) + t;
        return a;
    });
}

std::array<Kompassmarke, 4> Kompass(const Gebietsschema& g) {
    return {{{g.englische_oberflaeche ? "E" : "O", 0.875, 0.05},
             {"W", 0.955, 0.05},
             {"N", 0.918, 0.01},
             {"S", 0.918, 0.09}}};
}

Sonnenwerte Sonnenwerte_Text(const Sonnenachse& a, const Gebietsschema& g) {
    return {Format_Zahl(a.B0, "####0.0000", g), Format_Zahl(a.P, "##0.0000", g), Format_Zahl(a.L0, "##0.0000", g),
            Format_Zahl(1 - a.L0 / 360 + a.Rotationsnummer, "####0.000000", g)};
}

Projektion Trans(double l, double b, double cb, double sb, double rotation, double abschnitt) {
    const double sl = sg(l), cl = cg(l), sbr = sg(b), cbr = cg(b);
    // Cosine of the point's angular distance from the disc centre.
    const double z = cbr * cb * sl - sbr * sb;
    if (z <= sg(abschnitt) + RANDTOLERANZ) return {};
    // At the centre the direction is undefined (0/0); rounding may also push
    // z a little past 1 for points next to it.
    if (z >= 1) return {0, 0};
    const double r = std::sqrt(std::max(0.0, 1 - z * z));
    if (r < 1e-12) return {0, 0};
    const double c = (cbr * sb * sl + sbr * cb) / r;
    double theta;
    if (std::fabs(c) < 1) theta = std::atan(c / std::sqrt(1 - c * c));
    else theta = c > 0 ? PI_KURZ / 2 : -PI_KURZ / 2;
    if (cl < 0) theta = PI_KURZ - theta;
    const double u = rotation * GRAD + theta;
    return {r * std::sin(u), r * std::cos(u)};
}

Sonnennetz Helionetz(const Sonnenachse& a) {
    Sonnennetz netz;
    netz.linien.reserve(5300);
    const double cb = sg(a.B0 + 90);   // cos B0
    const double sb = cg(a.B0 + 90);   // -sin B0
    const double verschiebung = 90 - a.L0;
    const double drehung = -a.P - 90;
    // The drawing position: after the disc it is the disc's centre, after a
    // line the line's end.
    double px = 0, py = 0;

    auto linie = [&](const Projektion& von, const Projektion& nach, Farbe f) {
        netz.linien.push_back({von.x, von.y, nach.x, nach.y, f});
        px = nach.x;
        py = nach.y;
    };

    for (int L = 360; L >= 2; L -= 2) {
        const bool zehner = L % 10 == 0;
        const int grenze = zehner ? 80 : 40;
        const double abschnitt = zehner ? 0 : 20;
        const Farbe f = zehner ? (L % 90 == 0 ? NETZ_SCHWARZ : NETZ_ROT) : NETZ_GRAU;
        bool hat_vorigen = false;
        Projektion vorig;
        for (int B = -grenze; B <= grenze; B += 5) {
            const Projektion p = Trans(L + verschiebung, B, cb, sb, drehung, abschnitt);
            if (hat_vorigen && vorig.gezeichnet() && p.gezeichnet()) linie(vorig, p, f);
            if (L % 90 == 0 && hat_vorigen && vorig.gezeichnet() && (std::abs(B) == 20 || std::abs(B) == 40))
                netz.zahlen.push_back({px, py, zahl_text(B)});
            vorig = p;
            hat_vorigen = true;
        }
    }

    for (int B = -80; B <= 80; B += 2) {
        const bool zehner = B % 10 == 0;
        if (!zehner && std::abs(B) >= 40) continue;
        const Farbe f = B == 0 ? NETZ_SCHWARZ : (zehner ? NETZ_ROT : NETZ_GRAU);
        const double abschnitt = zehner ? 0 : 20;
        bool hat_vorigen = false;
        Projektion vorig;
        for (int L = 360; L >= 0; L -= 10) {
            const Projektion p = Trans(L + verschiebung, B, cb, sb, drehung, abschnitt);
            if (hat_vorigen && vorig.gezeichnet() && p.gezeichnet()) linie(vorig, p, f);
            if (B == 0 && hat_vorigen && vorig.gezeichnet() && L % 30 == 0)
                netz.zahlen.push_back({px, py, zahl_text(L)});
            vorig = p;
            hat_vorigen = true;
        }
    }
    return netz;
}

} // namespace kel
