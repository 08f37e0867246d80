/*
 * Parses a strict two-digit "hh:mm:ss" text into seconds since midnight.
 */
#include "tests/support/Uhrzeit.h"

namespace kel::testhilfe {

int Uhrzeit_Sekunden(const std::string& s) {
    if (s.size() != 8 || s[2] != ':' || s[5] != ':') return -1;
    int teile[3];
    for (std::size_t i = 0; i < 3; ++i) {
        // Offsets 0, 3 and 6 are the hour, minute and second pairs. For "12:34:56" this gives
        // 12*3600+34*60+56 = 45296.
        const char a = s[3 * i], b = s[3 * i + 1];
        if (a < '0' || a > '9' || b < '0' || b > '9') return -1;
        teile[i] = (a - '0') * 10 + (b - '0');
    }
    if (teile[0] > 23 || teile[1] > 59 || teile[2] > 59) return -1;
    return teile[0] * 3600 + teile[1] * 60 + teile[2];
}

} // namespace kel::testhilfe
