#pragma once
// Geocentric position of the moon from a universal-time Julian day: the
// principal periodic terms of the classical lunar theory for longitude and
// latitude (good to a few hundredths of a degree) and a six-term parallax
// series. Geometric values.

namespace kel {

// Ecliptic longitude in degrees, in (-180, 180].
double Mondlaenge(double jd);
// Ecliptic latitude in degrees (within about +-5.3).
double Mondbreite(double jd);
// Equatorial horizontal parallax in degrees (about 0.90 to 1.02).
double Mondparallaxe(double jd);
// Distance of the moon's centre from the earth's centre in kilometres.
double Mondabstand(double jd);

} // namespace kel
