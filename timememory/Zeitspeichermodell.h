#pragma once
// The editing rules of the dialog "Zeitspeicher ändern", without widgets:
// ten number fields, the name, the Julian day, the calendar kind and the
// texts the dialog shows. The dialog copies the texts into its widgets and
// hands every input to one of the operations below.
//
// A number field holds two texts: the one shown (what is typed so far) and
// the committed one. Typed text takes effect only when it is committed
// (festlegen: Return, leaving the field, an arrow, closing); code that writes
// a field (setzen) commits at once. Only a real change of the committed text
// runs the field's rule.
#include <array>
#include <optional>
#include <string>

#include "text/Muster.h"
#include "calendar/Zeitpunkt.h"

namespace kel {

// The ten number fields, by their number in the dialog.
enum class Zeitfeld : int {
    Tag = 0,
    Monat = 1,
    Jahr = 2,
    Stunde = 3, // universal time
    Minute = 4,
    Sekunde = 5,
    Mondtag = 6,
    Mondmonat = 7,
    Mondjahr = 8,
    Nummer = 9, // the stored instant being edited, 1..9
};
inline constexpr int ZEITFELDANZAHL = 10;

// The caption over the year field: whether 1 January and 31 December fall on
// the same weekday (a common year) or not; none before the first instant.
enum class Jahresart { keine, Gemeinjahr, Schaltjahr };

// What the model tells the windows around the dialog.
class Zeitspeicherbeobachter {
public:
    virtual ~Zeitspeicherbeobachter() = default;
    // Stored instant n was loaded for editing; the main window switches to it.
    virtual void gewaehlt(int n) = 0;
    // The instant or its calendar changed; the main window shows it anew.
    virtual void geaendert() = 0;
    // The stored instant's name changed.
    virtual void benannt(const std::string& name) = 0;
};

class Zeitspeichermodell {
public:
    // The model edits the nine stored instants, the calendar kind and the
    // calendar in force of the application's state; `gebiet` reads and
    // writes the numbers.
    Zeitspeichermodell(std::array<Zeitpunktdaten, 9>& zeitpunkte, unsigned char& kalenderart, bool& gregorianisch_gilt,
                       const Gebietsschema& gebiet);

    void beobachten(Zeitspeicherbeobachter* b) { beobachter_ = b; }

    // Loads stored instant n (1..9) by writing n into the number field; the
    // same number reloads it when the instant has changed since the dialog
    // was last closed (the time machine steps it).
    void laden(int n);
    // Closing: commits every field and remembers the instant as shown.
    void schliessen();

    // Typing into a field changes its shown text only.
    void tippen(Zeitfeld f, const std::string& text);
    // Commits the shown text of a field.
    void festlegen(Zeitfeld f);
    void alle_festlegen();
    // Writes a field as code does: shown and committed at once.
    void setzen(Zeitfeld f, const std::string& text);
    // One arrow step of a field; what is typed counts first.
    void schritt(Zeitfeld f, bool hoch);

    // Typing into the Julian-day field, and entering the Julian day (Return):
    // text that is no finite number brings the stored instant back.
    void JD_tippen(const std::string& text) { jd_text_ = text; }
    void Julianisches_Datum_eingeben();

    // The calendar kind chosen: 0 Julian, 1 Gregorian, 2 automatic.
    void Kalendertyp_Click(int i);
    // The name as typed (only characters a name may hold reach it).
    void Zeitspeichername_Change(const std::string& name);
    // "jetzt": the present instant `jd_jetzt` in the live clock's calendar
    // (`julianisch` when the clock shows the Julian calendar), named "jetzt"
    // ("now" under an English interface).
    void jetzt_Click(double jd_jetzt, bool julianisch);
    // "zurück": the stored instant as the settings file holds it.
    void zurueck(const Zeitpunktdaten& gelesen);

    // The stored instant being edited, 0 before the first loading.
    int nummer() const;
    // The committed whole number of a field, within its range.
    int Wert(Zeitfeld f) const;
    // The time of day of the committed time fields, with the entry headroom.
    double Uhrzeit_lesen() const;

    const std::string& text(Zeitfeld f) const { return text_[index(f)]; }
    const std::string& festgelegt(Zeitfeld f) const { return festgelegt_[index(f)]; }
    const std::string& Name() const { return name_; }
    const std::string& JD_Text() const { return jd_text_; }
    const std::string& Wochentag() const { return wochentag_; }
    const std::string& Mondmonatsname() const { return mondmonatsname_; }
    Jahresart Jahresbezeichnung() const { return jahresart_; }
    // The chosen calendar kind's button, -1 for a kind never set.
    int Kalendertyp() const { return kalendertyp_; }
    // Which calendar is in force at the instant, once one was shown.
    std::optional<bool> gregorianisch() const { return gregorianisch_; }
    double Speicher_JD() const { return speicher_jd_; }
    bool Sperre() const { return sperre_; }

    // An arrow's range of a field: one beyond the valid values on both ends,
    // so that a step carries into the neighbouring unit.
    static int kleinster(Zeitfeld f);
    static int groesster(Zeitfeld f);

private:
    static std::size_t index(Zeitfeld f) { return static_cast<std::size_t>(f); }
    std::optional<double> zahl(const std::string& text) const;
    // The rule of a field whose committed text changed.
    void Daten_Change(Zeitfeld f);
    void zeitpunkt_laden(int n);
    void Felder_aktualisieren();
    void name_setzen(const std::string& name);
    void kalendertyp_zeigen(unsigned char art);
    Zeitpunktdaten& zeitpunkt(int n) { return zeitpunkte_.at(static_cast<std::size_t>(n - 1)); }

    std::array<Zeitpunktdaten, 9>& zeitpunkte_;
    unsigned char& kalenderart_;
    bool& gregorianisch_gilt_;
    const Gebietsschema& gebiet_;
    Zeitspeicherbeobachter* beobachter_ = nullptr;

    bool sperre_ = false;
    double speicher_jd_ = 0;
    std::array<std::string, ZEITFELDANZAHL> text_{};
    std::array<std::string, ZEITFELDANZAHL> festgelegt_{};
    // The stored instant as the dialog was last closed with, to tell on the
    // next loading whether the time machine has changed it since.
    std::optional<Zeitpunktdaten> gezeigt_;
    std::string name_;
    std::string jd_text_;
    std::string wochentag_;
    std::string mondmonatsname_ = "Addaru arku";
    Jahresart jahresart_ = Jahresart::keine;
    int kalendertyp_ = 2; // "Automatisch" until an instant is loaded
    std::optional<bool> gregorianisch_;
};

} // namespace kel
