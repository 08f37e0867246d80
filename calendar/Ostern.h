#pragma once
// Easter Sunday and the Babylonian lunar calendar.
#include <cstdint>
#include <string>

#include "text/Muster.h"

namespace kel {

// Easter Sunday of year X as text "16. Apr 2006", by the Gregorian or Julian
// rules; years before 1 (astronomical numbering) get the Easter Sunday of the
// proleptic calendar, between 22 March and 25 April like every other year.
std::string Ostern(int jahr, bool gregorianisch, const Gebietsschema& g);

// Easter Sunday of year X as a day of March, 22..56 (32 = April 1).
int Ostersonntag(int jahr, bool gregorianisch);

// The Paschal full moon of year X as a day of March (32 = April 1).
int Ostergrenze(int jahr, bool gregorianisch);

// Julian day of a date by the Gregorian rules, whatever calendar is in force.
double JD_gregorianisch(std::int32_t jahr, int monat, int tag, double bruchteil);

struct Monddatum {
    int jahr = 0;  // civil year in which its Nisannu 1 falls
    int monat = 0; // 1..12, 13 = "Addaru arku"
    int tag = 0;
};

// The lunar date of a Gregorian calendar date. `gregorianisch` selects the
// rules of the Paschal full moon and the century correction.
Monddatum Mondkalender(int jahr, int monat, int tag, bool gregorianisch);

// Name of a lunar month 1..13; empty for any other number.
std::string Mondmonat_Name(int monat);

} // namespace kel
