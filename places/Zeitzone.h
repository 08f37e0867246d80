#pragma once
// Places and time zones: the zone record and the evaluation of a zone at an
// instant (offset, name and the two yearly switch dates in force).
#include <cstdint>
#include <string>

#include "text/Muster.h"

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

// The local clock time of a yearly switch in the year of instant `bezug`
// (Julian day, UT), as a day number counted like a Julian day but in local
// clock time: 0h of the switch date plus hour and minute. The switch is the
// `woche`-th (5 = last) weekday `wochentag` (0 = Sunday) of month `monat`;
// hours outside 0..23 and negative minutes simply move the instant. 0 when
// `monat` is 0 (no switching).
double Umschaltung(int monat, int wochentag, int woche, int stunde, int minute,
                   double bezug, bool gregorianisch);

// This year's switch to winter time and to summer time of `zone`.
double Winter(const Zeitzonendaten& zone, double bezug, bool gregorianisch);
double Sommer(const Zeitzonendaten& zone, double bezug, bool gregorianisch);

// What holds in `zone` at instant `t` (Julian day, UT).
struct Zonenauswertung {
    bool sommerzeit = false;
    float offset = 0;       // hours, local time = UT + offset
    std::string zonenname;  // the name in force
    double winter = 0;      // Winter() and Sommer() of the year of t
    double sommer = 0;
};

// Summer time holds from the summer switch (inclusive) to the winter switch
// (exclusive), both turned into UT. When the summer switch comes later in the
// calendar year than the winter switch (southern hemisphere), summer time
// spans the turn of the year: it holds from the summer switch on and before
// the winter switch. A zone without a winter or a summer switch is always in
// winter time.
Zonenauswertung Zone_auswerten(const Zeitzonendaten& zone, double t, bool gregorianisch);

// "So 27.03.2005 02:00": locale weekday, date, and the clock time rounded to
// the second, of a local day number such as Winter() returns.
std::string Umschalttext(double tag, bool gregorianisch, const Gebietsschema& g);

} // namespace kel
