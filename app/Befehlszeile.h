#pragma once
// The clock's command line, read before any window exists, so that --help
// and --version work without a display and without touching any folder.
#include <string>
#include <vector>

namespace kel {

struct Aufruf {
    enum Art { starten, hilfe, version, fehler } art = starten;
    std::string text;  // what to print: the help, the version, or the error (one line)
};

// The arguments without the program name. Besides --help (-h) and --version
// the toolkit's own options pass (-platform NAME, -style NAME, -reverse, ...),
// with one dash or two; anything else is an error.
Aufruf Befehlszeile_lesen(const std::vector<std::string>& argumente);

// "programm VERSION" and the licence, as GNU programs print it.
std::string Versionstext(const std::string& programm);

} // namespace kel
