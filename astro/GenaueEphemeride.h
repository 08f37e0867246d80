#pragma once
// The precise ephemeris: the sun and the moon from the Swiss Ephemeris
// library's files, which reproduce the JPL numerical integrations. Built only
// where the library was found (Genaue_Ephemeride_gebaut()); elsewhere there is
// no such ephemeris and the clock keeps the series.
//
// Definitions: the time argument is TT = UT + Delta T (the library's model,
// or a value the user sets); positions are apparent and geocentric, referred
// to the true equator and equinox of date (light time, aberration, nutation,
// true obliquity); sidereal time is apparent; distances are geometric, their
// rates the library's own speeds; azimuth and height are topocentric for
// the place, without refraction unless it is asked for; phases and seasons are instants at which the
// apparent longitudes reach the angle; rise and set by the almanac's
// definition (upper limb, standard refraction, the moon topocentric),
// culmination at the transit; the eclipse countdowns run to the instant of
// greatest eclipse of the next solar eclipse anywhere on earth and of the
// next lunar eclipse, penumbral ones included.
//
// Every call asks for the file-based ephemeris and checks what answered:
// where the library finds no file for an instant it falls back to its
// analytical theory, and beyond that theory's years (and on any library
// error) this ephemeris answers with the series. `Quelle` says which.
#include <memory>
#include <optional>
#include <string>

#include "astro/Ephemeride.h"

namespace kel {

class Genaue_Ephemeride : public Ephemeride {
public:
    // A Delta T in seconds that replaces the library's model; empty brings
    // the model back.
    virtual void DeltaT_setzen(std::optional<double> sekunden) = 0;
    // Heights (Horizont) with the standard refraction of the almanac's
    // atmosphere (1013.25 hPa, 10 °C) added, as the eye sees them; off:
    // the true height, as the series give it.
    virtual void Refraktion_setzen(bool an) = 0;
};

// Whether this build has the precise ephemeris.
bool Genaue_Ephemeride_gebaut();

// The precise ephemeris reading its files from `ordner` (empty: the
// library's own folders, on Debian /usr/share/libswe/ephe). Null in a build
// without it. The library keeps one set of settings for the whole process;
// each ephemeris puts its own back before it computes.
std::unique_ptr<Genaue_Ephemeride> Genaue_Ephemeride_oeffnen(const std::string& ordner = {});

} // namespace kel
