#pragma once
// Geocentric position of the sun from a universal-time Julian day: Newcomb's
// theory with its long-period terms and the perturbations by Venus, Mars,
// Jupiter, Saturn and the moon, truncated. Geometric, mean equinox of date:
// no aberration, no nutation.

namespace kel {

// Ecliptic longitude in degrees, in (-180, 180].
double Sonnenlaenge(double jd);
// Ecliptic latitude in degrees (below one arcsecond in size).
double Sonnenbreite(double jd);
// Distance from the earth in astronomical units.
double Sonnenabstand(double jd);

} // namespace kel
