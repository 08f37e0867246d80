#pragma once
// Stepping a stored instant by the time machine's units, and taking an
// instant apart into the date and whole-second time of day the windows show.
#include <optional>

#include "calendar/Kalender.h"

namespace kel {

// The time machine's eight steps, by the number of their up-down.
enum Zeitschrittart : int {
    SCHRITT_SEKUNDE = 0,
    SCHRITT_MINUTE = 1,
    SCHRITT_STUNDE = 2,
    SCHRITT_TAG = 3,
    SCHRITT_MONAT = 4,
    SCHRITT_JAHR = 5,
    SCHRITT_STERNTAG = 6,   // 365.242199 / 366.242199 day
    SCHRITT_MONDMONAT = 7,  // 29.53059 days, a mean lunation
};

// One step of the instant `jd` up (`hoch`) or down, in the calendar given by
// `gregorianisch` (the calendar in force at `jd`). Month and year steps keep
// the day number and the time of day and carry a day beyond the new month's
// end into the next month (31 January + 1 month = 3 March). Steps of seconds
// up to years carry the time of day in whole milliseconds, so that repeated
// steps stay on whole seconds. The result is held in JD_KLEINSTER ...
// JD_GROESSTER. No value (the caller changes nothing) for an unknown step, a
// non-finite instant or one too far out for the date arithmetic.
std::optional<double> Zeitschritt(double jd, int art, bool hoch, bool gregorianisch);

// The date and the time of day of `jd` truncated to whole seconds. An
// instant a few microseconds short of a whole second (a Julian day resolves
// about 40 µs) counts as that second, as in the clock's time fields.
// An instant the date arithmetic cannot take gives all zeros.
struct Zeitfelder {
    Datum datum;
    int stunde = 0;
    int minute = 0;
    int sekunde = 0;
};
Zeitfelder Zeitfelder_aus_JD(double jd, bool gregorianisch);

} // namespace kel
