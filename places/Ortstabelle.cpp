#include "places/Ortstabelle.h"

#include <cmath>
#include <tuple>

#include "text/Ganzzahl.h"
#include "text/Winkel.h"
#include "places/Zonenwahl.h"

namespace kel {

namespace {

// The angle a - b, taken into (-180, 180].
double abstand(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

} // namespace

Laengenzweifel Laenge_gegen_Zone(double laenge, int grundabstand) {
    // Both east positive: the place at -laenge, the meridian at -grundabstand / 4.
    const double meridian = -grundabstand / 4.0;
    if (std::fabs(abstand(-laenge, meridian)) <= LAENGE_ZONE_GRENZE) return Laengenzweifel::keiner;
    if (std::fabs(abstand(laenge, meridian)) <= LAENGE_ZONE_GRENZE) return Laengenzweifel::Vorzeichen;
    return Laengenzweifel::Zone;
}

Ortstabelle::Ortstabelle(Ortsbestand bestand, Ortsumgebung& umgebung) : b_(bestand), u_(umgebung) {}

std::string Ortstabelle::Laengenhinweis(int i) const {
    const long zone = Zone(i);
    // Zone 1, universal time, may be chosen for a place anywhere.
    if (Name(i).empty() || zone <= 1 || zone > static_cast<long>(b_.zonen.size())) return {};
    // A refused longitude has its own hint.
    const auto gelesen = Koordinate_lesen(Laenge(i), Koordinate::Laenge);
    if (!gelesen.grad) return {};
    const double laenge = *gelesen.grad;
    switch (Laenge_gegen_Zone(laenge, b_.zonen.at(static_cast<std::size_t>(zone - 1)).Grundabstand)) {
    case Laengenzweifel::Vorzeichen: return HINWEIS_VORZEICHEN;
    case Laengenzweifel::Zone: return HINWEIS_ZONE;
    default: return {};
    }
}

void Ortstabelle::Form_Load() {
    geladen_ = true;
    ortswahl_ = b_.ortsnummer;
    Ruecksetzen_Click();
}

void Ortstabelle::Ortsname_Change(int i, const std::string& text) { name_setzen(i, text); }

void Ortstabelle::name_setzen(int i, const std::string& text) {
    std::string& alt = name_.at(index(i));
    if (alt == text) return;
    const std::string vorher = alt;
    alt = text;
    aendern();
    // A row's first name brings the computer's zone, unless the user chose one.
    const std::optional<long> vorgabe = Vorgabezone(vorher, text, !b_.orte.at(index(i)).Name.empty(), Zone(i),
                                                    b_.zonen, u_.Systemzone());
    if (vorgabe) Zone_setzen(i, *vorgabe);
}

void Ortstabelle::Ortslaenge_Change(int i, const std::string& text) {
    if (laenge_.at(index(i)) == text) return;
    laenge_.at(index(i)) = text;
    aendern();
}

void Ortstabelle::Ortsbreite_Change(int i, const std::string& text) {
    if (breite_.at(index(i)) == text) return;
    breite_.at(index(i)) = text;
    aendern();
}

void Ortstabelle::Option1_Click(int i) {
    if (i == ortswahl_) return;
    ortswahl_ = i;
    if (i != b_.ortsnummer) aendern();
}

void Ortstabelle::Zone_setzen(int i, long nummer) {
    if (Zone(i) == nummer) return;
    b_.zeilen.zeile(i).zonennummer = nummer;
    if (nummer == 0) {
        Zone_setzen(i, 1);
        return;
    }
    u_.auswerten(i);
    zeile_anzeigen(i);
    aendern();
}

void Ortstabelle::zeile_anzeigen(int i) {
    const std::string& offset = b_.zeilen.zeile(i).offset_text;
    if (offset_.at(index(i)) == offset) return;
    offset_.at(index(i)) = offset;
    aendern(); // the offset in force changed
}

void Ortstabelle::fuellen(int i) {
    const Ortsdaten& o = b_.orte.at(index(i));
    if (o.Name.empty()) {
        name_setzen(i, "");
        Ortslaenge_Change(i, "");
        Ortsbreite_Change(i, "");
        Zone_setzen(i, 1);
        return;
    }
    name_setzen(i, o.Name);
    Ortslaenge_Change(i, o.Laenge);
    Ortsbreite_Change(i, o.Breite);
    Zone_setzen(i, gespeicherte_Zone(o));
}

long Ortstabelle::gespeicherte_Zone(const Ortsdaten& o) const {
    bool ok = false;
    const double zone = std::nearbyint(Gebietszahl_Wert(o.Zone, b_.gebiet, &ok));
    // A number the zone table does not have stands for the first zone.
    const bool gueltig = ok && zone >= 1 && zone <= static_cast<double>(b_.zonen.size());
    return gueltig ? Ganzzahl<long>(zone, 1L) : 1;
}

void Ortstabelle::Zeilen_auswerten() {
    if (!geladen_) Form_Load();
    for (int i = 1; i <= 10; ++i) {
        u_.auswerten(i);
        zeile_anzeigen(i);
    }
}

void Ortstabelle::Zeitzone_geaendert(int i) {
    if (!geladen_) Form_Load();
    zeile_anzeigen(i);
    aendern();
}

void Ortstabelle::Ruecksetzen_Click() {
    // Loading resets the rows itself; a second reset right after it would
    // flip the notation once more.
    if (!geladen_) {
        Form_Load();
        return;
    }
    ortswahl_ = b_.ortsnummer;
    for (int i = 1; i <= 10; ++i) fuellen(i);
    // Rows whose zone number stayed were last evaluated for another instant;
    // the reset shows all of them for the instant now shown.
    Zeilen_auswerten();
    geaendert_ = false;
    b_.neuberechnung = true;
    Command1_Click();
}

void Ortstabelle::Command1_Click() {
    dezimal_ = !dezimal_;
    Uebernehmen_Click();
}

std::optional<std::string> Ortstabelle::Abweisung(int i) const {
    if (Name(i).empty()) return std::nullopt;
    for (const auto& [art, text, spalte] : {std::tuple{Koordinate::Laenge, &Laenge(i), "Länge"},
                                            std::tuple{Koordinate::Breite, &Breite(i), "Breite"}}) {
        const Koordinatenwert w = Koordinate_lesen(*text, art);
        if (!w.grad) return "Ort " + std::to_string(i) + ", " + spalte + " \u201E" + *text + "\u201C: " + w.grund + ".";
    }
    return std::nullopt;
}

std::string Ortstabelle::Koordinatenhinweis() const {
    for (int i = 1; i <= 10; ++i)
        if (const auto a = Abweisung(i)) return *a + " So wird der Ort nicht übernommen.";
    return {};
}

void Ortstabelle::Uebernehmen_Click() {
    const Gebietsschema& g = b_.gebiet;
    bool abgewiesen = false;
    for (int i = 1; i <= 10; ++i) {
        Ortsdaten& ort = b_.orte.at(index(i));
        // A row whose coordinate is refused is not applied: the place keeps
        // what it had, the row what the user typed, for correcting.
        if (Abweisung(i)) {
            abgewiesen = abgewiesen || Name(i) != ort.Name || Laenge(i) != ort.Laenge || Breite(i) != ort.Breite ||
                         Zone(i) != gespeicherte_Zone(ort);
            if (ortswahl_ == i && ort.Name.empty()) ortswahl_ = b_.ortsnummer;
            continue;
        }
        ort.Name = Name(i);
        ort.Laenge = Koordinate_Text(Koordinate_lesen(Laenge(i), Koordinate::Laenge).grad.value_or(0), g);
        ort.Breite = Koordinate_Text(Koordinate_lesen(Breite(i), Koordinate::Breite).grad.value_or(0), g);
        // The zone number is stored before an emptied row goes back to zone 1.
        ort.Zone = std::to_string(Zone(i));
        if (!Name(i).empty()) {
            Ortslaenge_Change(i, Winkel_Text(Gebietszahl_Wert(ort.Laenge, g), 3, "Winkel", dezimal_, g));
            Ortsbreite_Change(i, Winkel_Text(Gebietszahl_Wert(ort.Breite, g), 3, "Winkel", dezimal_, g));
            continue;
        }
        Ortslaenge_Change(i, "");
        Ortsbreite_Change(i, "");
        Zone_setzen(i, 1);
        if (ortswahl_ != i) continue;
        // The chosen place was emptied: the choice moves to the first place
        // that still has a name.
        int erste = 0;
        for (int j = 1; j <= 10 && erste == 0; ++j)
            if (!Name(j).empty()) erste = j;
        if (erste != 0) {
            Option1_Click(erste);
            continue;
        }
        // No place left at all: the built-in one takes row 1, and the pass
        // starts again from there.
        b_.orte.at(0) = Standardort(g);
        b_.ortsnummer = 1;
        fuellen(1);
        Option1_Click(1);
        i = 0;
    }
    b_.ortsnummer = ortswahl_;
    for (int i = 1; i <= 10; ++i) {
        const Ortsdaten& o = b_.orte.at(index(i));
        seite_.at(index(i)) = o.Name.empty() ? std::string() : kel::Laengenseite(Gebietszahl_Wert(o.Laenge, g));
    }
    hinweis_ = false;
    geaendert_ = abgewiesen;
    b_.neuberechnung = true;
    u_.uebernommen();
}

void Ortstabelle::ok_Click() { geaendert_ = false; }

} // namespace kel
