// The time-zone file Kelvara.dat, read as the clock reads it under both
// locales, and every zone it yields evaluated as a place row would be:
// switches, offset and the switch texts at the ends of the instant range.
#include <cmath>
#include <vector>

#include "calendar/Zeitpunkt.h"
#include "files/Textdatei.h"
#include "files/Zeitzonendatei.h"
#include "fuzz/Fuzzhilfe.h"
#include "places/Ortszeilen.h"

using namespace kel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const auto ordner = fuzz::Unterordner("zonen");
    fuzz::Datei_schreiben(ordner / ZEITZONENDATEI, {reinterpret_cast<const char*>(daten), groesse});

    for (const Gebietsschema& g : {Gebietsschema::deutsch(), Gebietsschema::englisch()}) {
        std::vector<Zeitzonendaten> zonen;
        Meldungssammler meldungen;
        Zeitzonen_lesen(ordner, zonen, meldungen, g);
        fuzz::pruefen(!zonen.empty(), "keine Zone, nicht einmal UTC");
        fuzz::pruefen(meldungen.liste.size() <= 1, "mehr als eine Meldung");
        for (const Zeitzonendaten& z : zonen)
            fuzz::pruefen(fuzz::ist_UTF8(z.Zonenkennung) && fuzz::ist_UTF8(z.Winterzeitname) &&
                              fuzz::ist_UTF8(z.Sommerzeitname),
                          "Zonenname ist kein UTF-8");

        // Each zone (the first few dozen) in row 1, at a usual instant and at
        // both ends of the range, in both calendars.
        Ortszeilen zeilen;
        const std::size_t anzahl = zonen.size() < 40 ? zonen.size() : 40;
        for (std::size_t i = 1; i <= anzahl; ++i) {
            zeilen.zeile(1).zonennummer = static_cast<long>(i);
            for (const double jd : {2451545.0, JD_KLEINSTER, JD_GROESSTER}) {
                for (const bool greg : {true, false}) {
                    Zeitzone_aktualisieren(zeilen, 1, zonen, jd, greg, g);
                    const Zeilenstatus& s = zeilen.zeile(1);
                    fuzz::pruefen(std::isfinite(s.offset), "Offset nicht endlich");
                    // The tick reads its offset back out of this text.
                    bool ok = false;
                    Gebietszahl_Wert(s.offset_text, g, &ok);
                    fuzz::pruefen(ok, "Offsettext ist keine Zahl");
                }
            }
        }
    }
    return 0;
}
