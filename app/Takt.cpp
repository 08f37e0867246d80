#include "app/Takt.h"

#include "calendar/Kalender.h"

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

void Timer1_Timer(Anwendungszustand& z, double systemzeit_jd, const Takt_Beschriftungen& b, Feldtexte& f) {
    z.JD_Anzeige = systemzeit_jd;
    if (z.Zeitspeichernummer != 0) z.JD_Anzeige = z.Zeitpunkt(z.Zeitspeichernummer).JD;

    z.gregorianisch_gilt = Kalender_setzen(z.JD_Anzeige, z.Kalenderart, z.gregorianisch_gilt);

    f.Frame20 = z.gregorianisch_gilt ? b.Label27 : b.Label28;
    if (z.Zeitspeichernummer != 0) f.Frame20 += std::string(" (") + static_cast<char>(z.Kalenderart) + ")";

    f.Julianisches_Datum = Format_Zahl(z.JD_Anzeige, "0.00000", z.gebiet);

    z.Taktzaehler = (z.Taktzaehler + 1) % 5;
}

} // namespace kel
