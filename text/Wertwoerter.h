#pragma once
// The value words the windows and the almanac show, in the interface
// language. The core computes, compares and stores the German words; they
// become English only where a text is made for display, and only under an
// English interface (Gebietsschema::englische_oberflaeche).
#include <string>
#include <string_view>

#include "text/Muster.h"

namespace kel {

// A rise, culmination or set as shown: "immer", "nie" and "nicht" become
// "always", "never" and "none" (the body is up or down all day: the rise is
// "always" or "never", the set likewise; no event on this day); a time and
// any other text stay as they are.
std::string Tageswort(std::string_view text, const Gebietsschema& g);

// The sun's distance in astronomical units: "0.983326456 AE", "… AU".
std::string Sonnenabstand_Text(double abstand, const Gebietsschema& g);

// The name a stored instant gets when it is set to the present: "jetzt",
// "now".
std::string Name_jetzt(const Gebietsschema& g);

// A zone name of the zone file under the interface language. The shipped
// file carries the German abbreviations (MEZ, MESZ, OEZ, OESZ, WEZ, WESZ)
// with the zone database's own English ones beside them; an English
// interface shows the English one. A name of the user's own (anything but
// those six) is shown as it stands, and so is every name when the line has
// no English one.
std::string Zonenname(const std::string& name, const std::string& englisch, const Gebietsschema& g);

} // namespace kel
