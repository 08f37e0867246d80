#include "app/Takt.h"

#include "text/Ganzzahl.h"
#include "text/Namen.h"

#include <cmath>

#include "text/Winkel.h"
#include "astro/AufUntergang.h"
#include "astro/Finsternis.h"
#include "astro/Mond.h"
#include "astro/Phasen.h"
#include "astro/Sonne.h"
#include "astro/Transformation.h"
#include "astro/Zeit.h"
#include "calendar/Kalender.h"
#include "calendar/Ostern.h"
#include "text/Windows1252.h"

namespace kel {

const std::vector<std::pair<const char*, std::string Feldtexte::*>>& Feldliste() {
    using F = Feldtexte;
    static const std::vector<std::pair<const char*, std::string F::*>> liste = {
        {"Ortszeit", &F::Ortszeit}, {"UTC", &F::UTC}, {"Julianisches_Datum", &F::Julianisches_Datum},
        {"lok_St", &F::lok_St}, {"Frame(13)", &F::Frame13}, {"Frame(20)", &F::Frame20},
        {"Frame(48)", &F::Frame48},
        {"EklSonnenLänge", &F::EklSonnenLaenge}, {"EklSonnenBreite", &F::EklSonnenBreite},
        {"ÄqSonnenLänge", &F::AeqSonnenLaenge}, {"ÄqSonnenBreite", &F::AeqSonnenBreite},
        {"SonnenAzimut", &F::SonnenAzimut}, {"SonnenElevation", &F::SonnenElevation},
        {"Sonne_Abstand", &F::Sonne_Abstand}, {"SonnenGeschwindigkeit", &F::SonnenGeschwindigkeit},
        {"Sonne_Zeitgleichung", &F::Sonne_Zeitgleichung}, {"SoFi", &F::SoFi},
        {"EklMondLänge", &F::EklMondLaenge}, {"EklMondBreite", &F::EklMondBreite},
        {"ÄqMondLänge", &F::AeqMondLaenge}, {"ÄqMondBreite", &F::AeqMondBreite},
        {"MondAzimut", &F::MondAzimut}, {"MondElevation", &F::MondElevation},
        {"Mond_Abstand", &F::Mond_Abstand}, {"MondGeschwindigkeit", &F::MondGeschwindigkeit},
        {"MoFi", &F::MoFi}, {"Phase", &F::Phase},
        {"SA", &F::SA}, {"SK", &F::SK}, {"SU", &F::SU}, {"SonnenHöhe", &F::SonnenHoehe},
        {"MA", &F::MA}, {"MK", &F::MK}, {"MU", &F::MU}, {"MondHöhe", &F::MondHoehe},
        {"Frühling", &F::Fruehling}, {"Sommer", &F::Sommer}, {"Herbst", &F::Herbst}, {"Winter", &F::Winter},
        {"erstes_Viertel", &F::erstes_Viertel}, {"Vollmond", &F::Vollmond},
        {"letztes_Viertel", &F::letztes_Viertel}, {"Neumond", &F::Neumond},
        {"Osterdatum", &F::Osterdatum}, {"Monddatum", &F::Monddatum},
        {"Ortsbezeichnung", &F::Ortsbezeichnung}, {"Länge", &F::Laenge}, {"Breite", &F::Breite},
    };
    return liste;
}

namespace {

bool dezimal(const Anwendungszustand& z) { return z.Winkeldarstellung == ansicht::DEZIMAL; }

// A place whose stored coordinates lie outside the globe is computed at 0, 0
// until the user corrects it; its message said so at start.
double Ortslaenge(const Anwendungszustand& z) { return Nutzbare_Laenge(z.Ort(z.Ortsnummer), z.gebiet); }
double Ortsbreite(const Anwendungszustand& z) { return Nutzbare_Breite(z.Ort(z.Ortsnummer), z.gebiet); }

std::string winkel(double w, int stellen, const Anwendungszustand& z) {
    return Winkel_Text(w, stellen, "Winkel", dezimal(z), z.gebiet);
}

// Weekday, day and month (through the leap year 1904, so that every Julian or
// Gregorian date can be written) as "Mi 11. Mai ".
std::string tag_und_monat(const Datum& d, const Gebietsschema& g) {
    return Format_Datum(d.wochentag, "ddd ", g) + Format_Datum(Tagnummer(1904, d.monat, d.tag), "d. MMM ", g);
}

std::string uhrzeit(double bruchteil, const Gebietsschema& g) {
    return Winkel_Text(bruchteil * 24, 2, "Zeit", false, g);
}

// The shown clock times are truncated to the second. An instant that lies on
// a whole second can come out a few microseconds short of it (a Julian day's
// resolution is about 40 µs), which would show the second before, or the
// day before at midnight; a tenth of a millisecond of headroom keeps such
// instants right.
Datum Datum_der_Uhrzeit(double jd, bool gregorianisch) {
    constexpr double SPIELRAUM = 1e-4 / 86400; // days
    return Datum_aus_JD(jd + SPIELRAUM, gregorianisch);
}

// The time of day of the instant, rounded to the second, is a full minute:
// the tick re-evaluates the selected place's zone only then.
bool volle_minute(double jd) {
    const double bruch = jd + 0.5 - std::floor(jd + 0.5);
    // An instant that is not a number is at no full minute.
    return Ganzzahl<long long>(std::round(bruch * 86400), 1) % 60 == 0;
}

// Season and phase fields: "So 20. Mär 05 12:33:45".
std::string ereignis_text(double jd, const Anwendungszustand& z) {
    const Datum d = Datum_aus_JD(jd, z.gregorianisch_gilt);
    // The last two characters of the year: 2005 -> "05", 5 -> "5", -43 -> "43", -5 -> "-5".
    std::string jahr = std::to_string(d.jahr);
    if (jahr.size() > 2) jahr = jahr.substr(jahr.size() - 2);
    return tag_und_monat(d, z.gebiet) + jahr + Format_Datum(d.bruchteil, " hh:mm:ss", z.gebiet);
}

struct Koerper {
    const char* name;
    double (*breite)(double);
    double (*laenge)(double);
    double h0;
    const char* vor_hoehe; // the moon's heights are approximate: "~"
};

// Rise, culmination with its height, and set of one body on the local day.
void auf_kulmination_unter(const Anwendungszustand& z, const Koerper& k, double jd0, std::string& auf,
                           std::string& kulm, std::string& hoehe, std::string& unter) {
    const double l = Ortslaenge(z), b = Ortsbreite(z), zone = z.Zonenoffset;
    auf = Auf_Untergang("auf", k.name, l, b, jd0, k.h0, zone);
    const Tagesereignis meridian = Auf_Untergang_Ereignis("Meridian", k.name, l, b, jd0, k.h0, zone);
    kulm = meridian.text;
    if (meridian.sekunde) {
        // The height at the culmination time as shown, to the second. The
        // time is summed from its hours, minutes and seconds, as it always
        // was, so that every height keeps its last digit.
        const auto sekunde = *meridian.sekunde;
        const auto std_ = static_cast<double>(sekunde / 3600);
        const auto min = static_cast<double>(sekunde / 60 % 60);
        const auto sek = static_cast<double>(sekunde % 60);
        const double t = jd0 + (std_ + min / 60 + sek / 3600) / 24 - zone;
        const double eps = Schiefe_linear(t);
        const double beta = k.breite(t);
        const double lambda = k.laenge(t);
        const double delta = Deklination(lambda, beta, eps);
        const double alpha = Rektaszension(lambda, beta, eps, delta);
        hoehe = k.vor_hoehe + winkel(Hoehe(t, l, b, delta, alpha), 2, z);
    } else {
        hoehe.clear();
    }
    unter = Auf_Untergang("unter", k.name, l, b, jd0, k.h0, zone);
}

} // namespace

void Ansicht_einstellen(Anwendungszustand& z) {
    if (z.Mondphasendarstellung != ansicht::WINKEL) z.Mondphasendarstellung = ansicht::FLAECHE;
    if (z.Winkeldarstellung != ansicht::DEZIMAL) z.Winkeldarstellung = ansicht::SEXAGESIMAL;
    const bool julianisch = z.Kalenderdarstellung == ansicht::JULIANISCH;
    if (!julianisch) z.Kalenderdarstellung = ansicht::GREGORIANISCH;
    // The calendar view belongs to the live clock. A shown stored instant
    // carries its own calendar kind, which a view change must not replace.
    if (z.Zeitspeichernummer == 0) {
        z.Kalenderart = julianisch ? KALENDER_JULIANISCH : KALENDER_GREGORIANISCH;
        z.gregorianisch_gilt = !julianisch;
    }
    z.Neuberechnung = true;
}

void Timer1_Timer(Anwendungszustand& z, double systemzeit_jd, Taktumgebung& u) {
    Feldtexte& f = u.felder;
    const Gebietsschema& g = z.gebiet;
    u.selten_gelaufen = false;
    u.zone_geaendert = false;
    u.auftrag = {};

    // The instant.
    z.JD_Anzeige = systemzeit_jd;
    if (z.Zeitspeichernummer != 0) z.JD_Anzeige = z.Zeitpunkt(z.Zeitspeichernummer).JD;
    const double jd = z.JD_Anzeige;

    // Zone refresh once a minute, and the offset in force. A stored instant is
    // evaluated on every tick: it may lie in another season than the minute
    // of the last evaluation, and ticks are rare while it is shown.
    if (volle_minute(jd) || z.Zeitspeichernummer != 0)
        u.zone_geaendert = Zeitzone_aktualisieren(u.zeilen, z.Ortsnummer, z);
    z.Zonenoffset = Gebietszahl_Wert(u.zeilen.zeile(z.Ortsnummer).offset_text, g) / 24;

    z.gregorianisch_gilt = Kalender_setzen(jd, z.Kalenderart, z.gregorianisch_gilt);

    f.Frame20 = z.gregorianisch_gilt ? u.beschriftungen.Label27 : u.beschriftungen.Label28;
    if (z.Zeitspeichernummer != 0) {
        // The kind is a code-page byte; a slot never set has 0, which shows as nothing.
        const char art = static_cast<char>(z.Kalenderart);
        f.Frame20 += " (" + (art ? Windows1252_nach_UTF8(std::string_view(&art, 1)) : std::string()) + ")";
    }

    const Datum lokal = Datum_der_Uhrzeit(jd + z.Zonenoffset, z.gregorianisch_gilt);
    f.Ortszeit = tag_und_monat(lokal, g) + Format_Zahl(lokal.jahr, "0000 ", g) + uhrzeit(lokal.bruchteil, g);

    f.Julianisches_Datum = Format_Zahl(jd, "0.00000", g);

    const double laenge = Ortslaenge(z), breite = Ortsbreite(z);
    f.lok_St = Winkel_Text(Ortssternzeit(jd, laenge) * 24, 2, "Zeit", false, g);

    const double beta_s = Sonnenbreite(jd);
    f.EklSonnenBreite = winkel(beta_s, 3, z);
    const double lambda_s = Sonnenlaenge(jd);
    f.EklSonnenLaenge = winkel(lambda_s, 3, z);
    const double beta_m = Mondbreite(jd);
    f.EklMondBreite = winkel(beta_m, 3, z);
    const double lambda_m = Mondlaenge(jd);
    f.EklMondLaenge = winkel(lambda_m, 3, z);

    const Datum ut = Datum_der_Uhrzeit(jd, z.gregorianisch_gilt);
    f.UTC = Format_Datum(ut.wochentag, "ddd ", g) + Format_Zahl(ut.tag, "0\\. ", g) +
            Format_Datum(Tagnummer(1904, ut.monat, 1), "MMM ", g) + Format_Zahl(ut.jahr, "0000 ", g) +
            uhrzeit(ut.bruchteil, g);

    const double eps = Schiefe_linear(jd);
    const double delta_s = Deklination(lambda_s, beta_s, eps);
    f.AeqSonnenBreite = winkel(delta_s, 3, z);
    const double alpha_s = Rektaszension(lambda_s, beta_s, eps, delta_s);
    f.AeqSonnenLaenge = winkel(alpha_s, 3, z);
    const double delta_m = Deklination(lambda_m, beta_m, eps);
    f.AeqMondBreite = winkel(delta_m, 3, z);
    const double alpha_m = Rektaszension(lambda_m, beta_m, eps, delta_m);
    f.AeqMondLaenge = winkel(alpha_m, 3, z);

    f.SoFi = Format_Zahl(naechste_Sonnenfinsternis(jd) - jd, "0.00000 d", g);
    f.MoFi = Format_Zahl(naechste_Mondfinsternis(jd) - jd, "0.00000 d", g);
    f.Sonne_Zeitgleichung = Format_Zahl(Zeitgleichung(jd, alpha_s) * 24 * 60, "0.00000", g) + " min";

    const double h_s = Hoehe(jd, laenge, breite, delta_s, alpha_s);
    f.SonnenElevation = winkel(h_s, 2, z);
    f.SonnenAzimut = winkel(Azimut(jd, laenge, breite, h_s, delta_s, alpha_s), 2, z);
    const double h_m = Hoehe(jd, laenge, breite, delta_m, alpha_m);
    f.MondElevation = "~" + winkel(h_m, 2, z);
    f.MondAzimut = "~" + winkel(Azimut(jd, laenge, breite, h_m, delta_m, alpha_m), 2, z);

    const double r_s = Sonnenabstand(jd);
    f.Sonne_Abstand = Format_Zahl(r_s, "0.000000000 A\\E", g);
    const double r_m = Mondabstand(jd);
    f.Mond_Abstand = Format_Zahl(r_m, "0.000 km", g);

    // Radial velocities: backward difference over the two seconds before the instant.
    const double vorher = jd - 2.0 / 24 / 60 / 60;
    f.SonnenGeschwindigkeit = Format_Zahl((r_s - Sonnenabstand(vorher)) / 2 * 149597870000.0, "0.000 m/s", g);
    f.MondGeschwindigkeit = Format_Zahl((r_m - Mondabstand(vorher)) / 2 * 1000, "0.000 m/s", g);

    const bool flaeche = z.Mondphasendarstellung == ansicht::FLAECHE;
    f.Frame48 = flaeche ? u.beschriftungen.Label29 : u.beschriftungen.Label30;
    f.Phase = Format_Zahl(Mondphase_aus_Laengen(lambda_s, lambda_m, z.Mondphasendarstellung == ansicht::WINKEL),
                          "0.000000", g);

    z.Taktzaehler = (z.Taktzaehler + 1) % 5;
    if (z.Taktzaehler == 0 || z.Zeitspeichernummer != 0 || z.Neuberechnung) selten(z, u);
}

void selten(Anwendungszustand& z, Taktumgebung& u) {
    Feldtexte& f = u.felder;
    const Gebietsschema& g = z.gebiet;
    const double jd = z.JD_Anzeige;
    u.selten_gelaufen = true;

    const double jd0 = std::floor(jd + 0.5 + z.Zonenoffset) - 0.5;
    auf_kulmination_unter(z, {"Sonne", Sonnenbreite, Sonnenlaenge, -0.83333, ""}, jd0, f.SA, f.SK, f.SonnenHoehe, f.SU);
    auf_kulmination_unter(z, {"Mond", Mondbreite, Mondlaenge, 0.13333, "~"}, jd0, f.MA, f.MK, f.MondHoehe, f.MU);

    const Datum d = Datum_aus_JD(jd, z.gregorianisch_gilt);
    // Each search starts from the previous result.
    double j = JD_aus_Datum(d.jahr, 1, 1, 0, z.gregorianisch_gilt);
    const std::pair<double, std::string Feldtexte::*> jahreszeiten[] = {
        {0, &Feldtexte::Fruehling}, {90, &Feldtexte::Sommer}, {180, &Feldtexte::Herbst}, {270, &Feldtexte::Winter}};
    for (const auto& [laenge, feld] : jahreszeiten) {
        j = naechste_Jahreszeit(j, laenge);
        f.*feld = ereignis_text(j, z);
    }
    // One lunation, starting about a month before the next new moon.
    j = naechste_Mondphase(jd, 0) - 30;
    const std::pair<double, std::string Feldtexte::*> phasen[] = {{-90, &Feldtexte::erstes_Viertel},
                                                                  {180, &Feldtexte::Vollmond},
                                                                  {90, &Feldtexte::letztes_Viertel},
                                                                  {0, &Feldtexte::Neumond}};
    for (const auto& [phasenwinkel, feld] : phasen) {
        j = naechste_Mondphase(j, phasenwinkel);
        f.*feld = ereignis_text(j, z);
    }

    f.Osterdatum = Ostern(d.jahr, z.gregorianisch_gilt, g);

    // The lunar calendar is shown only where its schematic rules hold:
    // Gregorian dates from 2 January 1900 to 17 December 2199.
    if (jd >= 2415021.5 && jd < 2524579.5 && z.gregorianisch_gilt) {
        const Monddatum m = Mondkalender(d.jahr, d.monat, d.tag, z.gregorianisch_gilt);
        f.Monddatum = std::to_string(m.tag) + ". " + Mondmonat_Name(m.monat) + " (" + std::to_string(m.monat) +
                      ".) " + std::to_string(m.jahr);
    } else {
        f.Monddatum.clear();
    }

    const Ortsdaten& ort = z.Ort(z.Ortsnummer);
    f.Ortsbezeichnung = ort.Name;
    f.Laenge = winkel(Ortslaenge(z), 2, z);
    f.Breite = winkel(Ortsbreite(z), 2, z);
    f.Frame13 = u.zeilen.zeile(z.Ortsnummer).zonenname;

    u.auftrag.sonnenbild = true;
    u.auftrag.jd = jd;
    z.Schattenzaehler = (z.Schattenzaehler + 1) % 60;
    if (z.Schattenzaehler == 0 || z.Zeitspeichernummer != 0 || z.Neuberechnung) {
        z.Neuberechnung = false;
        u.auftrag.mondschatten = true;
        u.auftrag.phase = Mondphase(jd, true);
    }
}

} // namespace kel
