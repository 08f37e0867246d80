#pragma once
// Reading the clock times the program shows.
#include <string>

namespace kel::testhilfe {

// Seconds since midnight of a "hh:mm:ss" text (00:00:00 to 23:59:59), or -1
// when the text is no such clock time ("--:--:--", "", "24:00:00", "1:02:03").
int Uhrzeit_Sekunden(const std::string& text);

} // namespace kel::testhilfe
