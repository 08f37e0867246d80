/*
 * Formats and parses ISO 8601 instants and writes event lists as JSON, CSV or iCalendar. zerlegen
 * turns a Julian day plus a zone offset into calendar parts, which datum_text, uhrzeit_text and
 * ISO_Zeitpunkt print; ISO_Zeitpunkt_lesen goes the other way. Ereignisschreiber must be driven in
 * order: herkunft_angeben if wanted, anfang once, schreiben for each event, ende once. erstes_
 * carries the JSON separator state from schreiben to ende, and ics_zeile folds every iCalendar
 * line.
 */
#include "app/Ereignisausgabe.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "calendar/Kalender.h"
#include "text/Windows1252.h"

namespace kel {

namespace {

struct Zeitteile {
    long long jahr;
    int monat, tag, stunde, minute, sekunde;
};

// Division rounding toward minus infinity, so negative seconds fall on the previous day: fdiv(-1,
// 86400) is -1, which leaves sek at 86399.
long long fdiv(long long a, long long b) { return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0); }

// Instant `jd` (UT) shifted by `zone` days, rounded to the second, as a
// proleptic Gregorian date and clock time.
Zeitteile zerlegen(double jd, double zone) {
    // Seconds since 0h of the day whose noon is JD 0; the offset in whole seconds.
    const long long s = std::llround((jd + 0.5) * 86400.0) + std::llround(zone * 86400.0);
    // `tag` counts days from that same midnight, so as a number it equals the JD of that day's
    // noon, which Datum_aus_JD turns into its date.
    const long long tag = fdiv(s, 86400);
    const long long sek = s - tag * 86400;
    const Datum d = Datum_aus_JD(static_cast<double>(tag), true);
    return {d.jahr, d.monat, d.tag, static_cast<int>(sek / 3600), static_cast<int>(sek / 60 % 60),
            static_cast<int>(sek % 60)};
}

// Expects n in 0..99.
void zweistellig(std::string& s, int n) {
    s += static_cast<char>('0' + n / 10);
    s += static_cast<char>('0' + n % 10);
}

std::string jahr_text(long long jahr, bool kurz) {
    std::string z = std::to_string(jahr < 0 ? -jahr : jahr);
    // Years 0..9999 take four digits and no sign; others take a sign and six digits, or four when
    // `kurz`. Example: -44 gives "-000044", and "-0044" when short.
    const std::size_t breite = (jahr >= 0 && jahr <= 9999) || kurz ? 4 : 6;
    if (z.size() < breite) z.insert(0, breite - z.size(), '0');
    if (jahr >= 0 && jahr <= 9999) return z;
    return (jahr < 0 ? "-" : "+") + z;
}

std::string datum_text(const Zeitteile& t, bool kompakt) {
    std::string s = jahr_text(t.jahr, kompakt);
    if (!kompakt) s += '-';
    zweistellig(s, t.monat);
    if (!kompakt) s += '-';
    zweistellig(s, t.tag);
    return s;
}

std::string uhrzeit_text(const Zeitteile& t, bool kompakt) {
    std::string s;
    zweistellig(s, t.stunde);
    if (!kompakt) s += ':';
    zweistellig(s, t.minute);
    if (!kompakt) s += ':';
    zweistellig(s, t.sekunde);
    return s;
}

std::string zahl(double w, int stellen) {
    char puffer[64];
    const auto r = std::to_chars(puffer, puffer + sizeof puffer, w, std::chars_format::fixed, stellen);
    std::string s(puffer, r.ptr);
    // Trailing zeros and a bare point are cut only when a point exists: 2.5000 becomes 2.5, and
    // 3.0000 becomes 3.
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    // A small negative value rounds to "-0.0000", is trimmed to "-0", and is written as 0.
    return s == "-0" ? "0" : s;
}

std::string csv_feld(const std::string& s) {
    // Quoted only when needed, with inner quotes doubled: a"b becomes "a""b".
    if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
    std::string o = "\"";
    for (const char c : s) {
        if (c == '"') o += '"';
        o += c;
    }
    return o + "\"";
}

// iCalendar TEXT: backslash, semicolon, comma and line breaks escaped.
std::string ics_text(const std::string& s) {
    std::string o;
    for (const char c : s) {
        if (c == '\\' || c == ';' || c == ',') o += '\\';
        if (c == '\n') {
            o += "\\n";
            continue;
        }
        // Carriage returns are dropped, so a CRLF becomes a single \n.
        if (c == '\r') continue;
        o += c;
    }
    return o;
}

// FNV-1a, 32 bits: a short, stable key of the place's coordinates.
std::string ortskennung(double laenge, double breite) {
    // Six decimals make the same coordinates give the same text, and so the same key on every run.
    const std::string text = zahl(laenge, 6) + ";" + zahl(breite, 6);
    std::uint32_t h = 2166136261u;
    for (const char c : text) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    const char* const hex = "0123456789abcdef";
    std::string s;
    // Eight hex digits, most significant nibble first.
    for (int i = 28; i >= 0; i -= 4) s += hex[(h >> i) & 0xF];
    return s;
}

std::string lokaler_tag(const Ereignis& e) { return datum_text(zerlegen(e.jd, e.zone), false); }

} // namespace

std::string JSON_Text(std::string_view s) {
    std::string o = "\"";
    for (std::size_t i = 0; i < s.size();) {
        const char c = s[i];
        const auto u = static_cast<unsigned char>(c);
        // A length of 0 marks a byte that starts no well-formed UTF-8 sequence. Only that byte is
        // replaced, and scanning resumes at the next byte.
        const std::size_t n = UTF8_Laenge(s, i);
        if (n == 0) {
            o += "\xEF\xBF\xBD";
            ++i;
            continue;
        }
        if (c == '"') o += "\\\"";
        else if (c == '\\') o += "\\\\";
        else if (u < 0x20) {
            const char* const hex = "0123456789abcdef";
            o += "\\u00";
            o += hex[u >> 4];
            o += hex[u & 0xF];
        } else o += s.substr(i, n);
        i += n;
    }
    return o + "\"";
}


std::optional<Isozeit> ISO_Zeitpunkt_lesen(const std::string& s, bool gregorianisch) {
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
    // A sign is read only at the very start, and only a signed year may have five or six digits.
    const bool vorzeichen = i < s.size() && (s[i] == '+' || s[i] == '-');
    if (vorzeichen) minus = s[i++] == '-';
    std::size_t stellen = 0;
    while (i + stellen < s.size() && s[i + stellen] >= '0' && s[i + stellen] <= '9') ++stellen;
    // The basic form runs the month and day on: eight digits without a sign.
    const bool grundform = stellen >= 8 && (i + stellen == s.size() || s[i + stellen] == 'T');
    // In the basic form the last four digits of the run are month and day. Eight digits give a
    // four-digit year; "+0020270101" gives a six-digit one.
    if (grundform) stellen -= 4;
    long jahr = 0, monat = 0, tag = 0, stunde = 0, minute = 0, sekunde = 0;
    if (stellen < 4 || stellen > 6 || (stellen > 4 && !vorzeichen) || !ziffern(stellen, jahr)) return std::nullopt;
    if (minus) jahr = -jahr;
    // In the basic form separators are absent and never consumed; in the extended form each one
    // must be present.
    const auto trenner = [&](char c) { return grundform || zeichen(c); };
    if (!trenner('-') || !ziffern(2, monat) || !trenner('-') || !ziffern(2, tag)) return std::nullopt;
    double bruch = 0;
    long abstand = 0; // minutes east of UT
    Isozeit z;
    z.lokal = true;
    if (zeichen('T')) {
        if (!ziffern(2, stunde) || !trenner(':') || !ziffern(2, minute)) return std::nullopt;
        // Seconds are optional. They are read when a colon follows, or in the basic form when
        // another digit follows: "20270101T120000Z" reads 12, 00, then 00.
        if (i < s.size() && (s[i] == ':' || (grundform && s[i] >= '0' && s[i] <= '9'))) {
            if (!trenner(':') || !ziffern(2, sekunde)) return std::nullopt;
            if (zeichen('.') || zeichen(',')) {
                double stelle = 0.1;
                const std::size_t anfang = i;
                for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, stelle /= 10) bruch += (s[i] - '0') * stelle;
                if (i == anfang) return std::nullopt;
            }
        }
        if (zeichen('Z')) {
            z.lokal = false;
        } else if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            const bool west = s[i++] == '-';
            long h = 0, m = 0;
            if (!ziffern(2, h)) return std::nullopt;
            // An offset may be hours alone. If anything follows the hours, it must be minutes
            // (after a colon in the extended form), so +01, +0100 and +01:00 all pass.
            if (i < s.size() && (!(grundform || zeichen(':')) || !ziffern(2, m))) return std::nullopt;
            if (h > 23 || m > 59) return std::nullopt;
            abstand = (west ? -1 : 1) * (h * 60 + m);
            z.lokal = false;
        }
    }
    // Any trailing text rejects the whole string.
    if (i != s.size()) return std::nullopt;
    // The leap rule follows the chosen calendar; a Julian year is a leap year whenever it divides
    // by 4.
    const bool schalt = gregorianisch ? jahr % 4 == 0 && (jahr % 100 != 0 || jahr % 400 == 0) : jahr % 4 == 0;
    const int tage[] = {31, schalt ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (monat < 1 || monat > 12 || tag < 1 || tag > tage[monat - 1] || stunde > 23 || minute > 59 || sekunde > 59)
        return std::nullopt;
    // Subtracting the offset east of UT turns the local time into UT: 12:00+01:00 gives abstand 60
    // and 11:00. Without an offset, abstand stays 0 and the time stays on the local scale, as
    // `lokal` records.
    const double sekunden = static_cast<double>(stunde * 3600 + (minute - abstand) * 60 + sekunde) + bruch;
    z.jd = JD_aus_Datum(static_cast<std::int32_t>(jahr), static_cast<int>(monat), static_cast<int>(tag),
                        sekunden / 86400.0, gregorianisch);
    return z;
}

std::optional<double> ISO_Tag_lesen(const std::string& s, bool gregorianisch) {
    // A 'T' anywhere means a time is present, which this rejects.
    if (s.find('T') != std::string::npos) return std::nullopt;
    const auto z = ISO_Zeitpunkt_lesen(s, gregorianisch);
    if (!z) return std::nullopt;
    return z->jd;
}


std::optional<Ereignisformat> Ereignisformat_lesen(const std::string& name) {
    if (name == "json") return Ereignisformat::JSON;
    if (name == "csv") return Ereignisformat::CSV;
    if (name == "ics") return Ereignisformat::ICS;
    return std::nullopt;
}

std::string ISO_Zeitpunkt(double jd, double zone, bool utc) {
    const Zeitteile t = zerlegen(jd, utc ? 0.0 : zone);
    std::string s = datum_text(t, false) + "T" + uhrzeit_text(t, false);
    if (utc) return s + "Z";
    // The offset in whole minutes. Its sign is written first, and the magnitude is split into
    // hours and minutes: zone 1/24 gives 60, which is written "+01:00".
    long long minuten = std::llround(zone * 1440.0);
    s += minuten < 0 ? '-' : '+';
    if (minuten < 0) minuten = -minuten;
    // % 100 keeps the hours to two digits.
    zweistellig(s, static_cast<int>(minuten / 60 % 100));
    s += ':';
    zweistellig(s, static_cast<int>(minuten % 60));
    return s;
}

bool Ereignisformat_traegt(Ereignisformat format, double von_jd, double bis_jd) {
    if (format != Ereignisformat::ICS) return true;
    // A day's margin either side for the offset of the place.
    return zerlegen(von_jd - 1, 0).jahr >= 0 && zerlegen(bis_jd + 1, 0).jahr <= 9999;
}

// ortskennung_ is computed from ort_ after ort_ is moved in. This relies on ort_ being declared
// before ortskennung_.
Ereignisschreiber::Ereignisschreiber(std::ostream& aus, Ereignisformat format, Ereignisort ort, double jetzt)
    : aus_(aus), format_(format), ort_(std::move(ort)), ortskennung_(ortskennung(ort_.laenge, ort_.breite)),
      jetzt_(jetzt) {}

void Ereignisschreiber::ics_zeile(const std::string& zeile) {
    // Lines of at most 75 octets, continued after CRLF and one blank; a
    // UTF-8 character is never split.
    std::size_t i = 0, platz = 75;
    while (zeile.size() - i > platz) {
        std::size_t n = 0;
        while (i + n < zeile.size()) {
            // At least 1, so a malformed byte still advances and the loop ends.
            const std::size_t l = std::max<std::size_t>(1, UTF8_Laenge(zeile, i + n));
            if (n + l > platz) break;
            n += l;
        }
        aus_ << zeile.substr(i, n) << "\r\n ";
        i += n;
        platz = 74;
    }
    aus_ << zeile.substr(i) << "\r\n";
}

void Ereignisschreiber::anfang() {
    switch (format_) {
    case Ereignisformat::JSON: aus_ << "["; break;
    case Ereignisformat::CSV:
        // The two extra columns appear only when herkunft_ is set, which is why herkunft_angeben
        // must come before anfang.
        aus_ << "art,name,jd,utc,ortszeit,datum,ganztags,azimut,hoehe,wort" << (herkunft_ ? ",quelle,deltat_s" : "")
             << "\r\n";
        break;
    case Ereignisformat::ICS:
        ics_zeile("BEGIN:VCALENDAR");
        ics_zeile("VERSION:2.0");
        ics_zeile("PRODID:-//Kelvara//Kelvara//DE");
        ics_zeile("CALSCALE:GREGORIAN");
        break;
    }
}

void Ereignisschreiber::schreiben(const Ereignis& e) {
    const std::string utc = ISO_Zeitpunkt(e.jd, e.zone, true);
    const std::string lokal = ISO_Zeitpunkt(e.jd, e.zone, false);
    const std::string tag = lokaler_tag(e);
    // Asked once per event, for its instant, and used in every format.
    const std::optional<Ereignisherkunft> herkunft = herkunft_ ? std::optional(herkunft_(e.jd)) : std::nullopt;
    switch (format_) {
    case Ereignisformat::JSON:
        // A comma precedes every object but the first; erstes_ also tells ende whether the array
        // is empty.
        aus_ << (erstes_ ? "\n " : ",\n ") << "{\"art\": " << JSON_Text(e.art) << ", \"name\": " << JSON_Text(e.name)
             << ", \"jd\": " << zahl(e.jd, 8) << ", \"utc\": " << JSON_Text(utc) << ", \"ortszeit\": " << JSON_Text(lokal)
             << ", \"datum\": " << JSON_Text(tag) << ", \"ganztags\": " << (e.ganztags ? "true" : "false");
        // Absent values leave their keys out of the JSON object, while the CSV row below keeps an
        // empty field so the columns line up.
        if (e.azimut) aus_ << ", \"azimut\": " << zahl(*e.azimut, 4);
        if (e.hoehe) aus_ << ", \"hoehe\": " << zahl(*e.hoehe, 4);
        if (!e.wort.empty()) aus_ << ", \"wort\": " << JSON_Text(e.wort);
        if (herkunft)
            aus_ << ", \"quelle\": " << JSON_Text(herkunft->quelle) << ", \"deltat_s\": " << zahl(herkunft->deltat, 3);
        aus_ << "}";
        break;
    case Ereignisformat::CSV:
        aus_ << e.art << "," << csv_feld(e.name) << "," << zahl(e.jd, 8) << "," << utc << "," << lokal << "," << tag
             << "," << (e.ganztags ? "1" : "0") << "," << (e.azimut ? zahl(*e.azimut, 4) : "") << ","
             << (e.hoehe ? zahl(*e.hoehe, 4) : "") << "," << csv_feld(e.wort);
        if (herkunft) aus_ << "," << csv_feld(herkunft->quelle) << "," << zahl(herkunft->deltat, 3);
        aus_ << "\r\n";
        break;
    case Ereignisformat::ICS: {
        const Zeitteile t = zerlegen(e.jd, e.zone);
        ics_zeile("BEGIN:VEVENT");
        // The same event at the same place keeps its identifier from run to
        // run, so that importing a list again updates instead of doubling.
        ics_zeile("UID:" + std::string(e.art) + "-" + datum_text(t, true) + "-" + ortskennung_ + "@kelvara");
        // DTSTAMP is the writer's time `jetzt_` in UT, the same for every event of the file.
        const Zeitteile stempel = zerlegen(jetzt_, 0);
        ics_zeile("DTSTAMP:" + datum_text(stempel, true) + "T" + uhrzeit_text(stempel, true) + "Z");
        if (e.ganztags) {
            // All-day events use the local date; the end is the next local day, which iCalendar
            // treats as exclusive.
            ics_zeile("DTSTART;VALUE=DATE:" + datum_text(t, true));
            ics_zeile("DTEND;VALUE=DATE:" + datum_text(zerlegen(e.jd + 1, e.zone), true));
        } else {
            // Timed events are written in UT with Z, so no time zone definition is needed.
            const Zeitteile u = zerlegen(e.jd, 0);
            ics_zeile("DTSTART:" + datum_text(u, true) + "T" + uhrzeit_text(u, true) + "Z");
        }
        // The wort, when present, is appended to the name.
        ics_zeile("SUMMARY:" + ics_text(e.wort.empty() ? e.name : e.name + ": " + e.wort));
        if (!ort_.name.empty()) ics_zeile("LOCATION:" + ics_text(ort_.name));
        if (herkunft)
            ics_zeile("DESCRIPTION:" + ics_text("Quelle: " + herkunft->quelle + ", DeltaT: " + zahl(herkunft->deltat, 1) + " s"));
        // TRANSPARENT keeps the events from counting as busy time.
        ics_zeile("TRANSP:TRANSPARENT");
        ics_zeile("END:VEVENT");
        break;
    }
    }
    erstes_ = false;
}

void Ereignisschreiber::ende() {
    switch (format_) {
    // With no events the output is "[]" and a newline; otherwise the closing bracket goes on its
    // own line.
    case Ereignisformat::JSON: aus_ << (erstes_ ? "]\n" : "\n]\n"); break;
    case Ereignisformat::CSV: break;
    case Ereignisformat::ICS: ics_zeile("END:VCALENDAR"); break;
    }
    // Flushed for every format; CSV adds nothing at the end.
    aus_.flush();
}

} // namespace kel
