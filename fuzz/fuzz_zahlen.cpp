// The readers of numbers and angles in text, and the writers they pair with:
// Zahlwert (data files), Gebietszahl_Wert (the locale's reading),
// Ganzzahlfeld (whole-number fields), Winkel_Wert and Koordinate_lesen
// (angle text), and the text patterns with the input itself as the pattern. Every
// value read is finite, and what a writer writes reads back the same.
#include <cmath>
#include <string>
#include <string_view>

#include "text/Muster.h"
#include "text/Winkel.h"
#include "text/Zahltext.h"
#include "files/Felder.h"
#include "files/Zeitzonendatei.h"
#include "fuzz/Fuzzhilfe.h"
#include "places/Ort.h"

using namespace kel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);

    const double z = Zahlwert(text);
    fuzz::pruefen(std::isfinite(z), "Zahlwert nicht endlich");
    // The file notation holds 15 digits; they read back to the same text.
    fuzz::pruefen(Zahltext(Zahlwert(Zahltext(z))) == Zahltext(z), "Zahltext liest sich anders");
    const float einfach = static_cast<float>(z < 3e38 && z > -3e38 ? z : 0);
    fuzz::pruefen(std::isfinite(Zahlwert(Zahltext(einfach))), "Zahltext einfach nicht lesbar");

    for (const Gebietsschema& g : {Gebietsschema::deutsch(), Gebietsschema::englisch()}) {
        bool ok = false;
        const double w = Gebietszahl_Wert(text, g, &ok);
        fuzz::pruefen(std::isfinite(w), "Gebietszahl_Wert nicht endlich");
        fuzz::pruefen(ok || w == 0, "ungelesene Zahl nicht 0");
        if (ok) {
            const std::string t = Gebietszahl_Text(w, g);
            bool wieder = false;
            const double w2 = Gebietszahl_Wert(t, g, &wieder);
            fuzz::pruefen(wieder && Gebietszahl_Text(w2, g) == t, "Gebietszahl_Text liest sich anders");
        }
        std::int16_t ganz = 0;
        Ganzzahlfeld(std::string(text), g, ganz);

        const bool punkt = g.dezimalpunkt();
        // The places dialog's reading: a value in range that reads back the
        // same from the text the place list keeps, or a refusal with a reason.
        for (const Koordinate art : {Koordinate::Laenge, Koordinate::Breite}) {
            const Koordinatenwert w = Koordinate_lesen(text, art);
            if (!w.grad) {
                fuzz::pruefen(!w.grund.empty(), "Koordinate ohne Grund abgelehnt");
                continue;
            }
            fuzz::pruefen(Koordinate_im_Bereich(*w.grad, art), "Koordinate ausserhalb ihres Bereichs");
            const std::string k = Koordinate_Text(*w.grad, g);
            const Koordinatenwert zurueck = Koordinate_lesen(k, art);
            fuzz::pruefen(zurueck.grad && std::fabs(*zurueck.grad - *w.grad) <= 1e-12 * std::fmax(1.0, std::fabs(*w.grad)),
                          "Koordinate liest sich anders");
            Ortsdaten o{.Name = "x", .Breite = art == Koordinate::Breite ? k : "0", .Laenge = art == Koordinate::Laenge ? k : "0", .Zone = "1"};
            fuzz::pruefen(Koordinaten_nutzbar(o, g), "gelesene Koordinate nicht nutzbar");
        }
        for (int nummer = 1; nummer <= 4; ++nummer)
            fuzz::pruefen(std::isfinite(Winkel_Wert(text, nummer, nummer * 3 - 2, punkt)), "Winkel_Wert nicht endlich");

        for (int stellen = 0; stellen <= 3; ++stellen) {
            fuzz::pruefen(!Winkel_Text(z, stellen, "Winkel", false, g).empty(), "leerer Winkeltext");
            Winkel_Text(w, stellen, "Zeit", stellen == 2, g);
        }
        // The input as a pattern, for a value and for a day number, kept short
        // enough that the run stays quick.
        if (groesse <= 64) {
            Format_Zahl(z, text, g);
            Format_Zahl(-w, text, g);
            Format_Datum(z, text, g);
        }
    }
    return 0;
}
