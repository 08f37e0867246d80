#pragma once
// The rules of the places dialog without widgets: the ten rows as typed,
// the chosen row, the notation the coordinates are shown in, and what
// applying, resetting and clearing a row do to the place list. The dialog
// copies the texts into its widgets and hands every input to the table.
//
// The rows' zone status lives in the application object (Ortszeilen), where
// the clock reads the chosen row's offset; the table sets the rows' zone
// numbers there and has them evaluated.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "text/Muster.h"
#include "places/Ort.h"
#include "places/Ortszeilen.h"
#include "places/Zeitzone.h"

namespace kel {

// A longitude held against its zone. A zone's standard offset puts its
// meridian at 15° per hour (one hour east: 15° east); a place more than 45°
// (three hours) from it is most likely mistyped. When the longitude with
// the other sign lies within 45°, the sign is the likely cause (an east
// longitude typed positive, as maps write it, where the list counts west
// positive); otherwise the zone is.
enum class Laengenzweifel { keiner, Vorzeichen, Zone };
inline constexpr double LAENGE_ZONE_GRENZE = 45.0;
// `laenge`: degrees, west positive; `grundabstand`: the zone's standard
// offset in minutes, universal time = local time + grundabstand.
Laengenzweifel Laenge_gegen_Zone(double laenge, int grundabstand);
// The hint a row shows, in German as the caption file translates it.
inline constexpr const char* HINWEIS_VORZEICHEN = "westlich positiv?";
inline constexpr const char* HINWEIS_ZONE = "Zeitzone?";

// What the table asks of the program around it.
class Ortsumgebung {
public:
    virtual ~Ortsumgebung() = default;
    // Evaluates row i's zone at the instant shown and writes its status.
    virtual void auswerten(int i) = 0;
    // The computer's zone identifier, the default zone of a new place.
    virtual std::string Systemzone() = 0;
    // The place list was applied: the clock shows it.
    virtual void uebernommen() = 0;
};

// The place list and the choice it edits, in the application's state.
struct Ortsbestand {
    std::array<Ortsdaten, 10>& orte;
    int& ortsnummer;
    Ortszeilen& zeilen;
    const std::vector<Zeitzonendaten>& zonen;
    const Gebietsschema& gebiet;
    bool& neuberechnung; // set when the clock must compute afresh
};

class Ortstabelle {
public:
    Ortstabelle(Ortsbestand bestand, Ortsumgebung& umgebung);

    // Loading: the choice and the rows from the applied place list, shown in
    // the other notation (see Ruecksetzen_Click). Runs by itself on the first
    // use.
    void Form_Load();
    bool geladen() const { return geladen_; }

    // Reset: the rows from the applied place list, all rows evaluated anew,
    // and then the notation flipped and applied. Every reset flips the
    // notation: the program's start loads (decimal) and resets (sexagesimal),
    // so the first opening, itself a reset, shows decimal, the next one
    // sexagesimal.
    void Ruecksetzen_Click();
    // The notation button: the other notation, and the rows applied.
    void Command1_Click();
    // Applies the rows to the place list. An emptied row goes back to zone 1;
    // when it was the chosen one, the choice moves to the first named row,
    // and with no named row left the built-in place takes row 1. A named row
    // whose coordinate is refused (Koordinate_lesen) is not applied: its
    // place stays as it was, its texts stay for correcting, and the edits
    // stay pending while they differ from the place.
    void Uebernehmen_Click();
    // ok: the edits are left as they are.
    void ok_Click();

    // Inputs of row i (1..10).
    void Ortsname_Change(int i, const std::string& text);
    void Ortslaenge_Change(int i, const std::string& text);
    void Ortsbreite_Change(int i, const std::string& text);
    void Option1_Click(int i);
    // Row i's zone number; 0 moves on to zone 1 (there is no zone 0).
    void Zone_setzen(int i, long nummer);
    // A name lost a character it cannot hold: the hint shows until applied.
    void Namen_abgewiesen() { hinweis_ = true; }

    // All ten rows evaluated at the instant now shown.
    void Zeilen_auswerten();
    // The clock's evaluation changed row i's offset text.
    void Zeitzone_geaendert(int i);

    const std::string& Name(int i) const { return name_.at(index(i)); }
    const std::string& Laenge(int i) const { return laenge_.at(index(i)); }
    const std::string& Breite(int i) const { return breite_.at(index(i)); }
    // The offset text last shown for row i.
    const std::string& Offset(int i) const { return offset_.at(index(i)); }
    // The side of Greenwich of row i's applied longitude: "östl.", "westl." or "".
    const std::string& Seite(int i) const { return seite_.at(index(i)); }
    // Row i's longitude as typed against the zone it has now: "" when they
    // agree, the row has no place or zone 1 (universal time, which a place
    // anywhere may keep), else HINWEIS_VORZEICHEN or HINWEIS_ZONE.
    // A hint only: applying takes the row as it is.
    std::string Laengenhinweis(int i) const;
    long Zone(int i) const { return b_.zeilen.zeile(i).zonennummer; }
    // The chosen row; applying makes it the place number. 0 before loading.
    int Ortswahl() const { return ortswahl_; }
    bool dezimal_anzeigen() const { return dezimal_; }
    // Edits are pending: apply and reset possible, ok not.
    bool geaendert() const { return geaendert_; }
    bool Hinweis() const { return hinweis_; }
    // Why row i's coordinates are refused ("Ort 3, Breite „1,2,3“: ..."), or
    // nothing; an unnamed row is never refused.
    std::optional<std::string> Abweisung(int i) const;
    // The first refused row's reason for the dialog's hint; "" when none.
    std::string Koordinatenhinweis() const;

private:
    static std::size_t index(int i) { return static_cast<std::size_t>(i - 1); }
    void fuellen(int i);
    // The zone number a place's stored zone text stands for.
    long gespeicherte_Zone(const Ortsdaten& o) const;
    void zeile_anzeigen(int i);
    void name_setzen(int i, const std::string& text);
    void aendern() { geaendert_ = true; }

    Ortsbestand b_;
    Ortsumgebung& u_;
    std::array<std::string, 10> name_{}, laenge_{}, breite_{}, offset_{}, seite_{};
    int ortswahl_ = 0;
    bool dezimal_ = false;
    bool geaendert_ = false;
    bool hinweis_ = false;
    bool geladen_ = false;
};

} // namespace kel
