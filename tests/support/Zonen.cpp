/*
 * Builds the central European zone record that matches MITTELEUROPA_ZEILE field for field.
 */
#include "tests/support/Zonen.h"

namespace kel::testhilfe {

Zeitzonendaten Mitteleuropa() {
    Zeitzonendaten z;
    z.Zonenkennung = "Europe/Berlin";
    z.Winterzeitname = "MEZ";
    // Minutes, with east of UT negative: -60 is one hour east.
    z.Grundabstand = -60;
    z.Winter_Monat = 10, z.Winter_Wochentag = 0, z.Winter_Woche = 5, z.Winter_Stunde = 3;
    z.Sommerzeitname = "MESZ";
    z.Sommerabstand = -60;
    z.Sommer_Monat = 3, z.Sommer_Wochentag = 0, z.Sommer_Woche = 5, z.Sommer_Stunde = 2;
    return z;
}

} // namespace kel::testhilfe
