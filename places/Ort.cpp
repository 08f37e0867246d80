#include "places/Ort.h"

#include <cmath>

#include "text/Winkel.h"
#include "text/Zahltext.h"

namespace kel {

Ortsdaten Standardort(const Gebietsschema& g) {
    return {.Name = "Greenwich",
            .Breite = Gebietszahl_Text(51.0 + 28.0 / 60 + 40.0 / 3600, g),
            .Laenge = "0",
            .Zone = "1"};
}

double Winkel_lesen(std::string_view eingabe, bool punkt, const Gebietsschema& g) {
    // Coordinates have no digit grouping, so either mark is the decimal
    // separator: "48.1333" typed on a German desktop is 48.1333, not 481333.
    std::string text(eingabe);
    for (char& c : text)
        if (c == '.' || c == ',') c = punkt ? '.' : ',';
    bool zahl = false;
    double v = Gebietszahl_Wert(text, g, &zahl);
    if (!zahl) {
        const double grad = Winkel_Wert(text, 1, 1, punkt);
        const double min = Winkel_Wert(text, 2, 1, punkt);
        const double sek = Winkel_Wert(text, 3, 1, punkt);
        const double sechzigstel = Winkel_Wert(text, 4, 1, punkt);
        v = ((sechzigstel / 60 + sek) / 60 + min) / 60 + std::fabs(grad);
        // The sign bit, not "< 0": "-0°30'" is half a degree west of zero.
        if (std::signbit(grad)) v = -v;
    }
    // fmod is exact for every size; subtracting trunc(v / 360) * 360 is not
    // once v is beyond 2^53.
    v = std::fmod(v, 360.0);
    return std::isfinite(v) ? v : 0.0;
}

std::string Koordinate_Text(double grad, const Gebietsschema& g) { return Zahl_schlicht(grad, 15, g.dezimal); }

} // namespace kel
