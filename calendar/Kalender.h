#pragma once
// Julian day <-> Julian or Gregorian calendar date, weekday, calendar in force.
//
// The Julian day (a double of UT days, whole at 12:00 UT) is the one
// representation of an instant everywhere in the program. Which calendar a
// conversion uses is passed explicitly as `gregorianisch`; the application
// keeps the flag in force in its state (`gregorianisch_gilt`).
#include <cstdint>

namespace kel {

// A calendar date in astronomical year numbering (year 0 = 1 BC).
struct Datum {
    int wochentag = 0;   // 1 = Sunday ... 7 = Saturday
    int tag = 0;         // 1..31
    int monat = 0;       // 1..12
    int jahr = 0;        // widened to 32 bits: years beyond +-32767 stay exact
    double bruchteil = 0; // fraction of the day since midnight, [0, 1)
};

// Calendar kinds as stored in settings and stored instants.
inline constexpr unsigned char KALENDER_GREGORIANISCH = 'G';
inline constexpr unsigned char KALENDER_JULIANISCH = 'J';
inline constexpr unsigned char KALENDER_AUTOMATISCH = 'A';
// First instant of the Gregorian calendar in automatic mode: 1582-10-15 0:00 UT.
inline constexpr double JD_KALENDERREFORM = 2299160.5;

// Month and day need not lie in their usual ranges: they carry into the
// neighbouring months and years (month 13 = January of the next year, day 0 =
// last day of the previous month), and so does a fraction outside [0, 1).
double JD_aus_Datum(std::int32_t jahr, int monat, int tag, double bruchteil, bool gregorianisch);

// The date of instant `jd`. Dates reach JD_DATUMSGRENZE days either side of
// JD 0 (some 270 million years); an instant beyond is taken at that bound and
// one that is not a number as JD 0, so every field stays in its range.
inline constexpr double JD_DATUMSGRENZE = 1e11;
Datum Datum_aus_JD(double jd, bool gregorianisch);

// 1 = Sunday ... 7 = Saturday; agrees with Datum_aus_JD for every JD.
int Wochentag(double jd);

// The flag in force after applying calendar kind `art` at instant `jd`:
// 'G' -> true, 'J' -> false, 'A' -> from the reform on, anything else leaves
// `bisher` unchanged (a stored instant that was never set has kind 0).
bool Kalender_setzen(double jd, unsigned char art, bool bisher);

} // namespace kel
