#include "app/Almanach.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <ostream>

#include "app/Befehlszeile.h"
#include "app/Ereignisausgabe.h"
#include "app/Ereignisse.h"
#include "app/Start.h"
#include "app/Takt.h"
#include "text/Namen.h"
#include "app/Zustand.h"
#include "astro/Rechenfehler.h"
#include "calendar/Kalender.h"
#include "files/Beschriftungen.h"
#include "files/Einstellungen.h"
#include "files/Meldungen.h"
#include "text/Windows1252.h"
#include "files/Zeitzonendatei.h"
#include "places/Ortszeilen.h"
#include "pictures/Sonnenbild.h"

namespace kel {

namespace {


const char* const HILFE =
    "Aufruf: kelvara-almanach [Optionen]\n"
    "Zeigt die Werte der Uhr für einen Zeitpunkt, je Zeile als \"Name: Text\".\n"
    "Liest Kelvara.dat und Kelvara.ini aus dem Programmordner der Uhr: dem aktuellen Ordner,\n"
    "wenn er Kelvara.dat enthält; bei installiertem Programm sonst ~/.config/kelvara\n"
    "($XDG_CONFIG_HOME/kelvara), wenn dort Kelvara.dat liegt, sonst den installierten Daten.\n"
    "Zahlen der Optionen immer mit \".\".\n"
    "\n"
    "  --jd JD                 Julianisches Datum in UT (Vorgabe: jetzt)\n"
    "  --datum ZEIT            Zeitpunkt nach ISO 8601 statt --jd, gregorianisch, mit Z oder\n"
    "                          Abstand zu UTC: 2026-06-21T12:00:00Z, 2026-06-21T14:00+02:00\n"
    "  --laenge GRAD           geographische Länge, westlich positiv\n"
    "  --breite GRAD           geographische Breite, nördlich positiv\n"
    "  --ortsname TEXT         Name des Ortes\n"
    "  --zone N                Zeitzone Nummer N aus Kelvara.dat\n"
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
    "Programmordner: ";

class Fehlerausgabe : public Meldungen {
public:
    explicit Fehlerausgabe(std::ostream& o) : o_(o) {}
    void zeigen(const std::string& titel, const std::string& text) override { o_ << titel << ": " << text << "\n"; }

private:
    std::ostream& o_;
};

std::optional<double> zahl(const std::string& s) {
    double w = 0;
    const char* a = s.data();
    const char* e = s.data() + s.size();
    if (a != e && *a == '+') ++a;
    const auto [p, ec] = std::from_chars(a, e, w, std::chars_format::general);
    // from_chars also takes "nan" and "inf", which no range check below would catch.
    if (ec != std::errc() || p != e || a == e || !std::isfinite(w)) return std::nullopt;
    return w;
}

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
// readable line.
std::string lesbar(std::string_view s) {
    std::string o;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = UTF8_Laenge(s, i);
        const auto u = static_cast<unsigned char>(s[i]);
        if (n == 0) o += "\xEF\xBF\xBD";
        else if (u < 0x20 || u == 0x7F) o += '?';
        else o += s.substr(i, n);
        i += n == 0 ? 1 : n;
    }
    return o;
}

// An instant in ISO 8601 (proleptic Gregorian, astronomical years, so year
// 0 is 1 BC): YYYY-MM-DDThh:mm[:ss[.fff]] with Z or an offset +hh:mm/-hh:mm.
// Years beyond four digits carry a sign. The Julian day, or no value when the
// text is no such instant.
std::optional<double> iso_datum(const std::string& s) {
    std::size_t i = 0;
    const auto ziffern = [&](std::size_t n, long& wert) {
        wert = 0;
        for (std::size_t k = 0; k < n; ++k, ++i) {
            if (i >= s.size() || s[i] < '0' || s[i] > '9') return false;
            wert = wert * 10 + (s[i] - '0');
        }
        return true;
    };
    const auto zeichen = [&](char c) {
        if (i < s.size() && s[i] == c) return ++i, true;
        return false;
    };
    bool minus = false;
    const bool vorzeichen = i < s.size() && (s[i] == '+' || s[i] == '-');
    if (vorzeichen) minus = s[i++] == '-';
    std::size_t stellen = 0;
    while (i + stellen < s.size() && s[i + stellen] >= '0' && s[i + stellen] <= '9') ++stellen;
    long jahr = 0, monat = 0, tag = 0, stunde = 0, minute = 0, sekunde = 0;
    if (stellen < 4 || stellen > 6 || (stellen > 4 && !vorzeichen) || !ziffern(stellen, jahr)) return std::nullopt;
    if (minus) jahr = -jahr;
    if (!zeichen('-') || !ziffern(2, monat) || !zeichen('-') || !ziffern(2, tag)) return std::nullopt;
    if (!zeichen('T') || !ziffern(2, stunde) || !zeichen(':') || !ziffern(2, minute)) return std::nullopt;
    double bruch = 0;
    if (zeichen(':')) {
        if (!ziffern(2, sekunde)) return std::nullopt;
        if (zeichen('.') || zeichen(',')) {
            double stelle = 0.1;
            const std::size_t anfang = i;
            for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, stelle /= 10) bruch += (s[i] - '0') * stelle;
            if (i == anfang) return std::nullopt;
        }
    }
    long abstand = 0;
    if (!zeichen('Z')) {
        if (i >= s.size() || (s[i] != '+' && s[i] != '-')) return std::nullopt;
        const bool west = s[i++] == '-';
        long h = 0, m = 0;
        if (!ziffern(2, h) || !zeichen(':') || !ziffern(2, m) || h > 23 || m > 59) return std::nullopt;
        abstand = (west ? -1 : 1) * (h * 60 + m);
    }
    if (i != s.size()) return std::nullopt;
    const bool schalt = jahr % 4 == 0 && (jahr % 100 != 0 || jahr % 400 == 0);
    const int tage[] = {31, schalt ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (monat < 1 || monat > 12 || tag < 1 || tag > tage[monat - 1] || stunde > 23 || minute > 59 || sekunde > 59)
        return std::nullopt;
    const double sekunden = static_cast<double>(stunde * 3600 + (minute - abstand) * 60 + sekunde) + bruch;
    return JD_aus_Datum(static_cast<std::int32_t>(jahr), static_cast<int>(monat), static_cast<int>(tag),
                        sekunden / 86400.0, true);
}

struct Optionen {
    std::optional<double> jd, laenge, breite;
    std::optional<std::string> ortsname, zone_zeile, winkel, phase;
    std::optional<long> zone;
    std::optional<char> kalender;
    bool json = false, hilfe = false, version = false, ausfuehrlich = false, datum = false;
    std::optional<std::pair<std::string, std::string>> ereignisse; // VON, BIS as given
    std::optional<unsigned> arten;
    std::optional<Ereignisformat> format;
};

// A calendar date in ISO 8601, YYYY-MM-DD, years beyond four digits with a
// sign (-000584-03-01), in the Gregorian or Julian calendar: the Julian day of
// its 0h, or no value when the text is no such date.
std::optional<double> iso_tag(const std::string& s, bool gregorianisch) {
    std::size_t i = 0;
    const bool vorzeichen = !s.empty() && (s[0] == '+' || s[0] == '-');
    const bool minus = vorzeichen && s[0] == '-';
    if (vorzeichen) ++i;
    std::size_t stellen = 0;
    while (i + stellen < s.size() && s[i + stellen] >= '0' && s[i + stellen] <= '9') ++stellen;
    if (stellen < 4 || stellen > 6 || (stellen > 4 && !vorzeichen)) return std::nullopt;
    long jahr = std::stol(s.substr(i, stellen));
    i += stellen;
    if (minus) jahr = -jahr;
    if (s.size() != i + 6 || s[i] != '-' || s[i + 3] != '-') return std::nullopt;
    for (const std::size_t k : {i + 1, i + 2, i + 4, i + 5})
        if (s[k] < '0' || s[k] > '9') return std::nullopt;
    const int monat = (s[i + 1] - '0') * 10 + (s[i + 2] - '0');
    const int tag = (s[i + 4] - '0') * 10 + (s[i + 5] - '0');
    const bool schalt = gregorianisch ? jahr % 4 == 0 && (jahr % 100 != 0 || jahr % 400 == 0) : jahr % 4 == 0;
    const int tage[] = {31, schalt ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (monat < 1 || monat > 12 || tag < 1 || tag > tage[monat - 1]) return std::nullopt;
    return JD_aus_Datum(static_cast<std::int32_t>(jahr), monat, tag, 0, gregorianisch);
}

// Returns an error text, or empty when all arguments are good.
std::string lesen(const std::vector<std::string>& a, Optionen& o) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::string& name = a[i];
        if (name == "--json") { o.json = true; continue; }
        if (name == "--help" || name == "-h") { o.hilfe = true; continue; }
        if (name == "--version") { o.version = true; continue; }
        if (name == "--verbose") { o.ausfuehrlich = true; continue; }
        if (name == "--ereignisse") {
            if (i + 2 >= a.size()) return "Option --ereignisse braucht zwei Daten: VON BIS";
            o.ereignisse = {a[i + 1], a[i + 2]};
            i += 2;
            continue;
        }
        const bool mit_wert = name == "--jd" || name == "--datum" || name == "--laenge" || name == "--breite" || name == "--ortsname" ||
                              name == "--zone" || name == "--zone-line" || name == "--kalender" ||
                              name == "--winkel" || name == "--phase" || name == "--arten" || name == "--format";
        if (!mit_wert) return "unbekannte Option: " + lesbar(name);
        if (i + 1 >= a.size()) return "Option " + name + " braucht einen Wert";
        const std::string& w = a[++i];
        if (name == "--datum") {
            const auto jd = iso_datum(w);
            if (!jd) return "--datum: kein Zeitpunkt wie 2026-06-21T12:00:00Z oder 2026-06-21T14:00+02:00: " + lesbar(w);
            if (*jd < JD_KLEINSTER || *jd > JD_GROESSTER) return "--datum: außerhalb der Zeitpunkte der Uhr: " + lesbar(w);
            if (o.jd && !o.datum) return "--jd und --datum schließen einander aus";
            o.jd = jd;
            o.datum = true;
        } else if (name == "--jd" || name == "--laenge" || name == "--breite") {
            const auto z = zahl(w);
            if (!z) return name + ": keine Zahl: " + lesbar(w);
            if (name == "--jd") {
                if (o.datum) return "--jd und --datum schließen einander aus";
                if (*z < JD_KLEINSTER || *z > JD_GROESSTER) return "--jd: außerhalb von -10246840.4999999 bis 13688960.4999885: " + lesbar(w);
                o.jd = z;
            } else if (name == "--laenge") {
                if (*z <= -360 || *z >= 360) return "--laenge: außerhalb von -360 bis 360: " + lesbar(w);
                o.laenge = z;
            } else {
                if (*z < -90 || *z > 90) return "--breite: außerhalb von -90 bis 90: " + lesbar(w);
                o.breite = z;
            }
        } else if (name == "--zone") {
            long n = 0;
            const auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), n);
            if (ec != std::errc() || p != w.data() + w.size() || w.empty()) return "--zone: keine ganze Zahl: " + lesbar(w);
            o.zone = n;
        } else if (name == "--kalender") {
            if (w != "G" && w != "J" && w != "A") return "--kalender: erwartet G, J oder A: " + lesbar(w);
            o.kalender = w[0];
        } else if (name == "--arten") {
            o.arten = Ereignisarten_lesen(w);
            if (!o.arten) return "--arten: erwartet eine Liste aus phasen, jahreszeiten, finsternisse, sonne, mond, ostern: " + lesbar(w);
        } else if (name == "--format") {
            o.format = Ereignisformat_lesen(w);
            if (!o.format) return "--format: erwartet json, csv oder ics: " + lesbar(w);
        } else if (name == "--winkel") {
            if (w != ansicht::DEZIMAL && w != ansicht::SEXAGESIMAL) return "--winkel: erwartet dezimal oder sexagesimal: " + lesbar(w);
            o.winkel = w;
        } else if (name == "--phase") {
            if (w != ansicht::WINKEL && w != ansicht::FLAECHE) return "--phase: erwartet Winkel oder Fläche: " + lesbar(w);
            o.phase = w;
        } else if (!gueltiges_UTF8(w)) {
            // The name reaches every output, the JSON included, which must stay valid.
            return name + ": kein gültiger UTF-8-Text";
        } else if (name == "--ortsname") {
            o.ortsname = w;
        } else {
            o.zone_zeile = w;
        }
    }
    if (o.zone && o.zone_zeile) return "--zone und --zone-line schließen einander aus";
    if ((o.arten || o.format) && !o.ereignisse) return "--arten und --format gehören zu --ereignisse";
    if (o.ereignisse && (o.jd || o.json)) return "--ereignisse schließt --jd, --datum und --json aus";
    if (o.ereignisse) {
        const bool gregorianisch = o.kalender != 'J';
        const auto von = iso_tag(o.ereignisse->first, gregorianisch);
        const auto bis = iso_tag(o.ereignisse->second, gregorianisch);
        if (!von) return "--ereignisse: kein Datum wie 2027-01-01: " + lesbar(o.ereignisse->first);
        if (!bis) return "--ereignisse: kein Datum wie 2027-01-01: " + lesbar(o.ereignisse->second);
        if (*von < JD_KLEINSTER + 1 || *bis > JD_GROESSTER - 1)
            return "--ereignisse: außerhalb der Jahre der Uhr (-32767 bis 32766)";
        if (*bis < *von) return "--ereignisse: BIS liegt vor VON";
        if (!Ereignisformat_traegt(o.format.value_or(Ereignisformat::JSON), *von, *bis))
            return "--format ics: iCalendar kennt nur die Jahre 0 bis 9999";
    }
    return {};
}

} // namespace

Gebietsschema Gebiet_aus_Umgebung(const char* lc_all, const char* lc_messages, const char* lang) {
    const char* name = nullptr;
    for (const char* v : {lc_all, lc_messages, lang})
        if (v && *v) { name = v; break; }
    const std::string s = name ? name : "";
    return s.rfind("de", 0) == 0 ? Gebietsschema::deutsch() : Gebietsschema::englisch();
}

namespace {

// The events of the range, in the chosen format, as they are found.
int ereignisse_ausgeben(const Optionen& o, Anwendungszustand& z, double jetzt_jd, std::ostream& aus) {
    const bool gregorianisch = o.kalender != 'J';
    Ereignisauftrag auftrag;
    auftrag.von = *iso_tag(o.ereignisse->first, gregorianisch);
    auftrag.bis = *iso_tag(o.ereignisse->second, gregorianisch);
    auftrag.arten = o.arten.value_or(ereignisarten::ALLE);
    // Event names as the windows would show them, through the caption file.
    const auto zeilen = Beschriftungsdatei_lesen(z.Programmordner);
    const auto name = [&zeilen](const std::string& n) { return Beschriftung_ersetzen(zeilen, n); };
    const Ortsdaten& ort = z.Ort(z.Ortsnummer);
    Ereignisschreiber schreiber(aus, o.format.value_or(Ereignisformat::JSON), {ort.Name, Ortslaenge(z), Ortsbreite(z)},
                                jetzt_jd);
    schreiber.anfang();
    Ereignisse_auflisten(z, auftrag, name, [&schreiber](const Ereignis& e) {
        schreiber.schreiben(e);
        return true;
    });
    schreiber.ende();
    return 0;
}

// Everything after the arguments: reads the files, computes, prints.
int ausfuehren(const Optionen& o, const std::string& ordner, const Gebietsschema& g, double jetzt_jd,
               std::ostream& aus, std::ostream& fehler) {
    Anwendungszustand z;
    Fehlerausgabe meldungen(fehler);
    Starten(z, g, ordner, meldungen);

    Ortsdaten& ort = z.Ort(z.Ortsnummer);
    if (o.ortsname) ort.Name = *o.ortsname;
    if (o.laenge) ort.Laenge = Gebietszahl_Text(*o.laenge, g);
    if (o.breite) ort.Breite = Gebietszahl_Text(*o.breite, g);
    if (o.zone) {
        if (*o.zone < 1 || *o.zone > static_cast<long>(z.Zeitzonen.size())) {
            // Whole numbers through to_string, not the stream: a stream's locale may group digits.
            fehler << "kelvara-almanach: --zone: keine Zeitzone " << std::to_string(*o.zone) << " (Kelvara.dat hat "
                   << std::to_string(z.Zeitzonen.size()) << ")\n";
            return 2;
        }
        ort.Zone = std::to_string(*o.zone);
    }
    if (o.zone_zeile) {
        Zeitzonendaten zone;
        std::string zeile = *o.zone_zeile;
        if (!Zeitzone_zerlegen(zeile, zone, g)) {
            fehler << "kelvara-almanach: --zone-line: keine gültige Zeitzonenzeile: " << lesbar(*o.zone_zeile) << "\n";
            return 2;
        }
        z.Zeitzonen.push_back(zone);
        ort.Zone = std::to_string(z.Zeitzonen.size());
    }
    if (o.winkel) z.Winkeldarstellung = *o.winkel;
    if (o.phase) z.Mondphasendarstellung = *o.phase;
    if (o.kalender == 'G') z.Kalenderdarstellung = ansicht::GREGORIANISCH;
    if (o.kalender == 'J') z.Kalenderdarstellung = ansicht::JULIANISCH;

    // As the live clock shows it: the view applied, the zone evaluated at the instant.
    Ansicht_einstellen(z);
    if (o.kalender == 'A') z.Kalenderart = KALENDER_AUTOMATISCH;
    if (o.ereignisse) return ereignisse_ausgeben(o, z, jetzt_jd, aus);
    const double jd = o.jd.value_or(jetzt_jd);
    Ortszeilen zeilen;
    Uhr_stellen(z, zeilen, jd);

    Feldtexte felder;
    const Takt_Beschriftungen beschriftungen;
    Taktumgebung u{zeilen, beschriftungen, felder};
    Timer1_Timer(z, jd, u);

    std::vector<std::pair<std::string, std::string>> liste;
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
    liste.emplace_back("Sonnenbild.Wert(4)", sonne.B0);
    liste.emplace_back("Sonnenbild.Wert(5)", sonne.P);
    liste.emplace_back("Sonnenbild.Wert(6)", sonne.L0);
    liste.emplace_back("Sonnenbild.Wert(7)", sonne.Rotation);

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
             double jetzt_jd, std::ostream& aus, std::ostream& fehler) {
    Optionen o;
    if (const std::string f = lesen(argumente, o); !f.empty()) {
        fehler << "kelvara-almanach: " << f << "\n(Hilfe: kelvara-almanach --help)\n";
        return 2;
    }
    if (o.hilfe) {
        aus << HILFE << ordner << "\n";
        return 0;
    }
    if (o.version) {
        aus << Versionstext("kelvara-almanach");
        return 0;
    }
    if (o.ausfuehrlich) fehler << "kelvara-almanach: Programmordner " << ordner << "\n";
    // Nothing is printed before every value is computed, so a fault leaves
    // the standard output empty.
    try {
        return ausfuehren(o, ordner, g, jetzt_jd, aus, fehler);
    } catch (const Rechenfehler& e) {
        fehler << "kelvara-almanach: " << e.what()
               << ": die Werte lassen sich für diesen Zeitpunkt und Ort nicht berechnen\n";
        return 3;
    }
}

} // namespace kel
