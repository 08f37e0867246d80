#pragma once
// kelvara-almanach: the clock's values for one instant, in a terminal or a
// script. Reads the same data files as the clock and prints every field.
#include <iosfwd>
#include <string>
#include <vector>

#include "text/Muster.h"

namespace kel {

// The locale facts from the environment (LC_ALL, then LC_MESSAGES, then
// LANG): a German locale gets the German names and ",", any other the
// English names and ".".
Gebietsschema Gebiet_aus_Umgebung(const char* lc_all, const char* lc_messages, const char* lang);

// Runs the almanac with the command-line arguments (without the program
// name), reading the files of folder `ordner` (the program folder, which
// --help and --verbose name). Returns the exit status: 0; 2 for a bad argument
// (a number that is not finite, a name that is not UTF-8 included); 3 when
// the values cannot be computed (a Rechenfehler), with a message on `fehler`
// and nothing on `aus`. Nothing is written to any file in any case.
// `systemzone` is the computer's zone identifier ("Europe/Berlin", "" for
// none): the zone of the values when neither an option nor a settings file
// names one.
int Almanach(const std::vector<std::string>& argumente, const std::string& ordner, const Gebietsschema& g,
             double jetzt_jd, std::ostream& aus, std::ostream& fehler, const std::string& systemzone = {});

} // namespace kel
