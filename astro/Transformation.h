#pragma once
// Coordinate transforms: ecliptic -> equatorial (a rotation about the equinox
// line by an inclination the caller chooses) and equatorial -> horizon of a
// place. Geometric values: no refraction, parallax, aberration or nutation.
// Angles in degrees; longitude positive toward the west.

namespace kel {

// The obliquity of the ecliptic in degrees at instant `jd`, in the two forms
// the program uses: the clock's fields take the linear one, the rise and set
// search its own cubic one, evaluated once at the start of the day. They
// differ in the last digits, and each caller's figures rest on its own form.
inline double Schiefe_linear(double jd) { return 23.439291 - 0.013004 * (jd - 2451545) / 36525; }
inline double Schiefe_kubisch(double jd) {
    const double T = (jd - 2451545) / 36525;
    return 23.43929111 - T * (T * (0.00059 - 0.001813 * T) + 46.815) / 3600;
}

// Declination (or the rotated latitude) of the point at ecliptic longitude
// `laenge` and latitude `breite` for the inclination `schiefe`, [-90, 90].
double Deklination(double laenge, double breite, double schiefe);
// Right ascension (or the rotated longitude) in degrees, [-180, 180];
// `deklination` is what Deklination returned for the same point.
double Rektaszension(double laenge, double breite, double schiefe, double deklination);
// Geometric elevation at instant `jd` for a place at `ortslaenge` (positive
// west) and latitude `ortsbreite`, [-90, 90].
double Hoehe(double jd, double ortslaenge, double ortsbreite, double deklination, double rektaszension);
// Azimuth from the south, positive toward the west, [-180, 180]; `hoehe` is
// what Hoehe returned for the same body and instant.
double Azimut(double jd, double ortslaenge, double ortsbreite, double hoehe, double deklination,
              double rektaszension);

} // namespace kel
