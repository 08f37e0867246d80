#pragma once
// Rounding a number to a count of decimals, half away from zero, as the
// pattern formatter does it. Two ways that must agree: the fast one works on
// the double's binary value in integer arithmetic; the written-out one works
// on its exact decimal digits and serves where the fast one cannot decide.
#include <string>

namespace kel {

// |wert| rounded to `stellen` decimals: the integer digits without leading
// zeros (empty for 0) into `ganz`, exactly `stellen` decimals into `bruch`.
void Runden(double wert, int stellen, std::string& ganz, std::string& bruch);
void Runden_ausgeschrieben(double wert, int stellen, std::string& ganz, std::string& bruch);

} // namespace kel
