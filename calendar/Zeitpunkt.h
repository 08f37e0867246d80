#pragma once
// A stored instant of the time memory and the range every instant the
// program stores is kept in.
#include <string>

namespace kel {

struct Zeitpunktdaten {
    double JD = 0;
    std::string Name;
    unsigned char Kalender = 0; // 'G', 'J', 'A'; 0 = never set
    bool operator==(const Zeitpunktdaten&) const = default;
};

// -32767-01-01 0:00 and 32766-12-31 23:59:59 in the proleptic Gregorian calendar.
inline constexpr double JD_KLEINSTER = -10246840.4999999;
inline constexpr double JD_GROESSTER = 13688960.4999885;

// An instant held inside that range (NaN stays NaN: callers refuse it first).
inline double JD_begrenzen(double jd) {
    if (jd < JD_KLEINSTER) return JD_KLEINSTER;
    if (jd > JD_GROESSTER) return JD_GROESSTER;
    return jd;
}

} // namespace kel
