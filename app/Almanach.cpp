/*
 * Implements the command-line almanac: it checks the arguments, then prints the clock's values for
 * one instant or the events of a range of local days. Almanach hands the arguments to lesen, which
 * fills Optionen, checks each value's range and the allowed combinations, and reads the --datum
 * and --ereignisse dates only after the loop, once the calendar is known. ausfuehren then starts
 * the application state from the program folder and lets the options override place, zone,
 * calendar and view. It then either passes to ereignisse_ausgeben, or sets the clock, runs the
 * tick and prints its fields as lines, as a JSON object of texts, or through zahlen_ausgeben as
 * numbers. Argument errors end with status 2 and a Rechenfehler with 3, and error messages quote
 * arguments through lesbar.
 */
#include "app/Almanach.h"

#include <algorithm>

#include <charconv>
#include <cmath>
#include <memory>
#include <optional>
#include <ostream>

#include "app/Befehlszeile.h"
#include "app/Ereignisausgabe.h"
#include "app/Ereignisse.h"
#include "app/Genauigkeit.h"
#include "app/Start.h"
#include "app/Takt.h"
#include "text/Namen.h"
#include "app/Zustand.h"
#include "astro/Rechenfehler.h"
#include "calendar/Kalender.h"
#include "calendar/Ostern.h"
#include "files/Beschriftungen.h"
#include "files/Einstellungen.h"
#include "files/Meldungen.h"
#include "text/Windows1252.h"
#include "files/Zeitzonendatei.h"
#include "places/Ortszeilen.h"
#include "places/Zonenwahl.h"
#include "text/Ganzzahl.h"
#include "text/Uebersetzung.h"
#include "pictures/Sonnenbild.h"

namespace kel {

namespace {


// The text ends with the folder's label and no line break: Almanach appends the folder and the
// newline after it.
std::string hilfe() {
    return Uebersetzt("Almanach",
    "Aufruf: kelvara-almanach [Optionen]\n"
    "Zeigt die Werte der Uhr für einen Zeitpunkt, je Zeile als \"Name: Text\".\n"
    "Liest Kelvara.dat und Kelvara.ini aus dem Programmordner der Uhr: dem aktuellen Ordner,\n"
    "wenn er Kelvara.dat enthält; bei installiertem Programm sonst ~/.config/kelvara\n"
    "($XDG_CONFIG_HOME/kelvara), wenn dort Kelvara.dat liegt, sonst den installierten Daten.\n"
    "Zahlen der Optionen immer mit \".\".\n"
    "\n"
    "  --jd JD                 Julianisches Datum in UT (Vorgabe: jetzt)\n"
    "  --datum ZEIT            Zeitpunkt nach ISO 8601 statt --jd (mit --kalender J julianisch):\n"
    "                          2026-06-21T12:00:00Z, 2026-06-21T14:00+02:00, 20260621T120000Z;\n"
    "                          ohne Abstand Ortszeit (2026-06-21T14:00), ein Datum allein 0 Uhr\n"
    "  --laenge GRAD           geographische Länge, westlich positiv (-180 bis 180)\n"
    "  --breite GRAD           geographische Breite, nördlich positiv (-90 bis 90)\n"
    "  --ortsname TEXT         Name des Ortes\n"
    "  --zone N|NAME           Zeitzone Nummer N aus Kelvara.dat oder ihr Name (Europe/Berlin);\n"
    "                          ohne: die des Ortes aus Kelvara.ini, sonst die des Systems\n"
    "  --format json           die Werte als Zahlen unter festen Schlüsseln (siehe man)\n"
    "  --zone-line \"...\"       eine Zeitzone im Format von Kelvara.dat (15 Felder)\n"
    "  --kalender G|J|A        gregorianisch, julianisch oder automatisch\n"
    "  --winkel dezimal|sexagesimal\n"
    "  --phase Winkel|Fläche\n"
    "  --json                  ein JSON-Objekt statt Zeilen\n"
    "  --ereignisse VON BIS    statt der Werte eines Zeitpunkts die Ereignisse der Ortstage\n"
    "                          VON bis BIS (einschließlich), Kalenderdaten nach ISO 8601 wie\n"
    "                          2027-01-01, vor Jahr 1 und nach 9999 mit Vorzeichen: -000584-03-01;\n"
    "                          bei --kalender J julianische Daten\n"
    "  --arten LISTE           Ereignisarten, mit Kommas: phasen, jahreszeiten, finsternisse,\n"
    "                          sonne, mond, ostern (Vorgabe: alle)\n"
    "  --format json|csv|ics   Ausgabe der Ereignisse (Vorgabe: json); ics für Kalenderprogramme\n"
    "  --genau                 Werte und Ereignisse aus der genauen Ephemeride (Swiss Ephemeris,\n"
    "                          Dateien aus $SE_EPHE_PATH oder /usr/share/libswe/ephe); dazu die\n"
    "                          Schlüssel Quelle und DeltaT (Sekunden)\n"
    "  --verbose               nennt auf stderr den gelesenen Programmordner\n"
    "  --help                  diese Hilfe\n"
    "  --version               Version und Lizenz\n"
    "\n"
    "Beispiele:\n"
    "  kelvara-almanach --ereignisse 2027-01-01 2027-12-31 --arten phasen --format ics > mondphasen.ics\n"
    "  kelvara-almanach --ereignisse 2027-03-01 2027-03-31 --arten sonne --format csv --laenge -13.4 --breite 52.5 --zone 209\n"
    "\n"
    "Status: 0 gut, 2 bei einem falschen Argument (auch einer Zahl wie nan oder inf und\n"
    "einem Namen, der kein UTF-8 ist), 3 wenn sich die Werte nicht berechnen lassen.\n"
    "\n"
    "Programmordner: ");
}

// Sends the messages raised during start-up to the error stream, one "title: text" line each.
class Fehlerausgabe : public Meldungen {
public:
    explicit Fehlerausgabe(std::ostream& o) : o_(o) {}
    void zeigen(const std::string& titel, const std::string& text) override { o_ << titel << ": " << text << "\n"; }

private:
    std::ostream& o_;
};

// 0:00 UT of 1 January -32767 (proleptic Gregorian), as a date names it.
constexpr double ERSTER_AUGENBLICK = -10246840.5;

// Reads an option's number with "." whatever the locale, since from_chars ignores the locale; the
// whole string must be one finite number. "+12.5" gives 12.5, while "12,5", "12x", "" and "1e999"
// (out of range) give nothing.
std::optional<double> zahl(const std::string& s) {
    double w = 0;
    const char* a = s.data();
    const char* e = s.data() + s.size();
    // from_chars accepts no leading plus, so one is skipped here; a lone "+" leaves an empty
    // range, which the check below rejects through a == e.
    if (a != e && *a == '+') ++a;
    const auto [p, ec] = std::from_chars(a, e, w, std::chars_format::general);
    // from_chars also takes "nan" and "inf", which no range check below would catch.
    if (ec != std::errc() || p != e || a == e || !std::isfinite(w)) return std::nullopt;
    return w;
}

// True when the whole string splits into sequences that UTF8_Laenge accepts; a return of 0 ends
// the check at once. An empty string passes.
bool gueltiges_UTF8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = UTF8_Laenge(s, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

// An argument as an error message may quote it: bytes that are no UTF-8
// become U+FFFD and control characters "?", so the message stays one
// readable line, and a long one is cut after 64 characters with its size.
std::string lesbar(std::string_view s) {
    constexpr std::size_t HOECHSTENS = 64;
    std::string o;
    std::size_t zeichen = 0;
    // zeichen counts characters, not bytes, and a bad byte counts as one. The cut happens only
    // while bytes remain at the 65th character: 64 characters print whole, while 70 ASCII ones
    // print 64 followed by the ellipsis and "(70 Bytes)".
    for (std::size_t i = 0; i < s.size(); ++zeichen) {
        if (zeichen == HOECHSTENS) {
            o += "\u2026 (" + std::to_string(s.size()) + " Bytes)";
            break;
        }
        const std::size_t n = UTF8_Laenge(s, i);
        const auto u = static_cast<unsigned char>(s[i]);
        if (n == 0) o += "\xEF\xBF\xBD";
        else if (u < 0x20 || u == 0x7F) o += '?';
        else o += s.substr(i, n);
        // A bad byte moves on by one, so the loop advances even where UTF8_Laenge returns 0.
        i += n == 0 ? 1 : n;
    }
    return o;
}

// Each optional stays empty until its option is met, and a repeated option keeps its last value.
// datum marks that --datum was given; zeit is filled from datumstext only after all arguments are
// read.
struct Optionen {
    std::optional<double> jd, laenge, breite;
    std::optional<std::string> ortsname, zone_zeile, winkel, phase;
    std::optional<long> zone;
    std::optional<std::string> zonenname, datumstext; // --zone as an identifier; --datum as given
    std::optional<char> kalender;
    bool json = false, hilfe = false, version = false, ausfuehrlich = false, datum = false, genau = false;
    std::optional<Isozeit> zeit;                                   // --datum read
    std::optional<std::pair<std::string, std::string>> ereignisse; // VON, BIS as given
    std::optional<unsigned> arten;
    std::optional<Ereignisformat> format;
};

// Returns an error text, or empty when all arguments are good.
std::string lesen(const std::vector<std::string>& a, Optionen& o) {
    // Options without a value only set a flag. Each option that takes a value consumes the next
    // argument, so a value that looks like an option is still taken as the value.
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::string& name = a[i];
        if (name == "--json") { o.json = true; continue; }
        if (name == "--help" || name == "-h") { o.hilfe = true; continue; }
        if (name == "--version") { o.version = true; continue; }
        if (name == "--verbose") { o.ausfuehrlich = true; continue; }
        if (name == "--genau") { o.genau = true; continue; }
        if (name == "--ereignisse") {
            // Both dates must follow: with {"--ereignisse", "2027-01-01"}, i is 0 and i + 2 equals
            // the size 2, so the message is returned.
            if (i + 2 >= a.size()) return Uebersetzt("Almanach", "Option --ereignisse braucht zwei Daten: VON BIS");
            o.ereignisse = {a[i + 1], a[i + 2]};
            i += 2;
            continue;
        }
        const bool mit_wert = name == "--jd" || name == "--datum" || name == "--laenge" || name == "--breite" || name == "--ortsname" ||
                              name == "--zone" || name == "--zone-line" || name == "--kalender" ||
                              name == "--winkel" || name == "--phase" || name == "--arten" || name == "--format";
        // Anything not in the list is refused as unknown, including a bare argument or a single
        // "-".
        if (!mit_wert) return Einsetzen(Uebersetzt("Almanach", "unbekannte Option: %1"), {lesbar(name)});
        if (i + 1 >= a.size()) return Einsetzen(Uebersetzt("Almanach", "Option %1 braucht einen Wert"), {name});
        const std::string& w = a[++i];
        if (name == "--datum") {
            // Read once the calendar is known (--kalender may follow).
            if (o.jd && !o.datum) return Uebersetzt("Almanach", "--jd und --datum schließen einander aus");
            o.datumstext = w;
            o.datum = true;
        } else if (name == "--jd" || name == "--laenge" || name == "--breite") {
            const auto z = zahl(w);
            if (!z) return Einsetzen(Uebersetzt("Almanach", "%1: keine Zahl: %2"), {name, lesbar(w)});
            if (name == "--jd") {
                if (o.datum) return Uebersetzt("Almanach", "--jd und --datum schließen einander aus");
                // The bounds are inclusive: a JD equal to either limit is accepted.
                if (*z < JD_KLEINSTER || *z > JD_GROESSTER) return Einsetzen(Uebersetzt("Almanach", "--jd: außerhalb von -10246840.4999999 bis 13688960.4999885: %1"), {lesbar(w)});
                o.jd = z;
            } else if (name == "--laenge") {
                if (*z < -180 || *z > 180) return Einsetzen(Uebersetzt("Almanach", "--laenge: außerhalb von -180 bis 180: %1"), {lesbar(w)});
                o.laenge = z;
            } else {
                if (*z < -90 || *z > 90) return Einsetzen(Uebersetzt("Almanach", "--breite: außerhalb von -90 bis 90: %1"), {lesbar(w)});
                o.breite = z;
            }
        } else if (name == "--zone") {
            long n = 0;
            // A string that is wholly a whole number, a negative one included, is taken as a line
            // number and is checked against the table only in ausfuehren. Any other non-empty
            // UTF-8 text is kept as a zone name and looked up there. "209" is a number, "12a" a
            // name, "" an error.
            const auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), n);
            if (ec == std::errc() && p == w.data() + w.size() && !w.empty()) o.zone = n;
            else if (!w.empty() && gueltiges_UTF8(w)) o.zonenname = w;
            else return Einsetzen(Uebersetzt("Almanach", "--zone: keine Zeilennummer und kein Zonenname wie Europe/Berlin: %1"), {lesbar(w)});
        } else if (name == "--kalender") {
            if (w != "G" && w != "J" && w != "A") return Einsetzen(Uebersetzt("Almanach", "--kalender: erwartet G, J oder A: %1"), {lesbar(w)});
            // Only the letter is kept: 'J' makes the dates read after the loop julian, and
            // ausfuehren maps G, J and A onto the state.
            o.kalender = w[0];
        } else if (name == "--arten") {
            o.arten = Ereignisarten_lesen(w);
            if (!o.arten) return Einsetzen(Uebersetzt("Almanach", "--arten: erwartet eine Liste aus phasen, jahreszeiten, finsternisse, sonne, mond, ostern: %1"), {lesbar(w)});
        } else if (name == "--format") {
            o.format = Ereignisformat_lesen(w);
            if (!o.format) return Einsetzen(Uebersetzt("Almanach", "--format: erwartet json, csv oder ics: %1"), {lesbar(w)});
        } else if (name == "--winkel") {
            if (w != ansicht::DEZIMAL && w != ansicht::SEXAGESIMAL) return Einsetzen(Uebersetzt("Almanach", "--winkel: erwartet dezimal oder sexagesimal: %1"), {lesbar(w)});
            o.winkel = w;
        } else if (name == "--phase") {
            if (w != ansicht::WINKEL && w != ansicht::FLAECHE) return Einsetzen(Uebersetzt("Almanach", "--phase: erwartet Winkel oder Fläche: %1"), {lesbar(w)});
            o.phase = w;
        } else if (!gueltiges_UTF8(w)) {
            // The name reaches every output, the JSON included, which must stay valid.
            return Einsetzen(Uebersetzt("Almanach", "%1: kein gültiger UTF-8-Text"), {name});
        } else if (name == "--ortsname") {
            o.ortsname = w;
        } else {
            // Only --zone-line reaches this branch, because every other option with a value is
            // handled above.
            o.zone_zeile = w;
        }
    }
    // The combinations are checked after the loop, so they hold whatever the order of the options.
    if ((o.zone || o.zonenname) && o.zone_zeile) return Uebersetzt("Almanach", "--zone und --zone-line schließen einander aus");
    if (o.arten && !o.ereignisse) return Uebersetzt("Almanach", "--arten gehört zu --ereignisse");
    // --format json is allowed without --ereignisse: it then selects the numeric output of one
    // instant.
    if (o.format && *o.format != Ereignisformat::JSON && !o.ereignisse)
        return Uebersetzt("Almanach", "--format csv und ics gehören zu --ereignisse");
    if (o.format && o.json) return Uebersetzt("Almanach", "--json und --format schließen einander aus");
    if (o.ereignisse && (o.datum || o.jd || o.json)) return Uebersetzt("Almanach", "--ereignisse schließt --jd, --datum und --json aus");
    if (o.datumstext) {
        const std::string& w = *o.datumstext;
        // Any calendar but 'J' reads the text as gregorian, including no --kalender at all and
        // 'A'.
        o.zeit = ISO_Zeitpunkt_lesen(w, o.kalender != 'J');
        if (!o.zeit) return Einsetzen(Uebersetzt("Almanach", "--datum: kein Zeitpunkt wie 2026-06-21T12:00:00Z, 2026-06-21T14:00+02:00, 2026-06-21 oder 20260621T120000Z: %1"), {lesbar(w)});
        // The clock's first instant, 0:00 of 1 January -32767, is held 8.64 ms
        // later (JD_KLEINSTER): the date as written is in range. A local time
        // may lie up to a day from UT.
        const double rand = o.zeit->lokal ? 1 : 0;
        if (o.zeit->jd < ERSTER_AUGENBLICK + rand || o.zeit->jd > JD_GROESSTER - rand)
            return Einsetzen(Uebersetzt("Almanach", "--datum: außerhalb der Zeitpunkte der Uhr: %1"), {lesbar(w)});
        // A UT time at exactly ERSTER_AUGENBLICK passed the check and is raised here to
        // JD_KLEINSTER; later instants are unchanged.
        o.zeit->jd = std::max(o.zeit->jd, JD_KLEINSTER);
    }
    if (o.ereignisse) {
        const bool gregorianisch = o.kalender != 'J';
        const auto von = ISO_Tag_lesen(o.ereignisse->first, gregorianisch);
        const auto bis = ISO_Tag_lesen(o.ereignisse->second, gregorianisch);
        if (!von) return Einsetzen(Uebersetzt("Almanach", "--ereignisse: kein Datum wie 2027-01-01: %1"), {lesbar(o.ereignisse->first)});
        if (!bis) return Einsetzen(Uebersetzt("Almanach", "--ereignisse: kein Datum wie 2027-01-01: %1"), {lesbar(o.ereignisse->second)});
        // Each end must stay at least a day inside the clock's limits.
        if (*von < JD_KLEINSTER + 1 || *bis > JD_GROESSTER - 1)
            return Uebersetzt("Almanach", "--ereignisse: außerhalb der Jahre der Uhr (-32767 bis 32766)");
        if (*bis < *von) return Uebersetzt("Almanach", "--ereignisse: BIS liegt vor VON");
        // The check uses the format the events will be written in, which is JSON when none is
        // given.
        if (!Ereignisformat_traegt(o.format.value_or(Ereignisformat::JSON), *von, *bis))
            return Uebersetzt("Almanach", "--format ics: iCalendar kennt nur die Jahre 0 bis 9999");
    }
    return {};
}

} // namespace

Gebietsschema Gebiet_aus_Umgebung(const char* lc_all, const char* lc_messages, const char* lang) {
    const char* name = nullptr;
    // The first variable that is set and non-empty decides, even if a later one names another
    // language: LC_ALL="C" with LANG="de_DE.UTF-8" gives English.
    for (const char* v : {lc_all, lc_messages, lang})
        if (v && *v) { name = v; break; }
    const std::string s = name ? name : "";
    // Only a leading "de" counts: "de_AT" is German, while nothing set, "C" or "en_US" is English.
    return s.rfind("de", 0) == 0 ? Gebietsschema::deutsch() : Gebietsschema::englisch();
}

namespace {

// The source at an instant in words, and the warning it calls for.
struct Ephemerideneinordnung {
    Ephemeridenquelle::Art art;
    std::string text, warnung;
};
Ephemerideneinordnung einordnen(const Ephemeride& e, double jd) {
    // The source is queried once, and the kind, the text and the warning all come from that one
    // answer.
    const Ephemeridenquelle q = e.Quelle(jd);
    return {q.art, Quellentext(q), Quellenwarnung(q)};
}

// The events of the range, in the chosen format, as they are found.
int ereignisse_ausgeben(const Optionen& o, Anwendungszustand& z, double jetzt_jd, std::ostream& aus,
                        std::ostream& fehler) {
    const bool gregorianisch = o.kalender != 'J';
    Ereignisauftrag auftrag;
    // lesen already read both dates with the same calendar and returned an error if either failed,
    // so both hold a value here.
    auftrag.von = *ISO_Tag_lesen(o.ereignisse->first, gregorianisch);
    auftrag.bis = *ISO_Tag_lesen(o.ereignisse->second, gregorianisch);
    // Without --arten every kind of event is listed.
    auftrag.arten = o.arten.value_or(ereignisarten::ALLE);
    // Event names as the windows would show them, through the caption file.
    const auto zeilen = Beschriftungsdatei_lesen(z.Programmordner);
    // Each event name passes through the caption file, so a name that the file replaces appears
    // replaced in the output.
    const auto name = [&zeilen](const std::string& n) { return Beschriftung_ersetzen(zeilen, n); };
    const Ortsdaten& ort = z.Ort(z.Ortsnummer);
    Ereignisschreiber schreiber(aus, o.format.value_or(Ereignisformat::JSON), {ort.Name, Ortslaenge(z), Ortsbreite(z)},
                                jetzt_jd);
    // With --genau every event says where it came from; a source other than
    // the files is reported once, the first time it answers.
    std::optional<Ephemeridenquelle::Art> gemeldet;
    if (o.genau) {
        schreiber.herkunft_angeben([&](double jd) {
            const Ephemerideneinordnung q = einordnen(*z.ephemeride, jd);
            // A warning is printed when the source has one and its kind differs from the last kind
            // reported, so a range that stays on one source prints it once.
            if (!q.warnung.empty() && gemeldet != q.art) {
                fehler << "kelvara-almanach: " << q.warnung << "\n";
                gemeldet = q.art;
            }
            // Every event gets the source's text and the Delta T at its own instant.
            return Ereignisherkunft{q.text, z.ephemeride->DeltaT(jd)};
        });
    }
    // anfang is called before the listing and ende after it; the events are written in between as
    // Ereignisse_auflisten finds them.
    schreiber.anfang();
    Ereignisse_auflisten(z, auftrag, name, [&schreiber](const Ereignis& e) {
        schreiber.schreiben(e);
        return true;
    });
    schreiber.ende();
    return 0;
}

// The values of one instant as numbers under fixed ASCII keys, for scripts:
// degrees, hours, kilometres, astronomical units, metres per second, events
// as Julian days (UT) with their ISO 8601 time. The clock's own conventions
// hold: longitudes of places west positive, azimuths from the south over
// the west.
int zahlen_ausgeben(Anwendungszustand& z, const Ortszeilen& zeilen, double jd, std::ostream& aus) {
    const Ephemeride& e = *z.ephemeride;
    // Holds the pairs in the order they are made, each value already encoded for JSON (numbers as
    // digits, texts through JSON_Text); the keys are encoded only when printed.
    std::vector<std::pair<std::string, std::string>> w;
    const auto zahl = [&w](const std::string& k, double x) {
        char puffer[64];
        // to_chars without a format writes the shortest text that reads back to the same double,
        // with "." whatever the locale; 64 bytes hold any such text.
        const auto r = std::to_chars(puffer, puffer + sizeof puffer, x);
        w.emplace_back(k, std::string(puffer, r.ptr));
    };
    const auto text = [&w](const std::string& k, const std::string& x) { w.emplace_back(k, JSON_Text(x)); };
    // Each instant gives two keys: k_jd with the Julian day and k_utc with its ISO 8601 text in
    // UT.
    const auto zeitpunkt = [&](const std::string& k, double t) {
        zahl(k + "_jd", t);
        text(k + "_utc", ISO_Zeitpunkt(t, 0, true));
    };
    // The zone offset is a fraction of a day: an offset of 2/24 is printed as 2 under
    // zonenoffset_std.
    const double zone = z.Zonenoffset;
    zahl("jd", jd);
    text("utc", ISO_Zeitpunkt(jd, 0, true));
    text("ortszeit", ISO_Zeitpunkt(jd, zone, false));
    zahl("zonenoffset_std", zone * 24);
    text("zone", zeilen.zeile(z.Ortsnummer).zonenname);
    text("kalender", z.gregorianisch_gilt ? "gregorianisch" : "julianisch");
    text("ort_name", z.Ort(z.Ortsnummer).Name);
    const double l = Ortslaenge(z), b = Ortsbreite(z);
    zahl("ort_laenge_grad", l);
    zahl("ort_breite_grad", b);
    text("quelle", e.Quelle(jd).text);
    zahl("deltat_s", e.DeltaT(jd));
    // The factor 24 turns the day fraction into hours, and the 1440 below turns the equation of
    // time from days into minutes.
    zahl("sternzeit_lokal_std", e.Ortssternzeit(jd, l) * 24);
    for (const Koerper k : {Koerper::Sonne, Koerper::Mond}) {
        const std::string n = k == Koerper::Sonne ? "sonne_" : "mond_";
        const Himmelsort o = e.Ort(k, jd);
        const Horizontort h = e.Horizont(k, jd, o, l, b);
        zahl(n + "laenge_grad", o.laenge);
        zahl(n + "breite_grad", o.breite);
        zahl(n + "rektaszension_grad", o.rektaszension);
        zahl(n + "deklination_grad", o.deklination);
        // The distance keeps the unit Ort gives for each body, and the key names that unit:
        // astronomical units for the sun, kilometres for the moon.
        zahl(n + (k == Koerper::Sonne ? "abstand_ae" : "abstand_km"), o.abstand);
        zahl(n + "radialgeschwindigkeit_ms", e.Radialgeschwindigkeit(k, jd, o));
        zahl(n + "azimut_grad", h.azimut);
        zahl(n + "hoehe_grad", h.hoehe);
        if (k == Koerper::Sonne) zahl("zeitgleichung_min", e.Zeitgleichung(jd, o) * 1440);
    }
    // The same phase is given twice, once as an angle (true) and once as an area (false).
    zahl("mond_phase_winkel", e.Mondphase(jd, true));
    zahl("mond_phase_flaeche", e.Mondphase(jd, false));
    zeitpunkt("sonnenfinsternis", e.naechste_Sonnenfinsternis(jd));
    zeitpunkt("mondfinsternis", e.naechste_Mondfinsternis(jd));
    // The local day's rise, culmination and set, as the clock shows them.
    const double jd0 = std::floor(jd + 0.5 + zone) - 0.5;
    for (const Koerper k : {Koerper::Sonne, Koerper::Mond}) {
        const std::string n = k == Koerper::Sonne ? "sonnen" : "mond";
        const Tageslauf t = Tageslauf_von(z, k, jd0);
        const std::pair<const char*, const Tagesereignis*> teile[] = {
            {"aufgang", &t.auf}, {"kulmination", &t.kulmination}, {"untergang", &t.unter}};
        for (const auto& [name, ereignis] : teile) {
            // The event's second counts from local midnight, and subtracting the zone gives UT:
            // 21600 s with zone 2/24 gives jd0 + 0.25 − 0.0833, which is 4:00 UT.
            if (ereignis->sekunde) zeitpunkt(n + name, jd0 + static_cast<double>(*ereignis->sekunde) / 86400 - zone);
            else text(n + name + "_wort", ereignis->text);
        }
        // The culmination height appears only when Tageslauf_von supplies one.
        if (t.kulminationshoehe) zahl(n + "kulmination_hoehe_grad", *t.kulminationshoehe);
    }
    const auto jahreszeiten = Jahreszeiten_des_Jahres(z, jd);
    const char* const jahreszeitnamen[] = {"fruehlingsanfang", "sommeranfang", "herbstanfang", "winteranfang"};
    // Jahreszeiten_des_Jahres and Phasen_der_Lunation each give four instants, in the order of
    // these key arrays.
    for (std::size_t i = 0; i < 4; ++i) zeitpunkt(jahreszeitnamen[i], jahreszeiten[i]);
    const auto phasen = Phasen_der_Lunation(e, jd);
    const char* const phasennamen[] = {"erstes_viertel", "vollmond", "letztes_viertel", "neumond"};
    for (std::size_t i = 0; i < 4; ++i) zeitpunkt(phasennamen[i], phasen[i]);
    // Easter Sunday of the year in the calendar in force, as an ISO date.
    const Datum d = Datum_aus_JD(jd, z.gregorianisch_gilt);
    const int os = Ostersonntag(d.jahr, z.gregorianisch_gilt);
    // Ostersonntag gives a day counted on from March: above 31 it is a day of April. 35 gives 4
    // April, and 31 gives 31 March.
    const double ostern = JD_aus_Datum(d.jahr, os > 31 ? 4 : 3, os > 31 ? os - 31 : os, 0.5, z.gregorianisch_gilt);
    // Only the date part before 'T' of the UTC text is kept.
    text("ostern", ISO_Zeitpunkt(ostern, 0, true).substr(0, ISO_Zeitpunkt(ostern, 0, true).find('T')));

    aus << "{";
    // Keys are encoded here, since the values were encoded when collected; each pair goes on its
    // own line, with commas between them.
    for (std::size_t i = 0; i < w.size(); ++i) aus << (i ? ",\n " : "\n ") << JSON_Text(w[i].first) << ": " << w[i].second;
    aus << "\n}\n";
    return 0;
}

// Everything after the arguments: reads the files, computes, prints.
int ausfuehren(const Optionen& o, const std::string& ordner, const Gebietsschema& g, double jetzt_jd,
               const std::string& systemzone, std::ostream& aus, std::ostream& fehler) {
    Anwendungszustand z;
    Fehlerausgabe meldungen(fehler);
    // Starten fills z from the program folder and reports through the error stream;
    // start.position.gelesen tells below whether the settings file gave the place.
    const Startergebnis start = Starten(z, g, ordner, meldungen);

    Ortsdaten& ort = z.Ort(z.Ortsnummer);
    // Options override the stored place only in memory for this run. Longitude and latitude are
    // turned into text in the locale's number form before they are stored.
    if (o.ortsname) ort.Name = *o.ortsname;
    if (o.laenge) ort.Laenge = Gebietszahl_Text(*o.laenge, g);
    if (o.breite) ort.Breite = Gebietszahl_Text(*o.breite, g);
    if (o.zone) {
        // Zone numbers count the table's lines from 1; 0, negatives and numbers past the table end
        // with status 2.
        if (*o.zone < 1 || *o.zone > static_cast<long>(z.Zeitzonen.size())) {
            // Whole numbers through to_string, not the stream: a stream's locale may group digits.
            fehler << "kelvara-almanach: "
                   << Einsetzen(Uebersetzt("Almanach", "--zone: keine Zeitzone %1 (Kelvara.dat hat %2)"),
                                {std::to_string(*o.zone), std::to_string(z.Zeitzonen.size())})
                   << "\n";
            return 2;
        }
        ort.Zone = std::to_string(*o.zone);
    }
    if (o.zonenname) {
        // Zone_nach_Kennung gives 0 for a name the table lacks.
        const long n = Zone_nach_Kennung(z.Zeitzonen, *o.zonenname);
        if (n == 0) {
            fehler << "kelvara-almanach: "
                   << Einsetzen(Uebersetzt("Almanach", "--zone: Kelvara.dat kennt keine Zeitzone %1"), {lesbar(*o.zonenname)})
                   << "\n";
            return 2;
        }
        ort.Zone = std::to_string(n);
    }
    // Without a zone given: the place's own as the settings file has it; with
    // no settings file, the computer's zone, so that a user east or west of
    // Greenwich gets the local days he lives in.
    std::string zonenherkunft = Uebersetzt("Almanach", "aus Kelvara.ini");
    if (o.zone || o.zonenname) zonenherkunft = Uebersetzt("Almanach", "aus --zone");
    else if (o.zone_zeile) zonenherkunft = Uebersetzt("Almanach", "aus --zone-line");
    else if (!start.position.gelesen) {
        // The computer's zone is tried only when no zone option was given and start-up read no
        // stored position. An empty or unknown name leaves the zone as Starten set it.
        const long n = systemzone.empty() ? 0 : Zone_nach_Kennung(z.Zeitzonen, systemzone);
        if (n != 0) {
            ort.Zone = std::to_string(n);
            zonenherkunft = Uebersetzt("Almanach", "die des Systems");
        } else {
            zonenherkunft = Uebersetzt("Almanach", "Vorgabe, das System nennt keine Zone aus Kelvara.dat");
        }
    }
    // --zone-line adds one line to the table for this run; its number is the new table size, so
    // the place points at it.
    if (o.zone_zeile) {
        Zeitzonendaten zone;
        std::string zeile = *o.zone_zeile;
        if (!Zeitzone_zerlegen(zeile, zone, g)) {
            fehler << "kelvara-almanach: "
                   << Einsetzen(Uebersetzt("Almanach", "--zone-line: keine gültige Zeitzonenzeile: %1"), {lesbar(*o.zone_zeile)})
                   << "\n";
            return 2;
        }
        z.Zeitzonen.push_back(zone);
        ort.Zone = std::to_string(z.Zeitzonen.size());
    }
    // A stored place outside the globe was reported with the settings file;
    // values for it would be made up.
    if (!Koordinaten_nutzbar(ort, g)) {
        fehler << "kelvara-almanach: "
               << Einsetzen(Uebersetzt("Almanach", "Ort %1 hat Koordinaten außerhalb der Erde (Länge %2, Breite %3); "
                                                   "--laenge und --breite geben gültige an"),
                            {std::to_string(z.Ortsnummer), lesbar(ort.Laenge), lesbar(ort.Breite)})
               << "\n";
        return 3;
    }
    if (o.winkel) z.Winkeldarstellung = *o.winkel;
    if (o.phase) z.Mondphasendarstellung = *o.phase;
    // G and J set the display before Ansicht_einstellen, while A sets Kalenderart only after that
    // call.
    if (o.kalender == 'G') z.Kalenderdarstellung = ansicht::GREGORIANISCH;
    if (o.kalender == 'J') z.Kalenderdarstellung = ansicht::JULIANISCH;

    // As the live clock shows it: the view applied, the zone evaluated at the instant.
    Ansicht_einstellen(z);
    if (o.kalender == 'A') z.Kalenderart = KALENDER_AUTOMATISCH;
    if (o.ausfuehrlich) {
        const long n = Ganzzahl<long>(Gebietszahl_Wert(ort.Zone, z.gebiet), 1L);
        const long zeile = n >= 1 && n <= static_cast<long>(z.Zeitzonen.size()) ? n : 1;
        fehler << "kelvara-almanach: "
               << Einsetzen(Uebersetzt("Almanach", "Zeitzone %1 (Zeile %2, %3)"),
                            {Zonenwahlname(z.Zone(static_cast<int>(zeile))), std::to_string(zeile), zonenherkunft})
               << "\n";
    }
    // The precise ephemeris, for the values and the event lists alike, with
    // the Delta T and refraction the clock's settings hold. Without --genau
    // the series answer, whatever the settings file chose.
    bool genau = false;
    if (o.genau) {
        // The choice is set on the state before Ephemeride_anwenden, whose result says whether the
        // precise ephemeris is in use. False brings the message and leaves the series in place.
        z.Ephemeridenauswahl.genau = true;
        genau = Ephemeride_anwenden(z);
        if (!genau)
            fehler << "kelvara-almanach: "
                   << Uebersetzt("Almanach", "--genau: dieses Programm ist ohne die genaue Ephemeride gebaut; die Werte "
                                             "kommen aus den Reihen der Uhr")
                   << "\n";
    }
    // The events path returns here, so the instant and the tick play no part in it; lesen already
    // refused --jd, --datum and --json together with it.
    if (o.ereignisse) return ereignisse_ausgeben(o, z, jetzt_jd, aus, fehler);
    // Without --jd or --datum the instant is now.
    double jd = o.jd.value_or(jetzt_jd);
    Ortszeilen zeilen;
    // The first pass takes the local time as if it were UT to find an offset, and the second uses
    // the UT which that offset gives; this matters where the zone's offset changes near the
    // instant. With an offset of +2 h and 14:00 local, both passes give 12:00 UT.
    if (o.zeit && o.zeit->lokal) {
        // A time on the place's clock: the offset in force then, found from
        // UT by evaluating the zone twice.
        Uhr_stellen(z, zeilen, o.zeit->jd);
        jd = o.zeit->jd - Zonenoffset_der_Zeile(z, zeilen);
        Uhr_stellen(z, zeilen, jd);
        jd = o.zeit->jd - Zonenoffset_der_Zeile(z, zeilen);
    } else if (o.zeit) {
        jd = o.zeit->jd;
    }
    // The clock is set at the final UT instant before the tick reads it.
    Uhr_stellen(z, zeilen, jd);

    Feldtexte felder;
    const Takt_Beschriftungen beschriftungen;
    Taktumgebung u{zeilen, beschriftungen, felder};
    // Timer1_Timer computes the fields for jd into felder, using the row status held in zeilen.
    Timer1_Timer(z, jd, u);

    std::vector<std::pair<std::string, std::string>> liste;
    // Feldliste pairs each output name with a member pointer into Feldtexte, so the lines follow
    // its order.
    for (const auto& [name, mitglied] : Feldliste()) liste.emplace_back(name, felder.*mitglied);
    const Zeilenstatus& status = zeilen.zeile(z.Ortsnummer);
    liste.emplace_back("Zeitoffset", status.offset_text);
    liste.emplace_back("Sommerdatum", status.sommerdatum);
    liste.emplace_back("Winterdatum", status.winterdatum);
    // The sun picture's values as its labels show them; empty should the
    // computation fault.
    Sonnenwerte sonne;
    try {
        sonne = Sonnenwerte_Text(Ahnert(jd, *z.ephemeride), g);
    } catch (const Rechenfehler&) {
    }
    // These four keys are listed even when Ahnert or the conversion threw, with empty values.
    liste.emplace_back("Sonnenbild.Wert(4)", sonne.B0);
    liste.emplace_back("Sonnenbild.Wert(5)", sonne.P);
    liste.emplace_back("Sonnenbild.Wert(6)", sonne.L0);
    liste.emplace_back("Sonnenbild.Wert(7)", sonne.Rotation);

    if (o.genau) {
        const Ephemerideneinordnung q = einordnen(*z.ephemeride, jd);
        if (!q.warnung.empty()) fehler << "kelvara-almanach: " << q.warnung << "\n";
        // When the precise ephemeris is not in use, a fixed text takes the place of the source's
        // own.
        liste.emplace_back("Quelle", genau ? q.text : "Reihen der Uhr, ohne genaue Ephemeride gebaut");
        liste.emplace_back("DeltaT", DeltaT_Text(z.ephemeride->DeltaT(jd), g));
    }
    // Only --format json can reach here, since lesen refused csv and ics without --ereignisse; it
    // prints numbers instead of the text list.
    if (o.format) return zahlen_ausgeben(z, zeilen, jd, aus);
    if (o.json) {
        aus << "{";
        for (std::size_t i = 0; i < liste.size(); ++i)
            aus << (i ? ",\n " : "\n ") << JSON_Text(liste[i].first) << ": " << JSON_Text(liste[i].second);
        aus << "\n}\n";
    } else {
        for (const auto& [name, text] : liste) aus << name << ": " << text << "\n";
    }
    return 0;
}

} // namespace

int Almanach(const std::vector<std::string>& argumente, const std::string& ordner, const Gebietsschema& g,
             double jetzt_jd, std::ostream& aus, std::ostream& fehler, const std::string& systemzone) {
    Optionen o;
    // An argument error ends with status 2 before any file is read.
    if (const std::string f = lesen(argumente, o); !f.empty()) {
        fehler << "kelvara-almanach: " << f << "\n" << Uebersetzt("Almanach", "(Hilfe: kelvara-almanach --help)") << "\n";
        return 2;
    }
    // --help wins over --version and every other valid option, and the folder completes the help's
    // last line.
    if (o.hilfe) {
        aus << hilfe() << ordner << "\n";
        return 0;
    }
    if (o.version) {
        aus << Versionstext("kelvara-almanach");
        return 0;
    }
    if (o.ausfuehrlich)
        fehler << "kelvara-almanach: " << Einsetzen(Uebersetzt("Almanach", "Programmordner %1"), {ordner}) << "\n";
    // Nothing is printed before every value is computed, so a fault leaves
    // the standard output empty.
    try {
        return ausfuehren(o, ordner, g, jetzt_jd, systemzone, aus, fehler);
    } catch (const Rechenfehler& e) {
        fehler << "kelvara-almanach: "
               << Einsetzen(Uebersetzt("Almanach", "%1: die Werte lassen sich für diesen Zeitpunkt und Ort nicht berechnen"),
                            {e.what()})
               << "\n";
        return 3;
    }
}

} // namespace kel
