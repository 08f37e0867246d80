/*
 * Puts the state's choice of ephemeris into effect and words the answering source for people.
 * Ephemeride_anwenden keeps the precise ephemeris once opened on Ephemeridenordner's folder and
 * otherwise points the state at the series. Quellentext and Quellenwarnung word an
 * Ephemeridenquelle, the warning naming the folder searched.
 */
#include "app/Genauigkeit.h"

#include "text/Uebersetzung.h"

#include <cmath>
#include <cstdlib>

namespace kel {

std::string Ephemeridenordner() {
    const char* v = std::getenv("SE_EPHE_PATH");
    // An unset and an empty SE_EPHE_PATH both give "", which Quellenwarnung replaces by the
    // library's default folder in its message.
    return v && *v ? v : "";
}

std::unique_ptr<Genaue_Ephemeride> Genaue_Ephemeride_der_Umgebung() {
    return Genaue_Ephemeride_oeffnen(Ephemeridenordner());
}

bool Ephemeride_anwenden(Anwendungszustand& z) {
    // Set on every call, so the next tick recomputes with whichever ephemeris results.
    z.Neuberechnung = true;
    const Ephemeridenwahl& w = z.Ephemeridenauswahl;
    // A failed open leaves it null, so each later call with the precise choice tries again.
    if (w.genau && !z.genaue_ephemeride) z.genaue_ephemeride = Genaue_Ephemeride_der_Umgebung();
    if (!w.genau || !z.genaue_ephemeride) {
        z.ephemeride = &Reihenephemeride();
        // True when the series was chosen; false when the precise one was chosen but none could be
        // opened.
        return !w.genau;
    }
    // Applied on every call, so a changed Delta T or refraction takes effect without reopening.
    z.genaue_ephemeride->DeltaT_setzen(w.deltat);
    z.genaue_ephemeride->Refraktion_setzen(w.refraktion);
    z.ephemeride = z.genaue_ephemeride.get();
    return true;
}

std::string Quellentext(const Ephemeridenquelle& q) {
    switch (q.art) {
    case Ephemeridenquelle::Art::Datei: return q.text;
    case Ephemeridenquelle::Art::Analytisch:
        return Einsetzen(Uebersetzt("Genauigkeit", "analytisch (%1), ohne Ephemeridendatei"), {q.text});
    case Ephemeridenquelle::Art::Reihen: break;
    }
    // Reached by Reihen and by any kind the switch does not return for.
    return Uebersetzt("Genauigkeit", "Reihen der Uhr, außerhalb der Ephemeride");
}

std::string Quellenwarnung(const Ephemeridenquelle& q) {
    const std::string ordner = Ephemeridenordner().empty() ? "/usr/share/libswe/ephe" : Ephemeridenordner();
    switch (q.art) {
    case Ephemeridenquelle::Art::Datei: return {};
    case Ephemeridenquelle::Art::Analytisch:
        return Einsetzen(Uebersetzt("Genauigkeit",
                                    "keine Ephemeridendatei für diesen Zeitpunkt in %1 (Paket swe-basic-data: 1800 "
                                    "bis 2399, swe-standard-data: -5400 bis 5400); die Werte kommen aus der "
                                    "analytischen Theorie der Bibliothek"),
                         {ordner});
    case Ephemeridenquelle::Art::Reihen: break;
    }
    return Uebersetzt("Genauigkeit", "der Zeitpunkt liegt außerhalb der Ephemeride, oder die Bibliothek meldete einen "
                                     "Fehler; die Werte kommen aus den Reihen der Uhr");
}

std::string DeltaT_Text(double sekunden, const Gebietsschema& g) {
    // Tenths of a second as a whole number, so no locale can group or
    // change the separator.
    const long long zehntel = std::llround(std::fabs(sekunden) * 10);
    // The minus goes only on a nonzero rounded value: -0.04 s gives zehntel 0 and "0,0 s"; 69.24 s
    // gives 692, so "69", separator, "2".
    return std::string(sekunden < 0 && zehntel != 0 ? "-" : "") + std::to_string(zehntel / 10) + g.dezimal +
           std::to_string(zehntel % 10) + " s";
}

} // namespace kel
