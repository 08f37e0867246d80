#pragma once
// Readable texts in any desktop palette: the contrast of two colours as the
// web's accessibility guidelines measure it, and a shade of a text colour
// that keeps its hue but reaches a contrast against a given background.
namespace kel {

struct Rgb {
    int r = 0, g = 0, b = 0; // 0..255
    bool operator==(const Rgb&) const = default;
};

// Relative luminance, 0 (black) .. 1 (white).
double Leuchtdichte(Rgb c);

// Contrast ratio, 1 (equal) .. 21 (black on white), the same either way round.
double Kontrast(Rgb a, Rgb b);

// The least contrast of a text against its background (the AA level).
inline constexpr double MINDESTKONTRAST = 4.5;

// `text` itself when it reaches `mindestens` against `hintergrund`; otherwise
// the nearest shade of it, mixed with black on a light background or with
// white on a dark one, that does. Mixing with black or white keeps the hue,
// so a red stays red and a green stays green.
Rgb lesbar(Rgb text, Rgb hintergrund, double mindestens = MINDESTKONTRAST);

} // namespace kel
