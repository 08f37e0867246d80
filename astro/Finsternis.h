#pragma once
// The next full or new moon near which an eclipse is possible: the moon's
// ecliptic latitude at the instant of opposition or conjunction in longitude
// lies within the classical ecliptic limit. The result is the Julian day of
// that full or new moon, not of greatest eclipse.

namespace kel {

// First full moon after `jd` with |moon latitude| <= 1 deg 24 arcmin.
double naechste_Mondfinsternis(double jd);
// First new moon after `jd` with |moon latitude| <= 1 deg 34 arcmin.
double naechste_Sonnenfinsternis(double jd);

// For the searches and their test: the distance in degrees of the moon's
// mean argument of latitude from the nearest node beyond which its latitude
// is certainly larger in size than `grenze` degrees, and whether that holds at `t`.
double Knotenabstand_sicher(double grenze);
bool Breite_sicher_jenseits(double t, double abstand);

} // namespace kel
