/*
 * Supplies the export dialog's defaults, checks its choices and builds the file's text.
 * Export_vorgabe fills von and bis as ISO dates, which Export_pruefen reads back with
 * ISO_Tag_lesen. Export_erzeugen relies on that check having passed. It feeds the events of
 * Ereignisse_auflisten, run on a copy of the state, into an Ereignisschreiber.
 */
#include "app/Ereignisexport.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/Takt.h"
#include "calendar/Kalender.h"
#include "text/Namen.h"

namespace kel {

namespace {

// Any view other than the Julian one counts as Gregorian.
bool gregorianisch(const Anwendungszustand& z) { return z.Kalenderdarstellung != ansicht::JULIANISCH; }

std::string iso_tag(int jahr, int monat, int tag) {
    // Noon of that day, so rounding to the second in ISO_Zeitpunkt cannot shift the date; the time
    // part is then cut off.
    const double jd = JD_aus_Datum(jahr, monat, tag, 0.5, true);
    const std::string s = ISO_Zeitpunkt(jd, 0, true);
    return s.substr(0, s.find('T'));
}

} // namespace

Exportauswahl Export_vorgabe(const Anwendungszustand& z) {
    Exportauswahl a;
    a.ort = z.Ortsnummer;
    // The local date shown, in the calendar the view uses.
    const Datum d = Datum_aus_JD(z.JD_Anzeige + z.Zonenoffset, gregorianisch(z));
    const int jahr = d.jahr + 1;
    if (gregorianisch(z)) {
        a.von = iso_tag(jahr, 1, 1);
        a.bis = iso_tag(jahr, 12, 31);
    } else {
        // Julian dates are written as they read in the Julian calendar.
        a.von = std::to_string(jahr) + "-01-01";
        a.bis = std::to_string(jahr) + "-12-31";
    }
    return a;
}

std::string Export_pruefen(const Exportauswahl& a, const Anwendungszustand& z) {
    const auto von = ISO_Tag_lesen(a.von, gregorianisch(z));
    const auto bis = ISO_Tag_lesen(a.bis, gregorianisch(z));
    // The checks run in this order and the first one that fails gives the message; an empty string
    // means the choices are fine.
    if (!von) return "„Von“ ist kein Datum wie 2027-01-01.";
    if (!bis) return "„Bis“ ist kein Datum wie 2027-12-31.";
    if (*bis < *von) return "„Bis“ liegt vor „Von“.";
    // One day's margin inside the clock's range at either end.
    if (*von < JD_KLEINSTER + 1 || *bis > JD_GROESSTER - 1) return "Die Uhr kennt die Jahre -32767 bis 32766.";
    // The span is bounded at 366 days per year: at most 36600 days for 100 years.
    if (*bis - *von > EXPORT_HOECHSTENS_JAHRE * 366.0)
        return "Höchstens " + std::to_string(EXPORT_HOECHSTENS_JAHRE) + " Jahre auf einmal.";
    if ((a.arten & ereignisarten::ALLE) == 0) return "Keine Ereignisart gewählt.";
    // Places are numbered 1 to 10; one without a name counts as empty.
    if (a.ort < 1 || a.ort > 10 || z.Ort(a.ort).Name.empty()) return "Dieser Ort ist leer.";
    if (!Ereignisformat_traegt(a.format, *von, *bis)) return "iCalendar kennt nur die Jahre 0 bis 9999.";
    return {};
}

std::string Export_endung(Ereignisformat f) {
    switch (f) {
    case Ereignisformat::CSV: return ".csv";
    case Ereignisformat::JSON: return ".json";
    default: return ".ics";
    }
}

std::optional<std::string> Export_erzeugen(const Anwendungszustand& z, const Exportauswahl& a, double jetzt,
                                           const std::function<std::string(const std::string&)>& namen,
                                           const std::function<bool(double)>& fortschritt) {
    // The list uses a state as scratch: a copy, so the clock's stays as it is.
    Anwendungszustand kopie = z;
    kopie.Ortsnummer = a.ort;
    kopie.Kalenderart = gregorianisch(z) ? KALENDER_GREGORIANISCH : KALENDER_JULIANISCH;
    Ereignisauftrag auftrag;
    // Dereferenced without a check: Export_pruefen must have returned an empty string for these
    // choices.
    auftrag.von = *ISO_Tag_lesen(a.von, gregorianisch(z));
    auftrag.bis = *ISO_Tag_lesen(a.bis, gregorianisch(z));
    auftrag.arten = a.arten;
    std::ostringstream aus;
    Ereignisschreiber schreiber(aus, a.format, {kopie.Ort(a.ort).Name, Ortslaenge(kopie), Ortsbreite(kopie)}, jetzt);
    schreiber.anfang();
    // bis is the 0h of the last day, so adding 1 covers that whole day.
    const double spanne = auftrag.bis + 1 - auftrag.von;
    long zaehler = 0;
    const bool fertig = Ereignisse_auflisten(kopie, auftrag, namen, [&](const Ereignis& e) {
        schreiber.schreiben(e);
        // Asked now and then, not per event: the window redraws its progress.
        if (++zaehler % 64 != 0) return true;
        // The share of the span done, held within 0..1.
        return fortschritt(std::clamp((e.jd - auftrag.von) / spanne, 0.0, 1.0));
    });
    // A listing that did not finish writes no ende and returns no text.
    if (!fertig) return std::nullopt;
    schreiber.ende();
    return aus.str();
}

} // namespace kel
