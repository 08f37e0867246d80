#include "files/Einstellungen.h"

#include <cmath>

#include "app/text/Namen.h"
#include "files/Felder.h"
#include "files/Textdatei.h"
#include "files/Zeitzonendatei.h"

namespace kel {

namespace {

const std::string TITEL = std::string("Fehler beim Lesen der Datei ") + EINSTELLUNGSDATEI;
const char* const FEHLT = "Die Datei fehlt. Das Programm startet mit seinen Standardwerten.";
const char* const FEHLERHAFT =
    "Die Datei ist inkompatibel oder fehlerhaft und konnte nicht vollständig gelesen werden. Das Programm "
    "startet mit seinen Standardwerten. Wenn Sie die Inhalte dieser Datei erhalten wollen, so editieren Sie "
    "diese Datei, bevor Sie einen Neustart des Programms durchführen. Kann der Fehler nicht beseitigt werden, "
    "so löschen Sie diese Datei und starten danach das Programm mit seinen Standardwerten.";

// Key up to and including the first "=", value after it; no "=" gives an empty key.
void teilen(const std::string& zeile, std::string& schl, std::string& wert) {
    const auto p = zeile.find('=');
    if (p == std::string::npos) {
        schl.clear();
        wert = zeile;
    } else {
        schl = zeile.substr(0, p + 1);
        wert = zeile.substr(p + 1);
    }
}

} // namespace

bool Zeitpunkt_zerlegen(std::string& zeile, Zeitpunktdaten& zp) {
    zp.JD = JD_begrenzen(Zahlwert(Feld(zeile)));
    zp.Name = Feld(zeile);
    const std::string art = Feld(zeile);
    if (art.empty()) return false;
    // The code page's code of the first character (a UTF-8 sequence in memory).
    std::size_t laenge = 1;
    while (laenge < art.size() && (static_cast<unsigned char>(art[laenge]) & 0xC0) == 0x80) ++laenge;
    const std::string code = UTF8_nach_Windows1252(art.substr(0, laenge));
    zp.Kalender = static_cast<unsigned char>(code.empty() ? '?' : code[0]);
    return true;
}

bool Einstellungen_lesen(const std::filesystem::path& ordner, Einstellungsdaten& d, std::size_t zonenanzahl,
                         const Gebietsschema& g, Meldungen& meldungen) {
    const auto zeilen = Zeilen_lesen(ordner / EINSTELLUNGSDATEI);
    if (!zeilen) {
        meldungen.zeigen(TITEL, FEHLT);
        return false;
    }

    // Everything goes into a copy first: a fault anywhere leaves the defaults whole.
    Einstellungsdaten neu = d;
    Fensterposition& p = neu.position;
    p = Fensterposition{};
    std::string schl, wert;
    for (const std::string& zeile : *zeilen) {
        teilen(zeile, schl, wert);
        bool ok = true;
        if (schl == schluessel::POSITION_LINKS) {
            p.links = static_cast<float>(Zahlwert(wert));
        } else if (schl == schluessel::POSITION_OBEN) {
            p.oben = static_cast<float>(Zahlwert(wert));
        } else if (schl == schluessel::VORDERGRUND) {
            neu.Vordergrund = wert;
        } else if (schl == schluessel::WINKELDARSTELLUNG) {
            neu.Winkeldarstellung = wert;
        } else if (schl == schluessel::KALENDERDARSTELLUNG) {
            neu.Kalenderdarstellung = wert;
        } else if (schl == schluessel::MONDPHASENDARSTELLUNG) {
            neu.Mondphasendarstellung = wert;
        } else if (schl == schluessel::ORTSAUSWAHL) {
            std::int16_t nummer = 0;
            ok = Ganzzahlfeld(wert, g, nummer);
            // A number outside the ten places cannot be selected; place 1 stays.
            if (ok && nummer >= 1 && nummer <= 10) neu.Ortsnummer = nummer;
        } else {
            bool gefunden = false;
            for (int i = 1; i <= 10 && !gefunden; ++i) {
                if (schl == std::string(schluessel::ORT) + std::to_string(i) + "=") {
                    gefunden = true;
                    ok = Ort_zerlegen(wert, neu.Ortsliste[static_cast<std::size_t>(i - 1)], zonenanzahl, g);
                }
            }
            for (int j = 1; j <= 9 && !gefunden; ++j) {
                if (schl == std::string(schluessel::ZEITPUNKT) + std::to_string(j) + "=") {
                    gefunden = true;
                    ok = Zeitpunkt_zerlegen(wert, neu.Zeitpunkte[static_cast<std::size_t>(j - 1)]);
                }
            }
        }
        if (!ok) {
            meldungen.zeigen(TITEL, FEHLERHAFT);
            return false;
        }
    }
    p.gelesen = true;
    d = std::move(neu);
    return true;
}

bool Zeitpunkte_lesen(const std::filesystem::path& ordner, int k, Zeitpunktdaten& zp) {
    const auto zeilen = Zeilen_lesen(ordner / EINSTELLUNGSDATEI);
    if (!zeilen) return false;
    const std::string gesucht = std::string(schluessel::ZEITPUNKT) + std::to_string(k) + "=";
    std::string schl, wert;
    for (const std::string& zeile : *zeilen) {
        teilen(zeile, schl, wert);
        if (schl == gesucht) return Zeitpunkt_zerlegen(wert, zp);
    }
    return false;
}

} // namespace kel
