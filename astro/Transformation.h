#pragma once
// Coordinate transforms: ecliptic -> equatorial (a rotation about the equinox
// line by an inclination the caller chooses) and equatorial -> horizon of a
// place. Geometric values: no refraction, parallax, aberration or nutation.
// Angles in degrees; longitude positive toward the west.

namespace kel {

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
