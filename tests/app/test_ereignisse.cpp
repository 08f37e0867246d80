#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Ereignisausgabe.h"
#include "app/Ereignisse.h"
#include "app/Start.h"
#include "app/Takt.h"
#include "calendar/Kalender.h"
#include "files/Meldungen.h"
#include "tests/support/Tempordner.h"
#include "tests/support/Zonen.h"

namespace kel {
namespace {

// The clock's state with place 1 at `laenge`/`breite` (west positive) in
// Central Europe or UTC.
struct Uhr {
    Uhr(double laenge, double breite, bool mitteleuropa, const Gebietsschema& g = Gebietsschema::deutsch()) {
        Meldungssammler keine_dateien;
        Starten(z, g, testhilfe::Tempordner().pfad(), keine_dateien);
        Ansicht_einstellen(z);
        if (mitteleuropa) {
            z.Zeitzonen.push_back(testhilfe::Mitteleuropa());
            z.Ort(1).Zone = "2";
        }
        z.Ort(1).Laenge = Gebietszahl_Text(laenge, z.gebiet);
        z.Ort(1).Breite = Gebietszahl_Text(breite, z.gebiet);
    }
    std::vector<Ereignis> liste(double von, double bis, unsigned arten,
                                const std::function<std::string(const std::string&)>& name =
                                    [](const std::string& n) { return n; }) {
        std::vector<Ereignis> e;
        Ereignisse_auflisten(z, {von, bis, arten}, name,
                             [&e](const Ereignis& x) {
                                 e.push_back(x);
                                 return true;
                             });
        return e;
    }
    // The fields the clock shows at `jd`, started there.
    Feldtexte takt(double jd) {
        Ortszeilen zeilen;
        Uhr_stellen(z, zeilen, jd);
        Feldtexte f;
        Takt_Beschriftungen b;
        Taktumgebung u{zeilen, b, f};
        z.Neuberechnung = true; // the rare update runs on this tick
        Timer1_Timer(z, jd, u);
        return f;
    }
    Anwendungszustand z;
};

std::string uhrzeit(const std::string& iso) { return iso.substr(iso.find('T') + 1, 8); }

const Ereignis* finden(const std::vector<Ereignis>& e, const std::string& art, const std::string& tag) {
    for (const auto& x : e)
        if (x.art == art && ISO_Zeitpunkt(x.jd, x.zone, false).substr(0, 10) == tag) return &x;
    return nullptr;
}

// Rise, culmination and set of every listed day are what the clock shows on
// that day at local noon, to the second and word for word: the switch days
// of summer time, a polar summer, and a place far west of its zone.
TEST(Ereignisse, TageslaufWieDieUhrIhnZeigt) {
    struct Fall {
        double laenge, breite;
        bool mitteleuropa;
        int jahr, monat, tag, tage;
    };
    const Fall faelle[] = {{-13.4, 52.5, true, 2027, 3, 26, 4},  {-13.4, 52.5, true, 2027, 10, 30, 3},
                           {-18.9, 69.6, true, 2027, 6, 18, 3},  {-18.9, 69.6, true, 2027, 12, 20, 2},
                           {10.0, 40.0, true, 2027, 1, 10, 2},   {0, -33.9, false, 2027, 7, 1, 3}};
    const char* const arten[] = {"sonnenaufgang", "sonnenkulmination", "sonnenuntergang",
                                 "mondaufgang",   "mondkulmination",   "monduntergang"};
    for (const Fall& f : faelle) {
        Uhr u(f.laenge, f.breite, f.mitteleuropa);
        const double von = JD_aus_Datum(f.jahr, f.monat, f.tag, 0, true);
        const auto liste = u.liste(von, von + f.tage - 1, ereignisarten::SONNE | ereignisarten::MOND);
        for (int t = 0; t < f.tage; ++t) {
            const double tag = von + t;
            // Noon on the local clock, with the offset in force at noon.
            Uhr probe(f.laenge, f.breite, f.mitteleuropa);
            Feldtexte x = probe.takt(tag + 0.5);
            x = probe.takt(tag + 0.5 - probe.z.Zonenoffset);
            const std::string felder[] = {x.SA, x.SK, x.SU, x.MA, x.MK, x.MU};
            const Datum d = Datum_aus_JD(tag, true);
            char iso[16];
            std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", d.jahr, d.monat, d.tag);
            for (int i = 0; i < 6; ++i) {
                SCOPED_TRACE(std::string(iso) + " " + arten[i] + " at " + std::to_string(f.breite));
                const Ereignis* e = nullptr;
                for (const auto& kandidat : liste) {
                    const bool gleicher_tag =
                        kandidat.ganztags ? ISO_Zeitpunkt(kandidat.jd, kandidat.zone, false).substr(0, 10) == iso
                                          : std::floor(kandidat.jd + 0.5 + probe.z.Zonenoffset) - 0.5 == tag;
                    if (kandidat.art == std::string(arten[i]) && gleicher_tag) e = &kandidat;
                }
                ASSERT_NE(e, nullptr);
                if (e->ganztags) {
                    EXPECT_EQ(e->wort, felder[i]);
                } else {
                    // The clock's text is the time on the local clock of that day.
                    EXPECT_EQ(uhrzeit(ISO_Zeitpunkt(e->jd, probe.z.Zonenoffset, false)), felder[i]);
                }
            }
        }
    }
}

// The phases and seasons the clock shows at an instant are in the list at
// the same second (the clock writes them in UT).
TEST(Ereignisse, PhasenUndJahreszeitenWieDieUhrSieZeigt) {
    Uhr u(-13.4, 52.5, true);
    const double jd = JD_aus_Datum(2027, 5, 11, 0.4, true);
    const Feldtexte f = u.takt(jd);
    const auto liste = u.liste(JD_aus_Datum(2027, 1, 1, 0, true), JD_aus_Datum(2027, 12, 31, 0, true),
                               ereignisarten::PHASEN | ereignisarten::JAHRESZEITEN);
    const std::pair<const char*, std::string> faelle[] = {
        {"erstes_viertel", f.erstes_Viertel}, {"vollmond", f.Vollmond}, {"letztes_viertel", f.letztes_Viertel},
        {"neumond", f.Neumond}, {"fruehlingsanfang", f.Fruehling}, {"sommeranfang", f.Sommer},
        {"herbstanfang", f.Herbst}, {"winteranfang", f.Winter}};
    for (const auto& [art, text] : faelle) {
        SCOPED_TRACE(std::string(art) + " " + text);
        bool gefunden = false;
        for (const auto& e : liste) {
            const std::string utc = ISO_Zeitpunkt(e.jd, 0, true);
            // "Mi 11. Mai 27 12:33:45": day of the month and time.
            const std::string tag = std::to_string(std::stoi(utc.substr(8, 2))) + ". ";
            if (e.art == std::string(art) && text.find(" " + tag) == 2 && text.substr(text.size() - 8) == uhrzeit(utc))
                gefunden = true;
        }
        EXPECT_TRUE(gefunden);
    }
}

// Easter Sunday by both rules, as published tables give it (the Julian
// date written in the Gregorian calendar as ISO 8601 has it), and the list
// in time order within its days.
TEST(Ereignisse, OsternUndReihenfolge) {
    Uhr u(0, 51.5, false);
    const auto liste =
        u.liste(JD_aus_Datum(1999, 1, 1, 0, true), JD_aus_Datum(2027, 12, 31, 0, true), ereignisarten::OSTERN);
    const std::pair<const char*, const char*> faelle[] = {
        {"ostern_gregorianisch", "2000-04-23"}, {"ostern_julianisch", "2000-04-30"},
        {"ostern_gregorianisch", "2011-04-24"}, {"ostern_julianisch", "2011-04-24"},
        {"ostern_gregorianisch", "2027-03-28"}, {"ostern_julianisch", "2027-05-02"}};
    for (const auto& [art, tag] : faelle) EXPECT_NE(finden(liste, art, tag), nullptr) << art << " " << tag;
    EXPECT_EQ(liste.size(), 2u * 29);
    for (std::size_t i = 1; i < liste.size(); ++i) EXPECT_LE(liste[i - 1].jd, liste[i].jd);
}

// The list stops when the receiver says so; an unknown kind is refused.
// Under an English interface the names are English unless the caption
// function names the event itself (a caption file's line wins); the machine
// words stay.
TEST(Ereignisse, EnglischeNamen) {
    Uhr u(-13.4, 52.5, true, Oberflaechengebiet(Gebietsschema::deutsch(), true));
    const double von = JD_aus_Datum(2027, 3, 1, 0, true);
    const auto liste = u.liste(von, von + 30, ereignisarten::ALLE & ~ereignisarten::FINSTERNISSE,
                               [](const std::string& n) { return n == "Vollmond" ? std::string("Pleine lune") : n; });
    std::map<std::string, std::string> namen;
    for (const Ereignis& e : liste) namen[e.art] = e.name;
    const std::map<std::string, std::string> erwartet = {
        {"erstes_viertel", "First quarter"}, {"vollmond", "Pleine lune"},  {"letztes_viertel", "Last quarter"},
        {"neumond", "New moon"},            {"fruehlingsanfang", "Start of spring"},
        {"sonnenaufgang", "Sunrise"},       {"sonnenkulmination", "Sun transit"}, {"sonnenuntergang", "Sunset"},
        {"mondaufgang", "Moonrise"},        {"mondkulmination", "Moon transit"},  {"monduntergang", "Moonset"},
        {"ostern_gregorianisch", "Easter Sunday (Gregorian)"}};
    EXPECT_EQ(namen, erwartet);
}

TEST(Ereignisse, AbbrechenUndArten) {
    Uhr u(0, 51.5, false);
    int gesehen = 0;
    const bool fertig = Ereignisse_auflisten(
        u.z, {JD_aus_Datum(2027, 1, 1, 0, true), JD_aus_Datum(2127, 1, 1, 0, true), ereignisarten::ALLE},
        [](const std::string& n) { return n; }, [&gesehen](const Ereignis&) { return ++gesehen < 10; });
    EXPECT_FALSE(fertig);
    EXPECT_EQ(gesehen, 10);
    EXPECT_EQ(Ereignisarten_lesen("phasen,sonne"), ereignisarten::PHASEN | ereignisarten::SONNE);
    for (const char* falsch : {"", "phasen,", "Phasen", "sonne;mond"}) EXPECT_FALSE(Ereignisarten_lesen(falsch));
}

// ISO 8601 for every year the clock holds, and iCalendar's lines: folded at
// 75 octets without splitting a character, text escaped.
TEST(Ereignisse, ISOZeitenUndKalenderzeilen) {
    EXPECT_EQ(ISO_Zeitpunkt(2451545.0, 0, true), "2000-01-01T12:00:00Z");
    EXPECT_EQ(ISO_Zeitpunkt(2451545.0, 5.5 / 24, false), "2000-01-01T17:30:00+05:30");
    EXPECT_EQ(ISO_Zeitpunkt(2451544.5 - 0.5 / 86400, -10.0 / 24, false), "1999-12-31T13:59:59-10:00");
    EXPECT_EQ(ISO_Zeitpunkt(JD_aus_Datum(-584, 3, 1, 0, true), 0, true), "-000584-03-01T00:00:00Z");
    EXPECT_EQ(ISO_Zeitpunkt(JD_aus_Datum(0, 3, 1, 0, true), 0, true), "0000-03-01T00:00:00Z");
    EXPECT_EQ(ISO_Zeitpunkt(JD_aus_Datum(12027, 3, 1, 0, true), 0, true), "+012027-03-01T00:00:00Z");

    std::ostringstream aus;
    Ereignisschreiber s(aus, Ereignisformat::ICS, {std::string(70, 'x') + "Köln; am Rhein, \"Dom\"", 0, 0}, 2451545);
    Ereignis e;
    e.art = "vollmond";
    e.name = "Vollmond";
    e.jd = 2451545;
    s.anfang();
    s.schreiben(e);
    s.ende();
    const std::string ics = aus.str();
    std::vector<std::string> zeilen;
    for (std::size_t a = 0, b; (b = ics.find("\r\n", a)) != std::string::npos; a = b + 2) zeilen.push_back(ics.substr(a, b - a));
    std::string location;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        EXPECT_LE(zeilen[i].size(), 75u);
        if (zeilen[i].rfind("LOCATION:", 0) == 0) {
            location = zeilen[i];
            for (std::size_t k = i + 1; k < zeilen.size() && zeilen[k][0] == ' '; ++k) location += zeilen[k].substr(1);
        }
        // No line starts inside a UTF-8 sequence.
        if (!zeilen[i].empty() && zeilen[i][0] == ' ') {
            EXPECT_NE(static_cast<unsigned char>(zeilen[i][1]) & 0xC0, 0x80);
        }
    }
    EXPECT_EQ(location, "LOCATION:" + std::string(70, 'x') + "Köln\\; am Rhein\\, \"Dom\"");
    EXPECT_NE(ics.find("DTSTART:20000101T120000Z\r\n"), std::string::npos);
    EXPECT_TRUE(Ereignisformat_traegt(Ereignisformat::ICS, JD_aus_Datum(1, 1, 1, 0, true), JD_aus_Datum(9999, 12, 30, 0, true)));
    EXPECT_FALSE(Ereignisformat_traegt(Ereignisformat::ICS, JD_aus_Datum(-1, 1, 1, 0, true), JD_aus_Datum(9, 1, 1, 0, true)));
}

} // namespace
} // namespace kel
