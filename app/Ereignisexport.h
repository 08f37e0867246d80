#pragma once
// The rules of the dialog "Ereignisse exportieren": its choices, their
// defaults, their check, and the file's text. The window only copies texts
// and forwards input.
#include <functional>
#include <optional>
#include <string>

#include "app/Ereignisausgabe.h"
#include "app/Zustand.h"

namespace kel {

struct Exportauswahl {
    std::string von, bis;              // local calendar days, ISO 8601 ("2027-01-01")
    unsigned arten = ereignisarten::PHASEN;
    int ort = 1;                       // 1..10
    Ereignisformat format = Ereignisformat::ICS;
};

// Next calendar year at the shown place, its lunation phases, as iCalendar.
Exportauswahl Export_vorgabe(const Anwendungszustand& z);

// Why the choices cannot be exported ("" when they can): a date that is no
// date, a reversed range, a range longer than the dialog lists, no kind, a
// place without a name, a range the format cannot hold.
std::string Export_pruefen(const Exportauswahl& a, const Anwendungszustand& z);

// The longest range the dialog lists at once (the almanac streams any range).
inline constexpr int EXPORT_HOECHSTENS_JAHRE = 100;

// The file's name ending for a format: ".ics", ".csv", ".json".
std::string Export_endung(Ereignisformat f);

// The file's text for valid choices. `namen` turns the German event names
// into the captions' language; `fortschritt` gets the share done (0..1) now
// and then and returns false to cancel, which gives no text.
std::optional<std::string> Export_erzeugen(const Anwendungszustand& z, const Exportauswahl& a, double jetzt,
                                           const std::function<std::string(const std::string&)>& namen,
                                           const std::function<bool(double)>& fortschritt);

} // namespace kel
