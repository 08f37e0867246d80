#pragma once
// Coordinate transforms: ecliptic -> equatorial (a rotation about the equinox
// line by an inclination the caller chooses) and equatorial -> horizon of a
// place. Geometric values: no refraction, parallax, aberration or nutation.
// Angles in degrees; longitude positive toward the west.

namespace kel {

// Declination (or the rotated latitude), [-90, 90].
double Deklination(double l, double b, double e);
// Right ascension (or the rotated longitude) in degrees, [-180, 180]; `d` is
// what Deklination(l, b, e) returned for the same point.
double Rektaszension(double l, double b, double e, double d);
// Geometric elevation, [-90, 90]; `laenge` positive west, `p` the latitude.
double Hoehe(double jd, double laenge, double p, double d, double a);
// Azimuth from the south, positive toward the west, [-180, 180]; `h` is what
// Hoehe returned for the same body and instant.
double Azimut(double jd, double laenge, double p, double h, double d, double a);

} // namespace kel
