/*
 * Reads the zone file into the zone table and parses place lines, using Feld to take each line
 * apart field by field as it consumes it. Zeitzonen_lesen feeds each line from Zeilen_lesen to
 * Zeitzone_zerlegen, which always fills the table's last entry. The table must therefore hold an
 * entry before the loop, and the built-in UTC zone is that entry.
 */
#include "files/Zeitzonendatei.h"

#include <cmath>

#include "files/Felder.h"
#include "files/Textdatei.h"
#include "text/Uebersetzung.h"
#include "text/Wertwoerter.h"

namespace kel {

namespace {

std::string titel() { return Einsetzen(Uebersetzt("Dateien", "Fehler beim Lesen der Datei %1"), {ZEITZONENDATEI}); }
std::string text_fehlt() {
    return Uebersetzt("Zeitzonendatei", "Die Datei fehlt. Sie wird im gleichen Ordner wie das gestartete Hauptprogramm "
                                        "erwartet. Das Programm kann ohne diese Datei keine Zeitzonen anzeigen.");
}
std::string text_fehlerhaft() {
    return Uebersetzt("Zeitzonendatei", "Die Datei ist fehlerhaft und konnte nicht vollständig gelesen werden. "
                                        "Das Programm kann nicht alle Zeitzonen anzeigen.");
}

} // namespace

bool Zeitzone_zerlegen(std::string& zeile, Zeitzonendaten& zone, const Gebietsschema& g) {
    // A false return stops the parse at that field, and the fields after it stay unread.
    auto zahl = [&](std::int16_t& ziel) { return Ganzzahlfeld(Feld(zeile), g, ziel); };
    zone.Zonenkennung = Feld(zeile);
    zone.Winterzeitname = Feld(zeile);
    if (!zahl(zone.Grundabstand)) return false;
    if (!zahl(zone.Winter_Monat)) return false;
    if (!zahl(zone.Winter_Wochentag)) return false;
    if (!zahl(zone.Winter_Woche)) return false;
    if (!zahl(zone.Winter_Stunde)) return false;
    if (!zahl(zone.Winter_Minute)) return false;
    zone.Sommerzeitname = Feld(zeile);
    if (!zahl(zone.Sommerabstand)) return false;
    if (!zahl(zone.Sommer_Monat)) return false;
    if (!zahl(zone.Sommer_Wochentag)) return false;
    if (!zahl(zone.Sommer_Woche)) return false;
    if (!zahl(zone.Sommer_Stunde)) return false;
    if (!zahl(zone.Sommer_Minute)) return false;
    // Two more fields, which a reader of the 15 fields passes over: the zone
    // database's English names beside the German ones of fields 2 and 9.
    const std::string winter_englisch = Feld(zeile);
    const std::string sommer_englisch = Feld(zeile);
    // The names are swapped only after every field has been read, so a line with a faulty number
    // keeps its German names.
    zone.Winterzeitname = Zonenname(zone.Winterzeitname, winter_englisch, g);
    zone.Sommerzeitname = Zonenname(zone.Sommerzeitname, sommer_englisch, g);
    return true;
}

bool Ort_zerlegen(std::string& zeile, Ortsdaten& ort, std::size_t zonenanzahl, const Gebietsschema& g) {
    ort.Name = Feld(zeile);
    // Zahlwert reads the file's notation, and Gebietszahl_Text rewrites it in the locale, so the
    // stored text follows the interface's decimal mark.
    ort.Laenge = Gebietszahl_Text(Zahlwert(Feld(zeile)), g);
    ort.Breite = Gebietszahl_Text(Zahlwert(Feld(zeile)), g);
    ort.Zone = Feld(zeile);
    bool ok = false;
    // Unlike the coordinates, the zone is read in the locale's notation. A non-finite value also
    // counts as a fault.
    const double nummer = Gebietszahl_Wert(ort.Zone, g, &ok);
    if (!ok || !std::isfinite(nummer)) return false;
    // A number below 1 would leave the place without a valid zone.
    if (nummer > static_cast<double>(zonenanzahl) || nummer < 1) ort.Zone.assign(1, '1');
    return true;
}

void Zeitzonen_lesen(const std::filesystem::path& ordner, std::vector<Zeitzonendaten>& zeitzonen,
                     Meldungen& meldungen, const Gebietsschema& g) {
    const auto zeilen = Zeilen_lesen(ordner / ZEITZONENDATEI);
    if (!zeilen) {
        meldungen.zeigen(titel(), text_fehlt());
        return;
    }
    // A table that already holds zones has its last one overwritten by the first line.
    if (zeitzonen.empty()) zeitzonen.push_back(UTC_Zone());
    bool fehlerhaft = false;
    // The line is copied because Zeitzone_zerlegen consumes it.
    for (std::string zeile : *zeilen) {
        // The line fills the last entry; a further empty entry waits for the next.
        if (!Zeitzone_zerlegen(zeile, zeitzonen.back(), g)) {
            fehlerhaft = true;
            break;
        }
        zeitzonen.emplace_back();
    }
    // For an empty file this removes the UTC entry the table started with, and the step below
    // restores it.
    zeitzonen.pop_back(); // the waiting entry, or the faulty line's
    if (fehlerhaft) meldungen.zeigen(titel(), text_fehlerhaft());
    if (zeitzonen.empty()) zeitzonen.push_back(UTC_Zone());
}

} // namespace kel
