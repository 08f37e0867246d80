#pragma once
// The time-zone file Kelvara.dat: one zone per line, 15 fields separated by
// ";" (identifier; winter name; base offset; winter month, weekday, week,
// hour, minute; summer name; summer offset; summer month, weekday, week,
// hour, minute), optionally followed by the English winter and summer names. Text fields are taken as they stand, whole-number fields
// through the locale's number reading. The place lines of the settings file
// are read here too, because they are checked against the zone table.
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "text/Muster.h"
#include "places/Ort.h"
#include "files/Meldungen.h"
#include "places/Zeitzone.h"

namespace kel {

inline constexpr const char* ZEITZONENDATEI = "Kelvara.dat";

// The line of the zone every table starts with.
inline constexpr const char* UTC_ZEILE = ";UTC;0;0;0;0;0;0;;0;0;0;0;0;0";

// Sets the fields of `zone` from `zeile`, which is consumed field by field.
// A faulty whole-number field stops there and gives false; the fields set
// before it keep their new values. A 16th and 17th field may name the zone
// database's English names of the winter and summer name; an English
// interface shows them in place of the German ones (Zonenname). Text after
// them is ignored.
bool Zeitzone_zerlegen(std::string& zeile, Zeitzonendaten& zone, const Gebietsschema& g);

// A place line "name;longitude;latitude;zone" (consumed). Longitude and
// latitude are read with Zahlwert and stored as locale text; they never fail.
// The zone text is kept as it stands unless, read as a number, it exceeds
// `zonenanzahl` or is below 1: then it becomes "1". False (a fault for the
// settings reader) when the zone field is empty or no number; `ort` then
// holds the fields read before it.
bool Ort_zerlegen(std::string& zeile, Ortsdaten& ort, std::size_t zonenanzahl, const Gebietsschema& g);

// Reads `ordner`/Kelvara.dat into `zeitzonen`: the first line replaces the
// table's last entry (at start-up the built-in "UTC"), every further line
// adds one. A missing file leaves the table alone; a faulty line ends the
// reading and drops that line, the zones before it stay. Both cases are
// reported through `meldungen`. A file that yields no zone at all leaves the
// built-in zone "UTC" as the only entry.
void Zeitzonen_lesen(const std::filesystem::path& ordner, std::vector<Zeitzonendaten>& zeitzonen,
                     Meldungen& meldungen, const Gebietsschema& g);

} // namespace kel
