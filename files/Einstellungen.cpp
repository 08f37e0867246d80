/*
 * Reads and writes the settings file Kelvara.ini as key=value lines. Einstellungen_lesen parses
 * every line into a copy of the current settings and swaps it in only when no line fails, so a
 * fault leaves the caller's values whole; Zeitpunkte_lesen rereads one stored instant alone.
 * Einstellungen_schreiben builds the lines in a fixed order, passes texts through einpassen so
 * that ";" cannot split a name field, and can first keep a rejected file under another ending. All
 * message texts go through Uebersetzt, so they appear in the interface language.
 */
#include "files/Einstellungen.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>

#include "text/Namen.h"
#include "text/Namenszeichen.h"
#include "text/Zahltext.h"
#include "files/Felder.h"
#include "files/Textdatei.h"
#include "text/Uebersetzung.h"
#include "text/Windows1252.h"
#include "files/Zeitzonendatei.h"

namespace kel {

namespace {

// Keys of Kelvara.ini, "=" included; places and stored instants are numbered
// ("Ort1=" ... "Ort10=", "Zeitpunkt1=" ... "Zeitpunkt9=").
namespace schluessel {
inline constexpr const char* POSITION_LINKS = "Position links=";
inline constexpr const char* POSITION_OBEN = "Position oben=";
inline constexpr const char* VORDERGRUND = "immer im Vordergrund=";
inline constexpr const char* WINKELDARSTELLUNG = "Winkeldarstellung=";
inline constexpr const char* KALENDERDARSTELLUNG = "Kalenderdarstellung=";
inline constexpr const char* MONDPHASENDARSTELLUNG = "Mondphasendarstellung=";
inline constexpr const char* ORTSAUSWAHL = "Ortsauswahl=";
inline constexpr const char* ORT = "Ort";             // + number + "="
inline constexpr const char* ZEITPUNKT = "Zeitpunkt"; // + number + "="
// The ephemeris chosen, after the 26 lines and only when it differs from
// the default: "genau" or "Reihen"; Delta T in seconds or empty for the
// model; refraction "ja" or "nein" ("Ephemeride=genau;;nein").
inline constexpr const char* EPHEMERIDE = "Ephemeride=";
} // namespace schluessel

std::string titel() { return Einsetzen(Uebersetzt("Dateien", "Fehler beim Lesen der Datei %1"), {EINSTELLUNGSDATEI}); }
std::string fehlt() {
    return Uebersetzt("Einstellungsdatei", "Die Datei fehlt. Das Programm startet mit seinen Standardwerten.");
}
std::string fehlerhaft() {
    return Uebersetzt("Einstellungsdatei",
                      "Die Datei ist inkompatibel oder fehlerhaft und konnte nicht vollständig gelesen werden. Das "
                      "Programm startet mit seinen Standardwerten. Wenn Sie die Inhalte dieser Datei erhalten wollen, "
                      "so editieren Sie diese Datei, bevor Sie einen Neustart des Programms durchführen. Kann der "
                      "Fehler nicht beseitigt werden, so löschen Sie diese Datei und starten danach das Programm mit "
                      "seinen Standardwerten.");
}
std::string ausserhalb_text() {
    return Uebersetzt("Einstellungsdatei",
                      "Die Koordinaten eines Ortes liegen außerhalb von -180 bis 180 Grad Länge oder -90 bis 90 Grad "
                      "Breite. Der Ort bleibt erhalten und kann im Ortsdialog berichtigt werden; bis dahin rechnet die "
                      "Uhr für ihn mit Länge 0 und Breite 0.");
}

// Key up to and including the first "=", value after it; no "=" gives an empty key.
void teilen(const std::string& zeile, std::string& schl, std::string& wert) {
    // The key keeps its "=", so it compares directly with the constants above, and "Ort1=" and
    // "Ort10=" stay distinct. A line without "=" gets an empty key, which matches no branch and is
    // skipped without rejecting the file.
    const auto p = zeile.find('=');
    if (p == std::string::npos) {
        schl.clear();
        wert = zeile;
    } else {
        schl = zeile.substr(0, p + 1);
        wert = zeile.substr(p + 1);
    }
}

// A position beyond the single's range becomes infinite (the window then
// ignores it) instead of an undefined conversion.
float als_single(double x) {
    // The comparison is made in double before the cast: for example 1e39 exceeds the float maximum
    // of about 3.4e38 and becomes +infinity.
    constexpr double groesste = static_cast<double>(std::numeric_limits<float>::max());
    if (x > groesste) return std::numeric_limits<float>::infinity();
    if (x < -groesste) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(x);
}

// A text made fit for one field of a line (see Einstellungen_schreiben):
// what a name may not hold is replaced, ";" only where `semikolon` says the
// field is a name, where ";" would split it.
std::string einpassen(std::string_view text, bool semikolon, bool& geaendert) {
    std::string s;
    s.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = UTF8_Laenge(text, i);
        // A zero length marks a byte that starts no sequence; it becomes "?" and the loop moves on
        // by one byte, so it cannot stall.
        if (n == 0) {
            s += '?';
            geaendert = true;
            ++i;
            continue;
        }
        const std::string_view zeichen = text.substr(i, n);
        const char32_t c = UTF8_lesen(text, i).zeichen;
        i += n;
        switch (Namenszeichen_von(c)) {
        case Namenszeichen::zulaessig:
            s += zeichen;
            break;
        case Namenszeichen::Trenner:
            // In a name field ";" would split the line, so a separator becomes ","; elsewhere it
            // is written as ";" and does not count as a change.
            s += semikolon ? ',' : ';';
            geaendert = geaendert || semikolon;
            break;
        case Namenszeichen::Steuerzeichen:
            // A control character becomes a blank, which keeps the value on its own line of the
            // file.
            s += ' ';
            geaendert = true;
            break;
        case Namenszeichen::fremd:
            s += '?';
            geaendert = true;
            break;
        }
    }
    return s;
}

std::string Ortszeile(const Ortsdaten& o, const Gebietsschema& g, bool& geaendert) {
    bool egal = false;
    std::int16_t zone = 0;
    // The zone is written as given only when it parses as an integer, otherwise as "1"; its
    // changes go into egal and never reach the name notice.
    const std::string zonentext = Ganzzahlfeld(o.Zone, g, zone) ? einpassen(o.Zone, true, egal) : "1";
    return einpassen(o.Name, true, geaendert) + ";" + Zahltext(Gebietszahl_Wert(o.Laenge, g)) + ";" +
           Zahltext(Gebietszahl_Wert(o.Breite, g)) + ";" + zonentext;
}

// The fields are JD, name and kind, in the order Zeitpunkt_zerlegen reads them back; only the
// name's changes reach geaendert.
std::string Zeitpunktzeile(const Zeitpunktdaten& zp, bool& geaendert) {
    // The kind is one byte of the code page, a code-0 byte included.
    return Zahltext(zp.JD) + ";" + einpassen(zp.Name, true, geaendert) + ";" +
           Windows1252_nach_UTF8(std::string(1, static_cast<char>(zp.Kalender)));
}

// Three fields in the order Ephemeridenzeile_lesen takes them; with no Delta T set, the middle
// field stays empty.
std::string Ephemeridenzeile(const Ephemeridenwahl& w) {
    return std::string(w.genau ? "genau" : "Reihen") + ";" + (w.deltat ? Zahltext(*w.deltat) : "") + ";" +
           (w.refraktion ? ansicht::JA : ansicht::NEIN);
}

// This never rejects the file: any kind other than "genau" means series, and any refraction value
// other than JA means none.
void Ephemeridenzeile_lesen(std::string wert, Ephemeridenwahl& w) {
    const std::string art = Feld(wert);
    const std::string deltat = Feld(wert);
    const std::string refraktion = Feld(wert);
    w.genau = art == "genau";
    w.deltat.reset();
    // Delta T lies within a day of any instant the clock holds.
    // Only a number as Zahltext writes it (a blank for the sign of a
    // positive one); a word is no Delta T of 0.
    const std::size_t anfang = deltat.find_first_not_of(' ');
    double s = 0;
    if (anfang != std::string::npos) {
        const char* ende = deltat.data() + deltat.size();
        // from_chars must consume the whole rest of the field: "12.5" is taken, while "12.5s" or
        // "abc" leaves Delta T unset; 90000 is dropped too, since it exceeds 86400.
        const auto [p, fehler] = std::from_chars(deltat.data() + anfang, ende, s, std::chars_format::general);
        if (fehler == std::errc() && p == ende && std::isfinite(s) && std::fabs(s) <= 86400) w.deltat = s;
    }
    w.refraktion = refraktion == ansicht::JA;
}

} // namespace

std::string Schreibfehler_Titel() {
    return Einsetzen(Uebersetzt("Dateien", "Fehler beim Schreiben der Datei %1"), {EINSTELLUNGSDATEI});
}

std::string Schreibfehler_Text(const Speicherergebnis& e) {
    return Einsetzen(Uebersetzt("Einstellungsdatei", "Die Einstellungen wurden nicht gespeichert (%1). Eine bisherige "
                                                     "Datei ist unverändert geblieben."),
                     {e.grund});
}

std::string Namenhinweis_Titel() { return Einsetzen(Uebersetzt("Einstellungsdatei", "Hinweis zur Datei %1"), {EINSTELLUNGSDATEI}); }

std::string Namenhinweis_Text() {
    return Uebersetzt("Einstellungsdatei",
                      "Die Einstellungen wurden gespeichert. Ein Name enthielt Zeichen, die die Datei nicht aufnehmen "
                      "kann; sie wurden in der Datei ersetzt: \";\" durch \",\", Zeilenumbrüche und Steuerzeichen "
                      "durch Leerzeichen, andere Zeichen durch \"?\".");
}

// When the rejected file cannot be kept, nothing is written and only grund is set; otherwise ok
// and grund come from Zeilen_schreiben. name_geaendert records that a place or stored-instant name
// had to be altered.
Speicherergebnis Einstellungen_schreiben(const std::filesystem::path& ordner, const Einstellungsdaten& d,
                                         const Gebietsschema& g, bool fehlerhaft_sichern) {
    Speicherergebnis e;
    const std::filesystem::path datei = ordner / EINSTELLUNGSDATEI;

    if (fehlerhaft_sichern) {
        // Only a file can be kept; a folder in its place fails the save below.
        std::error_code fehler;
        if (std::filesystem::is_regular_file(datei, fehler)) {
            std::ifstream ein(datei, std::ios::binary);
            const std::string alt{std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
            std::filesystem::path kopie = datei;
            kopie += FEHLERHAFT_ENDUNG;
            std::string grund;
            // A failed read or a failed copy returns before the new lines are written; the "%2"
            // form carries the reason Datei_ersetzen gave.
            if (!ein || ein.bad() || !Datei_ersetzen(kopie, alt, &grund)) {
                e.grund = Einsetzen(grund.empty() ? Uebersetzt("Einstellungsdatei",
                                                               "die abgelehnte Datei konnte nicht als %1 aufbewahrt werden")
                                                  : Uebersetzt("Einstellungsdatei",
                                                               "die abgelehnte Datei konnte nicht als %1 aufbewahrt werden: %2"),
                                    {kopie.filename().string(), grund});
                return e;
            }
            e.fehlerhaft_gesichert = true;
        }
    }

    bool egal = false;
    std::vector<std::string> zeilen;
    zeilen.reserve(26);
    // Positions are written only when set, so a file read without them is written back without
    // them.
    if (d.position.links) zeilen.push_back(schluessel::POSITION_LINKS + Zahltext(*d.position.links));
    if (d.position.oben) zeilen.push_back(schluessel::POSITION_OBEN + Zahltext(*d.position.oben));
    // These values are free text: semikolon is false, so ";" stays, and their changes go into egal
    // rather than into the name notice.
    zeilen.push_back(schluessel::VORDERGRUND + einpassen(d.Vordergrund, false, egal));
    zeilen.push_back(schluessel::WINKELDARSTELLUNG + einpassen(d.Winkeldarstellung, false, egal));
    zeilen.push_back(schluessel::KALENDERDARSTELLUNG + einpassen(d.Kalenderdarstellung, false, egal));
    zeilen.push_back(schluessel::MONDPHASENDARSTELLUNG + einpassen(d.Mondphasendarstellung, false, egal));
    zeilen.push_back(schluessel::ORTSAUSWAHL + std::to_string(d.Ortsnummer));
    // Places and instants are numbered from 1 in list order; the reader accepts Ort1= to Ort10=
    // and Zeitpunkt1= to Zeitpunkt9=.
    for (std::size_t i = 0; i < d.Ortsliste.size(); ++i)
        zeilen.push_back(schluessel::ORT + std::to_string(i + 1) + "=" + Ortszeile(d.Ortsliste[i], g, e.name_geaendert));
    for (std::size_t j = 0; j < d.Zeitpunkte.size(); ++j)
        zeilen.push_back(schluessel::ZEITPUNKT + std::to_string(j + 1) + "=" +
                         Zeitpunktzeile(d.Zeitpunkte[j], e.name_geaendert));
    // Compared with a default-constructed Ephemeridenwahl, so the default choice writes no line
    // and a later read keeps the default.
    if (d.Ephemeridenauswahl != Ephemeridenwahl{})
        zeilen.push_back(schluessel::EPHEMERIDE + Ephemeridenzeile(d.Ephemeridenauswahl));

    e.ok = Zeilen_schreiben(datei, zeilen, &e.grund);
    return e;
}

bool Zeitpunkt_zerlegen(std::string& zeile, Zeitpunktdaten& zp) {
    // Fields are taken off the front of zeile in order. When the kind turns out empty, false is
    // returned after JD and name have already been written into zp.
    zp.JD = JD_begrenzen(Zahlwert(Feld(zeile)));
    zp.Name = Feld(zeile);
    const std::string art = Feld(zeile);
    if (art.empty()) return false;
    // The code page's code of the first character (a UTF-8 sequence in memory).
    std::size_t laenge = 1;
    while (laenge < art.size() && (static_cast<unsigned char>(art[laenge]) & 0xC0) == 0x80) ++laenge;
    const std::string code = UTF8_nach_Windows1252(art.substr(0, laenge));
    // When the conversion gives nothing, the kind is stored as "?".
    zp.Kalender = static_cast<unsigned char>(code.empty() ? '?' : code[0]);
    return true;
}

bool Einstellungen_lesen(const std::filesystem::path& ordner, Einstellungsdaten& d, std::size_t zonenanzahl,
                         const Gebietsschema& g, Meldungen& meldungen) {
    const auto zeilen = Zeilen_lesen(ordner / EINSTELLUNGSDATEI);
    // A missing or unreadable file shows the "missing" message and leaves d untouched.
    if (!zeilen) {
        meldungen.zeigen(titel(), fehlt());
        return false;
    }

    // Everything goes into a copy first: a fault anywhere leaves the defaults whole.
    Einstellungsdaten neu = d;
    Fensterposition& p = neu.position;
    // The position is reset so that only the file's lines set it; a file without them leaves both
    // unset.
    p = Fensterposition{};
    std::string schl, wert;
    // Places whose coordinates lie outside the globe, with their lines.
    std::string ausserhalb;
    // Line numbers count from 1, since they appear in the out-of-range message.
    for (std::size_t zeilennummer = 1; zeilennummer <= zeilen->size(); ++zeilennummer) {
        const std::string& zeile = (*zeilen)[zeilennummer - 1];
        teilen(zeile, schl, wert);
        bool ok = true;
        if (schl == schluessel::POSITION_LINKS) {
            p.links = als_single(Zahlwert(wert));
        } else if (schl == schluessel::POSITION_OBEN) {
            p.oben = als_single(Zahlwert(wert));
        } else if (schl == schluessel::VORDERGRUND) {
            neu.Vordergrund = wert;
        } else if (schl == schluessel::WINKELDARSTELLUNG) {
            neu.Winkeldarstellung = wert;
        } else if (schl == schluessel::KALENDERDARSTELLUNG) {
            neu.Kalenderdarstellung = wert;
        } else if (schl == schluessel::MONDPHASENDARSTELLUNG) {
            neu.Mondphasendarstellung = wert;
        } else if (schl == schluessel::EPHEMERIDE) {
            Ephemeridenzeile_lesen(wert, neu.Ephemeridenauswahl);
        } else if (schl == schluessel::ORTSAUSWAHL) {
            std::int16_t nummer = 0;
            // Only a value Ganzzahlfeld rejects fails the file; a number outside 1 to 10 is
            // accepted but ignored.
            ok = Ganzzahlfeld(wert, g, nummer);
            // A number outside the ten places cannot be selected; place 1 stays.
            if (ok && nummer >= 1 && nummer <= 10) neu.Ortsnummer = nummer;
        } else {
            bool gefunden = false;
            for (int i = 1; i <= 10 && !gefunden; ++i) {
                if (schl == std::string(schluessel::ORT) + std::to_string(i) + "=") {
                    gefunden = true;
                    // ort refers into the copy, so after Ort_zerlegen it holds the freshly parsed
                    // place; a place without a name is not checked for its coordinates.
                    const Ortsdaten& ort = neu.Ortsliste[static_cast<std::size_t>(i - 1)];
                    ok = Ort_zerlegen(wert, neu.Ortsliste[static_cast<std::size_t>(i - 1)], zonenanzahl, g);
                    if (ok && !ort.Name.empty() && !Koordinaten_nutzbar(ort, g))
                        ausserhalb += Einsetzen(Uebersetzt("Einstellungsdatei", "Zeile %1: %2"), {std::to_string(zeilennummer), zeile}) + "\n";
                }
            }
            // This runs only when no place key matched; any other unknown key leaves ok true and
            // the line is skipped.
            for (int j = 1; j <= 9 && !gefunden; ++j) {
                if (schl == std::string(schluessel::ZEITPUNKT) + std::to_string(j) + "=") {
                    gefunden = true;
                    ok = Zeitpunkt_zerlegen(wert, neu.Zeitpunkte[static_cast<std::size_t>(j - 1)]);
                }
            }
        }
        // The first bad line ends reading with the "faulty" message; neu is dropped and d keeps
        // the values it came with.
        if (!ok) {
            meldungen.zeigen(titel(), fehlerhaft());
            return false;
        }
    }
    // Only a fully read file marks the position as read and replaces d.
    p.gelesen = true;
    d = std::move(neu);
    // The place stays, for the user to correct in the places dialog; the
    // clock does not compute with its coordinates meanwhile.
    if (!ausserhalb.empty())
        meldungen.zeigen(titel(), ausserhalb_text() + "\n\n" + ausserhalb.substr(0, ausserhalb.size() - 1));
    return true;
}

// Takes the first line with the key Zeitpunkt plus k; a missing file or an unmatched k gives
// false, and no message is shown.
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
