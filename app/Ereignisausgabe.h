#pragma once
// ISO 8601 times read and written, and a list of events (app/Ereignisse.h)
// written for scripts and calendar programs: JSON (an array of objects), CSV (RFC 4180, a header line) or
// iCalendar (RFC 5545). Numbers and times are written the same way whatever
// the locale: "." as decimal separator, ISO 8601 times in the proleptic
// Gregorian calendar, whole seconds.
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "app/Ereignisse.h"

namespace kel {

// A JSON string: quotes, backslashes and control characters escaped. JSON is
// UTF-8 throughout, so a byte that starts no well-formed sequence becomes
// U+FFFD: the output stays valid whatever a text holds.
std::string JSON_Text(std::string_view s);

enum class Ereignisformat { JSON, CSV, ICS };
std::optional<Ereignisformat> Ereignisformat_lesen(const std::string& name);

// Instant `jd` (UT) in ISO 8601 at offset `zone` (days, local minus UT),
// rounded to the second: "2027-01-22T04:17:05+01:00", or with "Z" when
// `utc`. Years beyond 0000..9999 carry a sign and six digits.
std::string ISO_Zeitpunkt(double jd, double zone, bool utc);

// The place a calendar file speaks of: its name, and its coordinates, which
// make the events' identifiers differ from place to place.
struct Ereignisort {
    std::string name;
    double laenge = 0, breite = 0;
};

// Where an event's instant came from: the source's name and Delta T in
// seconds at that instant.
struct Ereignisherkunft {
    std::string quelle;
    double deltat = 0;
};

class Ereignisschreiber {
public:
    // `jetzt` (UT) is the file's time stamp (iCalendar's DTSTAMP).
    Ereignisschreiber(std::ostream& aus, Ereignisformat format, Ereignisort ort, double jetzt);
    // Gives every event its source and Delta T (JSON "quelle" and
    // "deltat_s", two more CSV columns, an iCalendar DESCRIPTION); set before
    // anfang(). Without it the lists are as they always were.
    void herkunft_angeben(std::function<Ereignisherkunft(double jd)> herkunft) { herkunft_ = std::move(herkunft); }
    void anfang();
    void schreiben(const Ereignis& e);
    void ende();

private:
    void ics_zeile(const std::string& zeile);

    std::ostream& aus_;
    Ereignisformat format_;
    Ereignisort ort_;
    std::string ortskennung_;
    double jetzt_;
    std::function<Ereignisherkunft(double)> herkunft_;
    bool erstes_ = true;
};

// An instant in ISO 8601, astronomical years (year 0 is 1 BC; beyond four
// digits with a sign): the extended form 2027-01-01T12:00:00Z or the basic
// one 20270101T120000Z, seconds and their fraction optional, with Z, an
// offset (+01:00, +0100, +01) or none; or a date alone. Without an offset
// the time is on the place's clock, a date alone its midnight.
struct Isozeit {
    double jd = 0;      // UT, or on the local clock scale when `lokal`
    bool lokal = false;
};
std::optional<Isozeit> ISO_Zeitpunkt_lesen(const std::string& s, bool gregorianisch);

// A calendar date alone (VON and BIS of the event lists): the Julian day of
// its 0h, or no value when the text is no date without a time.
std::optional<double> ISO_Tag_lesen(const std::string& s, bool gregorianisch);

// Whether every instant of the range can stand in the format: iCalendar
// writes years 0000 to 9999 only (four digits).
bool Ereignisformat_traegt(Ereignisformat format, double von_jd, double bis_jd);

} // namespace kel
