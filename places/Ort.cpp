#include "places/Ort.h"

namespace kel {

Ortsdaten Standardort(const Gebietsschema& g) {
    return {"Greenwich", Zahl_Text(51.0 + 28.0 / 60 + 40.0 / 3600, g), "0", "1"};
}

} // namespace kel
