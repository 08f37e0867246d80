#pragma once
// The precise mode as the programs use it: the precise ephemeris opened from
// the folder of its files, and the source that answered in words for people.
#include <memory>
#include <string>

#include "app/Zustand.h"
#include "astro/GenaueEphemeride.h"
#include "text/Muster.h"

namespace kel {

// The folder the precise ephemeris reads its files from: SE_EPHE_PATH when
// set (the library's own variable, which it always honours), else the
// library's folders (on Debian /usr/share/libswe/ephe).
std::string Ephemeridenordner();

// The precise ephemeris on Ephemeridenordner(); null in a build without it.
std::unique_ptr<Genaue_Ephemeride> Genaue_Ephemeride_der_Umgebung();

// The source as the window and the almanac name it: the files (with their
// integration), the analytical theory standing in for missing files, or the
// series beyond the years of both.
std::string Quellentext(const Ephemeridenquelle& q);

// What a user should be told when the files did not answer at an instant:
// empty when they did.
std::string Quellenwarnung(const Ephemeridenquelle& q);

// Puts the state's choice of ephemeris (z.Ephemeridenauswahl) into effect: the precise ephemeris
// (opened once, kept while chosen) with the chosen Delta T and refraction,
// or the series; a recomputation is requested. Returns false when the
// precise one is chosen but this build has none (the series answer).
bool Ephemeride_anwenden(Anwendungszustand& z);

// Delta T in seconds as shown: one decimal with the locale's separator
// ("69,2 s").
std::string DeltaT_Text(double sekunden, const Gebietsschema& g);

} // namespace kel
