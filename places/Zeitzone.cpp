#include "places/Zeitzone.h"

namespace kel {

Zeitzonendaten UTC_Zone() {
    Zeitzonendaten z;
    z.Winterzeitname = "UTC";
    return z;
}

} // namespace kel
