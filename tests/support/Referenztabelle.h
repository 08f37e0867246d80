#pragma once
// The reference tables of the astronomy tests (tests/daten/, written by the
// tools from an independent ephemeris) and the angle difference they are
// compared with.
#include <string>
#include <vector>

namespace kel::testhilfe {

// The rows of a ";"-separated table in the tests' data folder, comment lines
// ("#") left out, every field read as a number. Trailing fields that are no
// numbers (a readable date) end the row.
std::vector<std::vector<double>> Referenztabelle(const std::string& name);

// a - b for angles in degrees, brought into [-180, 180).
double Winkelabstand(double a, double b);

} // namespace kel::testhilfe
