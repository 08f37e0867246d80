/*
 * Fills in the ten place rows' zone status. Zonen_aus_Ortsliste gives each row the zone number
 * stored as text with its place. Bezugszeitpunkt picks the instant to evaluate at.
 * Zeitzone_aktualisieren evaluates one row's zone there and writes its offset, name, switch dates
 * and offset text. Every evaluation overwrites the shared Bezugszeitpunkt of the rows, so it
 * always holds the instant of the latest row evaluated.
 */
#include "places/Ortszeilen.h"

#include "text/Ganzzahl.h"
#include "places/Zeitzone.h"

namespace kel {

double Bezugszeitpunkt(double JD_Anzeige, const Zeitpunktdaten* gezeigt) {
    return gezeigt ? gezeigt->JD + 0.000001 : JD_Anzeige;
}

bool Zeitzone_aktualisieren(Ortszeilen& zeilen, int i, const std::vector<Zeitzonendaten>& zeitzonen, double bezug,
                            bool gregorianisch, const Gebietsschema& g) {
    Zeilenstatus& zeile = zeilen.zeile(i);
    zeilen.Bezugszeitpunkt = bezug;
    const long anzahl = static_cast<long>(zeitzonen.size());
    // A number outside 1..table size, such as the 0 a row holds before the dialog sets it, falls
    // back to zone 1.
    const long nummer = zeile.zonennummer >= 1 && zeile.zonennummer <= anzahl ? zeile.zonennummer : 1;
    const Zeitzonendaten& zone = zeitzonen.at(static_cast<std::size_t>(nummer - 1));

    const bool greg = gregorianisch;
    const Zonenauswertung a = Zone_auswerten(zone, zeilen.Bezugszeitpunkt, greg);
    zeile.offset = a.offset;
    zeile.zonenname = a.zonenname;
    // Whether the zone switches is read from the winter switch alone.
    if (a.winter != 0) {
        zeile.winterdatum = Umschalttext(a.winter, greg, g);
        zeile.sommerdatum = Umschalttext(a.sommer, greg, g);
    } else {
        zeile.winterdatum.clear();
        zeile.sommerdatum.clear();
    }
    std::string text = Gebietszahl_Text_einfach(a.offset, g);
    // Compared before the move, so the caller learns whether the shown offset text differs from
    // what the row held.
    const bool geaendert = text != zeile.offset_text;
    zeile.offset_text = std::move(text);
    return geaendert;
}

void Zonen_aus_Ortsliste(Ortszeilen& zeilen, const std::array<Ortsdaten, 10>& ortsliste, const Gebietsschema& g) {
    for (int i = 1; i <= 10; ++i) {
        const long zone = Ganzzahl<long>(Gebietszahl_Wert(ortsliste[static_cast<std::size_t>(i - 1)].Zone, g), 1L);
        zeilen.zeile(i).zonennummer = zone < 1 ? 1 : zone;
    }
}

} // namespace kel
