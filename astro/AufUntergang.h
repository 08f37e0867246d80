#pragma once
// Rise, upper culmination and set of the sun or the moon on one local day.
#include <optional>
#include <string>
#include <string_view>

namespace kel {

// `ereignis`: "auf" (rise), "unter" (set) or "Meridian" (upper culmination);
// `koerper`: "Sonne" or "Mond" (both exact, case-sensitive). `laenge` in
// degrees positive west, `breite` positive north. `jd0` is the start of the
// local day on the local clock's Julian scale, floor(JD + 0.5 + zone) - 0.5;
// `h0` the altitude that counts as rising or setting (callers: -0.83333 for
// the sun, 0.13333 for the moon); `zone` local clock time minus universal
// time in days.
//
// Result: the local clock time "hh:mm:ss" (rounded to the second); "immer" or
// "nie" when the body stays above or below h0 all day (see the table in the
// implementation); "nicht" when the event does not happen on this local day;
// "wer ?" for an unknown body, "was ?" for an unknown event.
std::string Auf_Untergang(std::string_view ereignis, std::string_view koerper, double laenge, double breite,
                          double jd0, double h0, double zone);

// The same answer with the time also as a number, for callers that compute
// on at the event (the height at culmination): `sekunde` is the second of the
// local day the text shows, 0..86399, and empty when the text is a word.
struct Tagesereignis {
    std::string text;
    std::optional<long long> sekunde;
};
Tagesereignis Auf_Untergang_Ereignis(std::string_view ereignis, std::string_view koerper, double laenge,
                                     double breite, double jd0, double h0, double zone);

} // namespace kel
