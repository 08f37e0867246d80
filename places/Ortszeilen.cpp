#include "places/Ortszeilen.h"

#include "places/Zeitzone.h"

namespace kel {

double Bezugszeitpunkt(const Anwendungszustand& zustand) {
    if (zustand.Zeitspeichernummer == 0) return zustand.JD_Anzeige;
    return zustand.Zeitpunkt(zustand.Zeitspeichernummer).JD + 0.000001;
}

bool Zeitzone_aktualisieren(Ortszeilen& zeilen, int i, const Anwendungszustand& zustand) {
    Zeilenstatus& zeile = zeilen.zeile(i);
    zeilen.Bezugszeitpunkt = Bezugszeitpunkt(zustand);
    const long anzahl = static_cast<long>(zustand.Zeitzonen.size());
    const long nummer = zeile.zonennummer >= 1 && zeile.zonennummer <= anzahl ? zeile.zonennummer : 1;
    const Zeitzonendaten& zone = zustand.Zone(static_cast<int>(nummer));

    const bool greg = zustand.gregorianisch_gilt;
    const Zonenauswertung a = Zone_auswerten(zone, zeilen.Bezugszeitpunkt, greg);
    zeile.offset = a.offset;
    zeile.zonenname = a.zonenname;
    // Whether the zone switches is read from the winter switch alone.
    if (a.winter != 0) {
        zeile.winterdatum = Umschalttext(a.winter, greg, zustand.gebiet);
        zeile.sommerdatum = Umschalttext(a.sommer, greg, zustand.gebiet);
    } else {
        zeile.winterdatum.clear();
        zeile.sommerdatum.clear();
    }
    std::string text = Zahl_Text_einfach(a.offset, zustand.gebiet);
    const bool geaendert = text != zeile.offset_text;
    zeile.offset_text = std::move(text);
    return geaendert;
}

void Zonen_aus_Ortsliste(Ortszeilen& zeilen, const Anwendungszustand& zustand) {
    for (int i = 1; i <= 10; ++i) {
        const long zone = static_cast<long>(Zahl_Wert(zustand.Ort(i).Zone, zustand.gebiet));
        zeilen.zeile(i).zonennummer = zone < 1 ? 1 : zone;
    }
}

} // namespace kel
