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

} // namespace kel
