// The settings file Kelvara.ini: read at start-up as the clock reads it, one
// tick run over what it set (a computation fault is the clock's own business,
// anything else is not), the stored instants read back one by one, and the
// writer's promise: what it writes, its own reader takes (a place outside
// the globe named again, as it was on reading), and writing that again gives
// the same bytes.
#include <cmath>

#include "app/Start.h"
#include "app/Takt.h"
#include "astro/Rechenfehler.h"
#include "files/Einstellungen.h"
#include "fuzz/Fuzzhilfe.h"

using namespace kel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const auto ordner = fuzz::Unterordner("einstellungen");
    const auto ablage = fuzz::Unterordner("einstellungen_geschrieben");
    fuzz::Datei_schreiben(ordner / EINSTELLUNGSDATEI, {reinterpret_cast<const char*>(daten), groesse});

    // The locale by the input's length, so both are reached without a byte of the file spent on it.
    const Gebietsschema g = groesse % 2 ? Gebietsschema::englisch() : Gebietsschema::deutsch();
    Anwendungszustand z;
    Meldungssammler meldungen;
    const Startergebnis start = Starten(z, g, ordner, meldungen);
    fuzz::pruefen(z.Ortsnummer >= 1 && z.Ortsnummer <= 10, "Ortsnummer ausserhalb 1..10");
    fuzz::pruefen(start.position.gelesen || start.einstellungen_fehlerhaft, "weder gelesen noch abgelehnt");
    for (const Zeitpunktdaten& zp : z.Zeitpunkte)
        fuzz::pruefen(zp.JD >= JD_KLEINSTER && zp.JD <= JD_GROESSTER, "Zeitpunkt ausserhalb des Bereichs");
    for (int k = 1; k <= 9; ++k) {
        Zeitpunktdaten zp;
        if (Zeitpunkte_lesen(ordner, k, zp))
            fuzz::pruefen(zp.JD >= JD_KLEINSTER && zp.JD <= JD_GROESSTER, "gelesener Zeitpunkt ausserhalb");
    }

    // A tick of the live clock, then of the first stored instant.
    Ansicht_einstellen(z);
    Ortszeilen zeilen;
    Zonen_aus_Ortsliste(zeilen, z);
    Feldtexte felder;
    const Takt_Beschriftungen beschriftungen;
    for (const int speicher : {0, 1}) {
        z.Zeitspeichernummer = speicher;
        Taktumgebung u{zeilen, beschriftungen, felder};
        try {
            Timer1_Timer(z, 2451545.25, u);
        } catch (const Rechenfehler&) {
        }
    }

    // Written, read back, written again.
    Einstellungsdaten d = Einstellungen_aus(z);
    d.position = start.position;
    const Speicherergebnis erst = Einstellungen_schreiben(ablage, d, g);
    fuzz::pruefen(erst.ok, "Schreiben gescheitert");
    const std::string bytes = fuzz::Datei_lesen(ablage / EINSTELLUNGSDATEI);
    Einstellungsdaten zurueck = d;
    Meldungssammler still;
    // The one message the written file may bring back: a place outside the
    // globe, kept for correcting, that the input held already.
    const auto ausserhalb = [](const Meldungssammler& m) {
        for (const auto& [titel, text] : m.liste)
            if (text.find("außerhalb von -180 bis 180 Grad Länge") != std::string::npos) return true;
        return false;
    };
    const bool gelesen = Einstellungen_lesen(ablage, zurueck, z.Zeitzonen.size(), g, still);
    fuzz::pruefen(gelesen && (still.liste.empty() || (still.liste.size() == 1 && ausserhalb(still) && ausserhalb(meldungen))),
                  "eigene Datei abgelehnt");
    fuzz::pruefen(zurueck.Ortsnummer == d.Ortsnummer, "Ortsnummer nicht wiedergelesen");
    fuzz::pruefen(Einstellungen_schreiben(ablage, zurueck, g).ok, "zweites Schreiben gescheitert");
    fuzz::pruefen(fuzz::Datei_lesen(ablage / EINSTELLUNGSDATEI) == bytes, "zweites Schreiben gibt andere Bytes");
    return 0;
}
