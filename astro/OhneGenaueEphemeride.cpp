// A build without the Swiss Ephemeris library: there is no precise ephemeris.
#include "astro/GenaueEphemeride.h"

namespace kel {

bool Genaue_Ephemeride_gebaut() { return false; }

std::unique_ptr<Genaue_Ephemeride> Genaue_Ephemeride_oeffnen(const std::string&) { return nullptr; }

} // namespace kel
