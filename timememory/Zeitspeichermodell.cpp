#include "timememory/Zeitspeichermodell.h"

#include <algorithm>
#include <cmath>

#include "text/Ganzzahl.h"
#include "text/Wertwoerter.h"
#include "calendar/Kalender.h"
#include "calendar/Ostern.h"
#include "timememory/Zeitschritt.h"

namespace kel {

namespace {

// The number fields: their range and the text they hold until the dialog is
// first opened. The date and time ranges reach one step beyond the valid
// values, so that a step carries into the neighbouring day, month or year.
struct Bereich {
    int min, max;
    const char* text;
};
constexpr Bereich BEREICH[ZEITFELDANZAHL] = {
    {0, 32, "31"},           // Tag
    {0, 13, "12"},           // Monat
    {-32767, 32766, "9999"}, // Jahr
    {-1, 24, "23"},          // Stunde
    {-1, 60, "59"},          // Minute
    {-1, 60, "59"},          // Sekunde
    {0, 31, "30"},           // Mondtag
    {0, 14, "13"},           // Mondmonat
    {-32767, 32766, "9999"}, // Mondjahr
    {1, 9, "12"},            // Nummer
};

const Bereich& bereich(Zeitfeld f) { return BEREICH[static_cast<std::size_t>(f)]; }

// About 6 ms added to an entered time, so that taking the instant apart again
// gives back the whole seconds that were entered.
constexpr double EINGABE_ZUGABE = 0.00000007;

// The kinds behind the three calendar buttons.
constexpr unsigned char ART[] = {KALENDER_JULIANISCH, KALENDER_GREGORIANISCH, KALENDER_AUTOMATISCH};

// Sets a flag for the lifetime of the guard and restores what it was, so
// that a nested writer does not release the outer one's lock.
class Sperrwache {
public:
    explicit Sperrwache(bool& sperre) : sperre_(sperre), vorher_(sperre) { sperre_ = true; }
    ~Sperrwache() { sperre_ = vorher_; }
    Sperrwache(const Sperrwache&) = delete;
    Sperrwache& operator=(const Sperrwache&) = delete;

private:
    bool& sperre_;
    bool vorher_;
};

} // namespace

Zeitspeichermodell::Zeitspeichermodell(std::array<Zeitpunktdaten, 9>& zeitpunkte, unsigned char& kalenderart,
                                       bool& gregorianisch_gilt, const Gebietsschema& gebiet)
    : zeitpunkte_(zeitpunkte), kalenderart_(kalenderart), gregorianisch_gilt_(gregorianisch_gilt), gebiet_(gebiet) {
    for (std::size_t i = 0; i < text_.size(); ++i) text_[i] = festgelegt_[i] = BEREICH[i].text;
}

int Zeitspeichermodell::kleinster(Zeitfeld f) { return bereich(f).min; }
int Zeitspeichermodell::groesster(Zeitfeld f) { return bereich(f).max; }

std::optional<double> Zeitspeichermodell::zahl(const std::string& text) const {
    bool ok = false;
    const double x = Gebietszahl_Wert(text, gebiet_, &ok);
    // "nan" and "inf" are no numbers here: NaN would pass every range check.
    if (!ok || !std::isfinite(x)) return std::nullopt;
    return x;
}

int Zeitspeichermodell::Wert(Zeitfeld f) const {
    const Bereich& b = bereich(f);
    const auto x = zahl(festgelegt_[index(f)]);
    if (!x) return 0;
    return Ganzzahl<int>(std::clamp(std::floor(*x), static_cast<double>(b.min), static_cast<double>(b.max)), b.min);
}

int Zeitspeichermodell::nummer() const {
    const auto x = zahl(festgelegt_[index(Zeitfeld::Nummer)]);
    if (!x || *x != std::floor(*x) || *x < 1 || *x > 9) return 0;
    return Ganzzahl<int>(*x, 0);
}

double Zeitspeichermodell::Uhrzeit_lesen() const {
    return (3600.0 * Wert(Zeitfeld::Stunde) + 60.0 * Wert(Zeitfeld::Minute) + Wert(Zeitfeld::Sekunde)) / 86400 +
           EINGABE_ZUGABE;
}

void Zeitspeichermodell::laden(int n) {
    if (n < 1 || n > 9) return;
    const std::string text = std::to_string(n);
    if (this->text(Zeitfeld::Nummer) != text || festgelegt(Zeitfeld::Nummer) != text) {
        setzen(Zeitfeld::Nummer, text);
    } else if (!gezeigt_ || *gezeigt_ != zeitpunkt(n)) {
        // The same number changes no text; the instant was stepped meanwhile.
        Sperrwache wache(sperre_);
        zeitpunkt_laden(n);
        Felder_aktualisieren();
    }
}

void Zeitspeichermodell::schliessen() {
    alle_festlegen();
    if (const int n = nummer()) gezeigt_ = zeitpunkt(n);
}

void Zeitspeichermodell::tippen(Zeitfeld f, const std::string& text) { text_[index(f)] = text; }

void Zeitspeichermodell::setzen(Zeitfeld f, const std::string& text) {
    if (text_[index(f)] == text && festgelegt_[index(f)] == text) return;
    text_[index(f)] = text;
    festgelegt_[index(f)] = text;
    Daten_Change(f);
}

void Zeitspeichermodell::festlegen(Zeitfeld f) {
    if (text_[index(f)] == festgelegt_[index(f)]) return;
    festgelegt_[index(f)] = text_[index(f)];
    Daten_Change(f);
}

void Zeitspeichermodell::alle_festlegen() {
    for (int i = 0; i < ZEITFELDANZAHL; ++i) festlegen(static_cast<Zeitfeld>(i));
}

void Zeitspeichermodell::schritt(Zeitfeld f, bool hoch) {
    alle_festlegen();
    const Bereich& b = bereich(f);
    const auto x = zahl(text_[index(f)]);
    if (!x) return;
    const double v = std::clamp(std::floor(*x) + (hoch ? 1 : -1), static_cast<double>(b.min), static_cast<double>(b.max));
    setzen(f, std::to_string(Ganzzahl<int>(v, b.min)));
}

void Zeitspeichermodell::Daten_Change(Zeitfeld f) {
    if (sperre_) return;
    Sperrwache wache(sperre_);

    // Text that is no number counts as one above the minimum.
    const Bereich& b = bereich(f);
    const double x = zahl(text_[index(f)]).value_or(b.min + 1);
    const int v = Ganzzahl<int>(std::clamp(std::floor(x), static_cast<double>(b.min), static_cast<double>(b.max)), b.min);
    text_[index(f)] = festgelegt_[index(f)] = std::to_string(v);

    switch (f) {
    case Zeitfeld::Nummer:
        zeitpunkt_laden(v);
        break;
    case Zeitfeld::Tag:
    case Zeitfeld::Monat:
    case Zeitfeld::Jahr:
    case Zeitfeld::Stunde:
    case Zeitfeld::Minute:
    case Zeitfeld::Sekunde: {
        const int n = nummer();
        if (n == 0) return;
        // The date is read in the calendar in force before this edit.
        speicher_jd_ = JD_begrenzen(JD_aus_Datum(Wert(Zeitfeld::Jahr), Wert(Zeitfeld::Monat), Wert(Zeitfeld::Tag),
                                                 Uhrzeit_lesen(), gregorianisch_gilt_));
        zeitpunkt(n).JD = speicher_jd_;
        break;
    }
    case Zeitfeld::Mondtag:
    case Zeitfeld::Mondmonat:
    case Zeitfeld::Mondjahr:
        // The lunar fields are free inputs: they only name the month and
        // leave the instant alone.
        mondmonatsname_ = Mondmonat_Name(Wert(Zeitfeld::Mondmonat));
        return;
    }
    Felder_aktualisieren();
}

void Zeitspeichermodell::zeitpunkt_laden(int n) {
    const Zeitpunktdaten& zp = zeitpunkt(n);
    name_setzen(zp.Name);
    speicher_jd_ = zp.JD;
    kalenderart_ = zp.Kalender;
    kalendertyp_zeigen(kalenderart_);
    if (beobachter_) beobachter_->gewaehlt(n);
}

void Zeitspeichermodell::Felder_aktualisieren() {
    gregorianisch_gilt_ = Kalender_setzen(speicher_jd_, kalenderart_, gregorianisch_gilt_);
    gregorianisch_ = gregorianisch_gilt_;
    const Zeitfelder t = Zeitfelder_aus_JD(speicher_jd_, gregorianisch_gilt_);
    const int jahr = t.datum.jahr;
    {
        Sperrwache wache(sperre_);
        setzen(Zeitfeld::Stunde, std::to_string(t.stunde));
        setzen(Zeitfeld::Minute, std::to_string(t.minute));
        setzen(Zeitfeld::Sekunde, std::to_string(t.sekunde));
        setzen(Zeitfeld::Tag, std::to_string(t.datum.tag));
        setzen(Zeitfeld::Monat, std::to_string(t.datum.monat));
        setzen(Zeitfeld::Jahr, std::to_string(jahr));
        mondmonatsname_ = Mondmonat_Name(Wert(Zeitfeld::Mondmonat));
    }
    jd_text_ = Format_Zahl(speicher_jd_, "0.000000", gebiet_);
    const bool gleich = kel::Wochentag(JD_aus_Datum(jahr, 1, 1, 0, gregorianisch_gilt_)) ==
                        kel::Wochentag(JD_aus_Datum(jahr, 12, 31, 0, gregorianisch_gilt_));
    jahresart_ = gleich ? Jahresart::Gemeinjahr : Jahresart::Schaltjahr;
    // The weekday of the date shown, taken apart with the same headroom.
    wochentag_ = Format_Datum(t.datum.wochentag, "dddd", gebiet_);
    if (beobachter_) beobachter_->geaendert();
}

void Zeitspeichermodell::kalendertyp_zeigen(unsigned char art) {
    kalendertyp_ = -1; // a kind that was never set: no button is on
    for (int i = 0; i < 3; ++i)
        if (ART[i] == art) kalendertyp_ = i;
}

void Zeitspeichermodell::Kalendertyp_Click(int i) {
    if (i < 0 || i > 2 || i == kalendertyp_) return;
    kalendertyp_ = i;
    const int n = nummer();
    if (n == 0) return;
    kalenderart_ = ART[i];
    zeitpunkt(n).Kalender = kalenderart_;
    Felder_aktualisieren();
}

void Zeitspeichermodell::Julianisches_Datum_eingeben() {
    const int n = nummer();
    if (n == 0) return;
    auto x = zahl(jd_text_);
    if (!x) {
        const double gespeichert = zeitpunkt(n).JD;
        jd_text_ = Gebietszahl_Text(gespeichert, gebiet_);
        x = gespeichert;
    }
    speicher_jd_ = JD_begrenzen(*x + EINGABE_ZUGABE);
    zeitpunkt(n).JD = speicher_jd_;
    Felder_aktualisieren();
}

void Zeitspeichermodell::Zeitspeichername_Change(const std::string& name) { name_setzen(name); }

void Zeitspeichermodell::name_setzen(const std::string& name) {
    if (name == name_) return;
    name_ = name;
    const int n = nummer();
    if (n == 0) return;
    zeitpunkt(n).Name = name_;
    if (beobachter_) beobachter_->benannt(name_);
}

void Zeitspeichermodell::jetzt_Click(double jd_jetzt, bool julianisch) {
    const int n = nummer();
    if (n == 0) return;
    kalenderart_ = julianisch ? KALENDER_JULIANISCH : KALENDER_GREGORIANISCH;
    zeitpunkt(n).Kalender = kalenderart_;
    name_setzen(Name_jetzt(gebiet_));
    kalendertyp_zeigen(kalenderart_);
    speicher_jd_ = JD_begrenzen(jd_jetzt);
    zeitpunkt(n).JD = speicher_jd_;
    Felder_aktualisieren();
}

void Zeitspeichermodell::zurueck(const Zeitpunktdaten& gelesen) {
    const int n = nummer();
    if (n == 0) return;
    zeitpunkt(n) = gelesen;
    name_setzen(gelesen.Name);
    // The reloaded kind is the one in force, also when its button is on already.
    kalenderart_ = gelesen.Kalender;
    kalendertyp_zeigen(kalenderart_);
    speicher_jd_ = gelesen.JD;
    Felder_aktualisieren();
}

} // namespace kel
