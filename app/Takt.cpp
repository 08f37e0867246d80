#include "app/Takt.h"

#include "text/Ganzzahl.h"
#include "text/Namen.h"

#include <cmath>

#include "text/Winkel.h"
#include "astro/Ephemeride.h"
#include "calendar/Kalender.h"
#include "calendar/Ostern.h"
#include "text/Wertwoerter.h"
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

// A place whose stored coordinates lie outside the globe is computed at 0, 0
// until the user corrects it; its message said so at start.
double Ortslaenge(const Anwendungszustand& z) { return Nutzbare_Laenge(z.Ort(z.Ortsnummer), z.gebiet); }
double Ortsbreite(const Anwendungszustand& z) { return Nutzbare_Breite(z.Ort(z.Ortsnummer), z.gebiet); }

double Zonenoffset_der_Zeile(const Anwendungszustand& z, const Ortszeilen& zeilen) {
    return Gebietszahl_Wert(zeilen.zeile(z.Ortsnummer).offset_text, z.gebiet) / 24;
}

Tageslauf Tageslauf_von(const Anwendungszustand& z, Koerper k, double jd0) {
    const Ephemeride& e = *z.ephemeride;
    const double l = Ortslaenge(z), b = Ortsbreite(z), zone = z.Zonenoffset;
    Tageslauf t;
    t.auf = e.Tagesereignis_von(Tagesvorgang::Aufgang, k, l, b, jd0, zone);
    t.kulmination = e.Tagesereignis_von(Tagesvorgang::Kulmination, k, l, b, jd0, zone);
    if (t.kulmination.sekunde) {
        // The height at the culmination time as shown, to the second. The
        // time is summed from its hours, minutes and seconds, as it always
        // was, so that every height keeps its last digit.
        const auto sekunde = *t.kulmination.sekunde;
        const auto std_ = static_cast<double>(sekunde / 3600);
        const auto min = static_cast<double>(sekunde / 60 % 60);
        const auto sek = static_cast<double>(sekunde % 60);
        const double jd = jd0 + (std_ + min / 60 + sek / 3600) / 24 - zone;
        t.kulminationshoehe = e.Horizont(k, jd, e.Ort(k, jd), l, b).hoehe;
    }
    t.unter = e.Tagesereignis_von(Tagesvorgang::Untergang, k, l, b, jd0, zone);
    return t;
}

std::array<double, 4> Jahreszeiten_des_Jahres(const Anwendungszustand& z, double jd) {
    const Datum d = Datum_aus_JD(jd, z.gregorianisch_gilt);
    // Each search starts from the previous result.
    double j = JD_aus_Datum(d.jahr, 1, 1, 0, z.gregorianisch_gilt);
    std::array<double, 4> t{};
    const double laengen[] = {0, 90, 180, 270};
    for (std::size_t i = 0; i < 4; ++i) t[i] = j = z.ephemeride->naechste_Jahreszeit(j, laengen[i]);
    return t;
}

std::array<double, 4> Phasen_der_Lunation(const Ephemeride& e, double jd) {
    // One lunation, starting about a month before the next new moon.
    return Phasen_ab(e, e.naechste_Mondphase(jd, 0) - 30);
}

std::array<double, 4> Phasen_ab(const Ephemeride& e, double j) {
    std::array<double, 4> t{};
    const double winkel[] = {-90, 180, 90, 0};
    for (std::size_t i = 0; i < 4; ++i) t[i] = j = e.naechste_Mondphase(j, winkel[i]);
    return t;
}

namespace {

bool dezimal(const Anwendungszustand& z) { return z.Winkeldarstellung == ansicht::DEZIMAL; }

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

// Rise, culmination with its height, and set of one body on the local day.
// The moon's heights are approximate: "~" before them.
void auf_kulmination_unter(const Anwendungszustand& z, Koerper k, double jd0, std::string& auf,
                           std::string& kulm, std::string& hoehe, std::string& unter) {
    Tageslauf t = Tageslauf_von(z, k, jd0);
    auf = Tageswort(t.auf.text, z.gebiet);
    kulm = Tageswort(t.kulmination.text, z.gebiet);
    hoehe = t.kulminationshoehe ? (k == Koerper::Mond ? "~" : "") + winkel(*t.kulminationshoehe, 2, z) : "";
    unter = Tageswort(t.unter.text, z.gebiet);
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
    z.Zonenoffset = Zonenoffset_der_Zeile(z, u.zeilen);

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

    const Ephemeride& e = *z.ephemeride;
    const double laenge = Ortslaenge(z), breite = Ortsbreite(z);
    f.lok_St = Winkel_Text(e.Ortssternzeit(jd, laenge) * 24, 2, "Zeit", false, g);

    const Himmelsort sonne = e.Ort(Koerper::Sonne, jd);
    const Himmelsort mond = e.Ort(Koerper::Mond, jd);
    f.EklSonnenBreite = winkel(sonne.breite, 3, z);
    f.EklSonnenLaenge = winkel(sonne.laenge, 3, z);
    f.EklMondBreite = winkel(mond.breite, 3, z);
    f.EklMondLaenge = winkel(mond.laenge, 3, z);

    const Datum ut = Datum_der_Uhrzeit(jd, z.gregorianisch_gilt);
    f.UTC = Format_Datum(ut.wochentag, "ddd ", g) + Format_Zahl(ut.tag, "0\\. ", g) +
            Format_Datum(Tagnummer(1904, ut.monat, 1), "MMM ", g) + Format_Zahl(ut.jahr, "0000 ", g) +
            uhrzeit(ut.bruchteil, g);

    f.AeqSonnenBreite = winkel(sonne.deklination, 3, z);
    f.AeqSonnenLaenge = winkel(sonne.rektaszension, 3, z);
    f.AeqMondBreite = winkel(mond.deklination, 3, z);
    f.AeqMondLaenge = winkel(mond.rektaszension, 3, z);

    f.SoFi = Format_Zahl(e.naechste_Sonnenfinsternis(jd) - jd, "0.00000 d", g);
    f.MoFi = Format_Zahl(e.naechste_Mondfinsternis(jd) - jd, "0.00000 d", g);
    f.Sonne_Zeitgleichung = Format_Zahl(e.Zeitgleichung(jd, sonne) * 24 * 60, "0.00000", g) + " min";

    const Horizontort hs = e.Horizont(Koerper::Sonne, jd, sonne, laenge, breite);
    f.SonnenElevation = winkel(hs.hoehe, 2, z);
    f.SonnenAzimut = winkel(hs.azimut, 2, z);
    const Horizontort hm = e.Horizont(Koerper::Mond, jd, mond, laenge, breite);
    f.MondElevation = "~" + winkel(hm.hoehe, 2, z);
    f.MondAzimut = "~" + winkel(hm.azimut, 2, z);

    f.Sonne_Abstand = Sonnenabstand_Text(sonne.abstand, g);
    f.Mond_Abstand = Format_Zahl(mond.abstand, "0.000 km", g);
    f.SonnenGeschwindigkeit =
        Format_Zahl(e.Radialgeschwindigkeit(Koerper::Sonne, jd, sonne), "0.000 m/s", g);
    f.MondGeschwindigkeit = Format_Zahl(e.Radialgeschwindigkeit(Koerper::Mond, jd, mond), "0.000 m/s", g);

    const bool flaeche = z.Mondphasendarstellung == ansicht::FLAECHE;
    f.Frame48 = flaeche ? u.beschriftungen.Label29 : u.beschriftungen.Label30;
    f.Phase = Format_Zahl(e.Mondphase_aus_Orten(jd, sonne, mond, z.Mondphasendarstellung == ansicht::WINKEL),
                          "0.000000", g);

    z.Taktzaehler = (z.Taktzaehler + 1) % 5;
    if (z.Taktzaehler == 0 || z.Zeitspeichernummer != 0 || z.Neuberechnung) selten(z, u);
}

void selten(Anwendungszustand& z, Taktumgebung& u) {
    Feldtexte& f = u.felder;
    const Gebietsschema& g = z.gebiet;
    const double jd = z.JD_Anzeige;
    const Ephemeride& e = *z.ephemeride;
    u.selten_gelaufen = true;

    const double jd0 = std::floor(jd + 0.5 + z.Zonenoffset) - 0.5;
    auf_kulmination_unter(z, Koerper::Sonne, jd0, f.SA, f.SK, f.SonnenHoehe, f.SU);
    auf_kulmination_unter(z, Koerper::Mond, jd0, f.MA, f.MK, f.MondHoehe, f.MU);

    const Datum d = Datum_aus_JD(jd, z.gregorianisch_gilt);
    const auto jahreszeiten = Jahreszeiten_des_Jahres(z, jd);
    std::string Feldtexte::* const jahreszeitfelder[] = {&Feldtexte::Fruehling, &Feldtexte::Sommer,
                                                         &Feldtexte::Herbst, &Feldtexte::Winter};
    for (std::size_t i = 0; i < 4; ++i) f.*jahreszeitfelder[i] = ereignis_text(jahreszeiten[i], z);
    const auto phasen = Phasen_der_Lunation(e, jd);
    std::string Feldtexte::* const phasenfelder[] = {&Feldtexte::erstes_Viertel, &Feldtexte::Vollmond,
                                                     &Feldtexte::letztes_Viertel, &Feldtexte::Neumond};
    for (std::size_t i = 0; i < 4; ++i) f.*phasenfelder[i] = ereignis_text(phasen[i], z);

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
        u.auftrag.phase = e.Mondphase(jd, true);
    }
}

Zeitmaschinenwechsel Zeitmaschine_stellen(Anwendungszustand& z, Ortszeilen& zeilen, double jetzt) {
    Zeitmaschinenwechsel w;
    const int n = z.Zeitspeichernummer;
    if (n >= 1 && n <= 9) {
        const Zeitpunktdaten& zp = z.Zeitpunkt(n);
        z.gregorianisch_gilt = Kalender_setzen(zp.JD, zp.Kalender, z.gregorianisch_gilt);
        z.Kalenderart = zp.Kalender;
    } else {
        w.live = true;
        z.JD_Anzeige = jetzt;
        Ansicht_einstellen(z);
        z.gregorianisch_gilt = Kalender_setzen(z.JD_Anzeige, z.Kalenderart, z.gregorianisch_gilt);
        w.zone_geaendert = Zeitzone_aktualisieren(zeilen, z.Ortsnummer, z);
    }
    w.gregorianisch = z.gregorianisch_gilt;
    return w;
}

bool Zeitmaschine_vorbereiten(const Anwendungszustand& z, const Ortszeilen& zeilen, double jetzt,
                              Zeitmaschinenschluessel& zuletzt) {
    Zeitmaschinenschluessel jetzt_gilt{z.ephemeride, z.Ephemeridenauswahl, z.Zeitpunkte, z.Ortsnummer,
                                       z.Ort(z.Ortsnummer)};
    if (jetzt_gilt == zuletzt) return false;
    zuletzt = std::move(jetzt_gilt);
    const Takt_Beschriftungen beschriftungen;
    for (int n = 1; n <= 9; ++n) {
        Anwendungszustand kopie = z;
        Ortszeilen zeilen_kopie = zeilen;
        Feldtexte felder;
        kopie.Zeitspeichernummer = n;
        Zeitmaschine_stellen(kopie, zeilen_kopie, jetzt);
        Taktumgebung t{zeilen_kopie, beschriftungen, felder};
        Timer1_Timer(kopie, jetzt, t);
    }
    return true;
}

} // namespace kel
