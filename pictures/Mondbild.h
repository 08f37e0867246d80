#pragma once
// The moon's phase shadow over the photograph of the full moon: a stack of
// short horizontal lines from the limb to the terminator. Plain C++; the
// window only draws the lines computed here.
#include <vector>

namespace kel {

// One shadow line in window twips, at height y from x1 to x2.
struct Schattenlinie {
    float x1, x2, y;
};

// Distance of the lines, about one pixel.
inline constexpr int SCHATTEN_ABSTAND = 14;

// The shadow over the photograph placed at (links, oben) with side `seite`
// (twips), for the signed phase p of Mondphase(jd, true): the elongation over
// 180 degrees, positive while waxing. The dark side is on the left while the
// moon waxes and on the right while it wanes, north up. Single precision, as
// the picture always was; no lines for a side that is not positive, not
// finite or beyond a million twips.
std::vector<Schattenlinie> Schatten(float links, float oben, float seite, double p);

} // namespace kel
