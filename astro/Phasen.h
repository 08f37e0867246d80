#pragma once
// Moon phase, and the searches for the next phase and the next season.

namespace kel {

// The moon's phase at `jd`. With `winkel` true: the elongation (moon minus
// sun) divided by 180 degrees, in [-1, 1): positive while waxing, 0 at new
// moon, -1 at full moon. With `winkel` false: the illuminated fraction in
// [-1, 1] with the sign of the elongation.
double Mondphase(double jd, bool winkel);
// The same from the sun's and the moon's longitude at the instant
// (Sonnenlaenge, Mondlaenge), for a caller that has them already: the result
// is Mondphase's to the bit.
double Mondphase_aus_Laengen(double sonnenlaenge, double mondlaenge, bool winkel);

// First instant from jd + 0.000005 on at which the sun's longitude minus the
// moon's reaches `w` degrees: 0 new moon, -90 first quarter, 180 full moon,
// 90 last quarter.
double naechste_Mondphase(double jd, double w);

// First instant from jd + 0.000005 on at which the sun's longitude reaches
// `w` degrees: 0 March equinox, 90 June solstice, 180 September equinox,
// 270 December solstice.
double naechste_Jahreszeit(double jd, double w);

} // namespace kel
