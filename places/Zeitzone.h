#pragma once
// Places and time zones: the zone record, the built-in default place and the
// evaluation of a place row's zone at an instant (offset, name and the two
// yearly switch dates in force).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/Muster.h"

namespace kel {

// One time zone, fields in their declared order. Minutes count with
// universal time = local time + offset (one hour east of Greenwich is -60).
struct Zeitzonendaten {
    std::string Zonenkennung;
    std::string Winterzeitname;
    std::int16_t Winter_Monat = 0;     // 0 = the zone does not switch
    std::int16_t Winter_Wochentag = 0; // 0 = Sunday ... 6 = Saturday
    std::int16_t Winter_Woche = 0;     // 1..4, 5 = the last one
    std::int16_t Winter_Stunde = 0;    // local clock time before the switch
    std::int16_t Winter_Minute = 0;
    std::int16_t Grundabstand = 0;     // winter offset in minutes
    std::string Sommerzeitname;
    std::int16_t Sommer_Monat = 0;
    std::int16_t Sommer_Wochentag = 0;
    std::int16_t Sommer_Woche = 0;
    std::int16_t Sommer_Stunde = 0;
    std::int16_t Sommer_Minute = 0;
    std::int16_t Sommerabstand = 0;    // additional offset while summer time holds

    bool operator==(const Zeitzonendaten&) const = default;
};

// The zone every table starts with: "UTC", no offset, no switching.
Zeitzonendaten UTC_Zone();

} // namespace kel
