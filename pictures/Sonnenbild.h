#pragma once
// The solar disc as seen from the earth: the orientation of the sun's axis
// and rotation for an instant, the heliographic grid projected onto the unit
// disc, and the texts of the four value labels. Plain C++; the window only
// draws the lines and numbers computed here.
#include <array>
#include <string>
#include <vector>

#include "astro/Ephemeride.h"
#include "text/Muster.h"

namespace kel {

// Angles in degrees. The defaults are the start values the window shows
// before the first computation.
struct Sonnenachse {
    double P = 10;                // position angle of the sun's axis, positive toward the east
    double B0 = 7;                // heliographic latitude of the disc centre
    double L0 = 100;              // heliographic longitude of the central meridian, [0, 360)
    double Rotationsnummer = 0;   // whole number of the rotation in progress
};

// The orientation for a Julian day in UT, from short series on the sun's
// ecliptic longitude as ephemeris `e` gives it. A floating-point fault
// raises Rechenfehler.
Sonnenachse Ahnert(double jd, const Ephemeride& e = Reihenephemeride());

// Texts of the labels Wert(4) B0, Wert(5) P, Wert(6) L0 and Wert(7), the
// rotation number plus the part of it that has passed (1 - L0/360).
struct Sonnenwerte {
    std::string B0, P, L0, Rotation;
};
Sonnenwerte Sonnenwerte_Text(const Sonnenachse& a, const Gebietsschema& g);

// A heliographic point projected onto the unit disc (north up, west right).
// x = 2 marks a point that is not drawn.
struct Projektion {
    double x = 2, y = 0;
    bool gezeichnet() const { return x < 2; }
};

// Orthographic projection of longitude argument l and latitude b (degrees)
// with cb = cos B0, sb = -sin B0 and the rotation of the disc in degrees.
// Points on or behind the limb, or within `abschnitt` degrees of arc of it,
// are not drawn. The disc centre itself projects to (0, 0).
Projektion Trans(double l, double b, double cb, double sb, double rotation, double abschnitt);

struct Farbe {
    unsigned char r, g, b;
    bool operator==(const Farbe&) const = default;
};
inline constexpr Farbe NETZ_ROT{255, 0, 0};
inline constexpr Farbe NETZ_GRAU{190, 190, 190};
inline constexpr Farbe NETZ_SCHWARZ{0, 0, 0};

// One straight piece of the grid, in unit-disc coordinates (y up).
struct Netzlinie {
    double x1, y1, x2, y2;
    Farbe farbe;
};

// A grid number, drawn in black with its top-left corner at (x, y): the end
// of the line drawn last before it. Printing a number does not move that
// position; only the next line does.
struct Netzzahl {
    double x, y;
    std::string text;   // " 20", "-40", " 330": a blank before a number that is not negative
};

// A letter of the compass in the picture's corner (east on the left, as on
// the sky), with the top-left corner of its text in the corner's unit
// square. East is "O" under the German interface, "E" under English.
struct Kompassmarke {
    const char* buchstabe;
    double x, y;
};
std::array<Kompassmarke, 4> Kompass(const Gebietsschema& g);

struct Sonnennetz {
    std::vector<Netzlinie> linien;   // in drawing order: meridians, then parallels
    std::vector<Netzzahl> zahlen;
};

// Meridians every 2 degrees (every 10 in red, the four at multiples of 90 in
// black, the others grey and short) and parallels every 2 degrees (every 10
// in red, the equator black, grey between -38 and 38), with the latitudes
// 20 and 40 on the meridians at multiples of 90 and the longitudes at
// multiples of 30 along the equator.
Sonnennetz Helionetz(const Sonnenachse& a);

} // namespace kel
