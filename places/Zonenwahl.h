#pragma once
// Choosing a place's time zone by its name: the zone file's first field
// ("Europe/Berlin") found in the zone table, a filter over the names, the
// zone of the computer as the default of a new place, and the side of
// Greenwich a longitude lies on.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "places/Zeitzone.h"

namespace kel {

// The name a zone is chosen by: its identifier, or for a zone without one
// (the built-in "UTC") its winter name.
std::string Zonenwahlname(const Zeitzonendaten& zone);

// The zone number (1-based) whose identifier is `kennung`, exactly; 0 when
// the table has none.
long Zone_nach_Kennung(const std::vector<Zeitzonendaten>& zonen, std::string_view kennung);

// The zone numbers, in table order, whose choice name contains `filter`,
// ignoring case (ASCII) and taking "_" and " " alike ("new york" finds
// "America/New_York"). An empty filter keeps every zone.
std::vector<long> Zonen_filtern(const std::vector<Zeitzonendaten>& zonen, std::string_view filter);

// Where the computer's zone is configured, as the system has it: the TZ
// variable (unset: nothing), the target of /etc/localtime, the text of
// /etc/timezone.
struct Systemzonenangaben {
    std::optional<std::string> tz;
    std::optional<std::string> localtime_ziel;
    std::optional<std::string> timezone_datei;
};

// The computer's zone identifier ("Europe/Berlin"), or "" when none can be
// told. TZ comes first (":Europe/Berlin", "Europe/Berlin" or a path into a
// zoneinfo folder); a TZ rule such as "CET-1CEST" names no zone. Then the
// link /etc/localtime, then /etc/timezone.
std::string Systemzone(const Systemzonenangaben& angaben);

// The same read from this computer's TZ, /etc/localtime and /etc/timezone.
std::string Systemzone_lesen();

// The zone a row gets when it receives its first name: the computer's zone
// when the table has it. Nothing when the row keeps its zone: it had a name
// before (`alt`), has none now (`neu`), holds an applied place, or the user
// chose a zone for it already (`zone` is not 1, the zone of every empty row).
std::optional<long> Vorgabezone(std::string_view alt, std::string_view neu, bool gespeicherter_ort, long zone,
                                const std::vector<Zeitzonendaten>& zonen, const std::string& systemzone);

// The side of Greenwich of a longitude as the place list counts it (west
// positive): "westl." above 0, "östl." below 0, "" for 0.
std::string Laengenseite(double laenge);

} // namespace kel
