#pragma once
// One of the ten places.
#include <string>

#include "app/text/Muster.h"

namespace kel {

// Coordinates are kept as text in the user's locale, the way the system
// writes a double (15 significant digits); longitude positive west.
struct Ortsdaten {
    std::string Name;   // empty = free entry
    std::string Breite;
    std::string Laenge;
    std::string Zone;   // number of the place's time zone, 1-based
    bool operator==(const Ortsdaten&) const = default;
};

// The built-in default place: Greenwich, 51°28'40'' north, zone 1.
Ortsdaten Standardort(const Gebietsschema& g);

} // namespace kel
