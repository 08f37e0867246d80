#include <gtest/gtest.h>

#include <string>

#include "app/Start.h"
#include "app/Takt.h"
#include "astro/GenaueEphemeride.h"
#include "calendar/Kalender.h"
#include "files/Meldungen.h"
#include "tests/support/Tempordner.h"
#include "tests/support/Uhrzeit.h"
#include "tests/support/Zonen.h"

namespace kel {
namespace {

// The clock's state as the start-up leaves it in a folder without data files
// (the defaults), the view applied, place 1 evaluated in its zone.
struct Uhr {
    explicit Uhr(const Gebietsschema& g = Gebietsschema::deutsch()) {
        Meldungssammler keine_dateien;
        Starten(z, g, testhilfe::Tempordner().pfad(), keine_dateien);
        Ansicht_einstellen(z);
        zeilen.zeile(1).zonennummer = 1;
    }
    // A zone of Central Europe (2005 rules) as zone 2 for place 1.
    void mitteleuropa() {
        z.Zeitzonen.push_back(testhilfe::Mitteleuropa());
        z.Ort(1).Zone = "2";
        zeilen.zeile(1).zonennummer = 2;
    }
    void ort(const std::string& name, double laenge, double breite) {
        z.Ort(1).Name = name;
        z.Ort(1).Laenge = Gebietszahl_Text(laenge, z.gebiet);
        z.Ort(1).Breite = Gebietszahl_Text(breite, z.gebiet);
    }
    // One tick at `jd`: the live clock set there, or the chosen stored instant.
    const Feldtexte& takt(double jd) {
        if (z.Zeitspeichernummer == 0) Uhr_stellen(z, zeilen, jd);
        Taktumgebung u{zeilen, beschriftungen, felder};
        Timer1_Timer(z, jd, u);
        selten_gelaufen = u.selten_gelaufen;
        auftrag = u.auftrag;
        return felder;
    }
    Anwendungszustand z;
    Ortszeilen zeilen;
    Takt_Beschriftungen beschriftungen;
    Feldtexte felder;
    bool selten_gelaufen = false;
    Bildauftrag auftrag;
};

double jd_greg(int j, int m, int d, int h = 0, int min = 0, int s = 0) {
    return JD_aus_Datum(j, m, d, (h * 3600 + min * 60 + s) / 86400.0, true);
}

TEST(Takt, OrtszeitUndUTCUnterscheidenSichUmDenZonenoffset) {
    Uhr u;
    u.mitteleuropa();
    const Feldtexte& f = u.takt(jd_greg(2005, 5, 11, 12, 3, 27));
    EXPECT_EQ(f.Ortszeit, "Mi 11. Mai 2005 14:03:27");
    EXPECT_EQ(f.UTC, "Mi 11. Mai 2005 12:03:27");
    EXPECT_DOUBLE_EQ(u.z.Zonenoffset, 2.0 / 24);
    EXPECT_EQ(f.Frame20, "Universalzeit Gregorianisch");
    EXPECT_EQ(f.Frame13, "MESZ"); // the first tick after a view change runs the rare update

    // In winter the same zone is one hour ahead; across midnight the dates differ.
    const Feldtexte& w = u.takt(jd_greg(2005, 1, 4, 23, 30, 0));
    EXPECT_EQ(w.Ortszeit, "Mi 5. Jan 2005 0:30:00");
    EXPECT_EQ(w.UTC, "Di 4. Jan 2005 23:30:00");
    // Times are truncated, but an instant on a whole second is not shown a
    // second early because its Julian day is a hair below it.
    EXPECT_EQ(u.takt(jd_greg(2005, 1, 5, 0, 0, 0)).UTC, "Mi 5. Jan 2005 0:00:00");
    for (int s = 0; s < 600; ++s) {
        const Feldtexte& t = u.takt(jd_greg(2005, 1, 4, 23, 30, s));
        ASSERT_EQ(t.UTC.substr(t.UTC.size() - 5), Format_Zahl(30 + s / 60, "00", u.z.gebiet) + ":" +
                                                      Format_Zahl(s % 60, "00", u.z.gebiet)) << t.UTC;
    }
}

TEST(Takt, JahreUndKalender) {
    Uhr u;
    // Year 44 BC (astronomical -43), Julian calendar.
    u.z.Kalenderdarstellung = "julianisch";
    Ansicht_einstellen(u.z);
    const Feldtexte& f = u.takt(JD_aus_Datum(-43, 3, 15, 0.5, false));
    EXPECT_NE(f.Ortszeit.find("15. Mär -0043 "), std::string::npos) << f.Ortszeit;
    EXPECT_NE(f.UTC.find("15. Mär -0043 12:00:00"), std::string::npos) << f.UTC;
    EXPECT_EQ(f.Frame20, "Universalzeit Julianisch");
    // 29 February 1900 exists only in the Julian calendar and is still written.
    const Feldtexte& s = u.takt(JD_aus_Datum(1900, 2, 29, 0.25, false));
    EXPECT_EQ(s.Ortszeit.substr(s.Ortszeit.find(' ') + 1), "29. Feb 1900 6:00:00");
    EXPECT_EQ(s.UTC.substr(s.UTC.find(' ') + 1), "29. Feb 1900 6:00:00");
    EXPECT_EQ(s.Julianisches_Datum, "2415091,75000");
}

TEST(Takt, GespeicherterZeitpunktMitBuchstabe) {
    Uhr u;
    u.z.Zeitpunkt(3) = {jd_greg(2005, 5, 11, 12), "Mittag", 'J'};
    u.z.Zeitspeichernummer = 3;
    u.z.Kalenderart = 'J';
    const Feldtexte& f = u.takt(2460000.0); // the system time is replaced by the stored instant
    EXPECT_EQ(f.Frame20, "Universalzeit Julianisch (J)");
    EXPECT_EQ(f.UTC, "Mi 28. Apr 2005 12:00:00");
    EXPECT_EQ(f.Julianisches_Datum, "2453502,00000");
    EXPECT_TRUE(u.selten_gelaufen); // every tick of a stored instant runs the rare update
    EXPECT_TRUE(u.auftrag.mondschatten);
    EXPECT_TRUE(f.Monddatum.empty()); // lunar dates only under the Gregorian calendar

    u.z.Zeitpunkt(3).Kalender = u.z.Kalenderart = 0xE4; // a code-page letter read from the file
    EXPECT_EQ(u.takt(0).Frame20, "Universalzeit Julianisch (ä)");
    u.z.Zeitpunkt(3).Kalender = 'A';
    u.z.Kalenderart = 'A';
    EXPECT_EQ(u.takt(0).Frame20, "Universalzeit Gregorianisch (A)");
    u.z.Zeitspeichernummer = 0;
    u.z.Kalenderart = 'G';
    EXPECT_EQ(u.takt(jd_greg(2005, 5, 11)).Frame20, "Universalzeit Gregorianisch");
}

TEST(Takt, DezimalUndSexagesimal) {
    Uhr u;
    u.ort("Berlin", -13.4, 52.5);
    const double jd = jd_greg(2005, 5, 11, 12);
    const Feldtexte sex = u.takt(jd);
    EXPECT_EQ(sex.Laenge, "-13°24'00''");
    EXPECT_EQ(sex.Breite, "52°30'00''");
    u.z.Winkeldarstellung = "dezimal";
    Ansicht_einstellen(u.z);
    const Feldtexte dez = u.takt(jd);
    EXPECT_EQ(dez.Laenge, "-13,400°");
    EXPECT_EQ(dez.Breite, "52,500°");
    // Every angle field changes form, with three places (6 decimals) or two (3 decimals).
    for (auto fld : {&Feldtexte::EklSonnenLaenge, &Feldtexte::AeqMondBreite}) {
        EXPECT_NE((sex.*fld).find("'''"), std::string::npos) << sex.*fld;
        const std::string& d = dez.*fld;
        ASSERT_NE(d.find(','), std::string::npos) << d;
        EXPECT_EQ(d.size() - d.find(',') - 1, 6 + 2) << d; // six digits and "°" (2 bytes)
    }
    EXPECT_EQ(dez.SonnenElevation.size() - dez.SonnenElevation.find(',') - 1, 3 + 2u) << dez.SonnenElevation;
    // Same value in both forms: the decimal text read back agrees with the sexagesimal one.
    EXPECT_EQ(sex.Julianisches_Datum, dez.Julianisches_Datum);
    EXPECT_NE(dez.Sonne_Abstand.find(" AE"), std::string::npos);
    EXPECT_NE(dez.Mond_Abstand.find(" km"), std::string::npos);
    EXPECT_NE(dez.SoFi.find(" d"), std::string::npos);
    EXPECT_NE(dez.Sonne_Zeitgleichung.find(" min"), std::string::npos);
    EXPECT_EQ(dez.Frame48, "Phase (Fläche)");
    u.z.Mondphasendarstellung = "Winkel";
    Ansicht_einstellen(u.z);
    EXPECT_EQ(u.takt(jd).Frame48, "Phase (Winkel)");
}

TEST(Takt, MondUnterDemHorizontUndOhneKulmination) {
    Uhr u;
    u.ort("Berlin", -13.4, 52.5);
    // Over a month at hourly steps the moon is below the horizon at some hour.
    bool unter_horizont = false;
    double start = jd_greg(2005, 5, 1);
    for (int h = 0; h < 24 * 30 && !unter_horizont; ++h) {
        const Feldtexte& f = u.takt(start + h / 24.0);
        ASSERT_EQ(f.MondElevation.substr(0, 1), "~");
        ASSERT_EQ(f.MondAzimut.substr(0, 1), "~");
        unter_horizont = f.MondElevation.rfind("~-", 0) == 0;
    }
    EXPECT_TRUE(unter_horizont);
    // Once a month the moon does not culminate on a local day: no height then.
    bool ohne = false;
    for (int d = 0; d < 31 && !ohne; ++d) {
        u.z.Neuberechnung = true;
        const Feldtexte& f = u.takt(start + d);
        if (f.MK == "nicht") {
            ohne = true;
            EXPECT_EQ(f.MondHoehe, "");
        } else {
            EXPECT_EQ(f.MondHoehe.substr(0, 1), "~");
            EXPECT_EQ(f.MK.size(), 8u) << f.MK;
        }
    }
    EXPECT_TRUE(ohne);
}

// The whole-day words of rise and set, in the interface's language; a
// German locale under an English interface keeps its decimal comma.
TEST(Takt, PolartagUndPolarnacht) {
    struct Fall {
        Gebietsschema g;
        const char *immer, *nie, *einheit;
    } const faelle[] = {{Gebietsschema::deutsch(), "immer", "nie", " AE"},
                        {Gebietsschema::englisch(), "immer", "nie", " AE"},
                        {Oberflaechengebiet(Gebietsschema::deutsch(), true), "always", "never", " AU"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.immer);
        Uhr u(f.g);
        u.ort("Longyearbyen", -15.6, 78.2);
        u.z.Neuberechnung = true;
        const Feldtexte& sommer = u.takt(jd_greg(2005, 6, 21, 12));
        EXPECT_EQ(sommer.SA, f.immer);
        EXPECT_EQ(sommer.SU, f.nie);
        EXPECT_EQ(sommer.SK.size(), 8u);
        EXPECT_FALSE(sommer.SonnenHoehe.empty());
        // About 1.0162 AU (cut after four places): the number as the locale
        // writes it, then the unit.
        EXPECT_EQ(sommer.Sonne_Abstand.substr(0, 6) + sommer.Sonne_Abstand.substr(sommer.Sonne_Abstand.size() - 3),
                  Format_Zahl(1.0162, "0.0000", f.g) + f.einheit);
        u.z.Neuberechnung = true;
        const Feldtexte& winter = u.takt(jd_greg(2005, 12, 21, 12));
        EXPECT_EQ(winter.SA, f.nie);
        EXPECT_EQ(winter.SU, f.immer);
    }
}

TEST(Takt, JahreszeitenPhasenOsternMonddatum) {
    Uhr u;
    u.z.Neuberechnung = true;
    const Feldtexte& f = u.takt(jd_greg(2005, 5, 13, 12));
    EXPECT_EQ(f.Fruehling.substr(0, 18), "So 20. Mär 05 12:");
    EXPECT_EQ(f.Osterdatum, "27. Mär 2005");
    EXPECT_EQ(f.Monddatum, "4. Sivannu (3.) 2005");
    EXPECT_EQ(f.Ortsbezeichnung, "Greenwich");
    EXPECT_EQ(f.Breite, "51°28'40''");
    EXPECT_EQ(f.Frame13, "UTC");
    // The phases of one lunation, in order, ending with the next new moon.
    for (auto fld : {&Feldtexte::erstes_Viertel, &Feldtexte::Vollmond, &Feldtexte::letztes_Viertel,
                            &Feldtexte::Neumond})
    {
        const std::string& t = f.*fld;
        ASSERT_GE(t.size(), 21u) << t;
        EXPECT_EQ(t.substr(t.size() - 12, 4), " 05 ") << t;
        EXPECT_EQ(t[t.size() - 3], ':') << t;
    }

    // One-character years in the season fields; the lunar date only from 1900 to 2199.
    u.z.Neuberechnung = true;
    const Feldtexte& fruehe = u.takt(jd_greg(5, 6, 1, 12));
    EXPECT_NE(fruehe.Fruehling.find(" 5 "), std::string::npos) << fruehe.Fruehling;
    u.z.Neuberechnung = true;
    const Feldtexte& vor = u.takt(jd_greg(-5, 6, 1, 12));
    EXPECT_NE(vor.Fruehling.find(" -5 "), std::string::npos) << vor.Fruehling;
    u.z.Neuberechnung = true;
    const Feldtexte& caesar = u.takt(jd_greg(-43, 6, 1, 12));
    EXPECT_NE(caesar.Fruehling.find(" 43 "), std::string::npos) << caesar.Fruehling;
    EXPECT_EQ(fruehe.Monddatum, "");
    u.z.Neuberechnung = true;
    EXPECT_EQ(u.takt(2415021.5 - 1e-5).Monddatum, "");
    u.z.Neuberechnung = true;
    EXPECT_EQ(u.takt(2415021.5).Monddatum, "1. Sabadhu (11.) 1899");
    u.z.Neuberechnung = true;
    EXPECT_EQ(u.takt(2524579.5).Monddatum, "");
    u.z.Neuberechnung = true;
    EXPECT_EQ(u.takt(2524579.5 - 0.5).Monddatum, "29. Kislivu (9.) 2199");
}

// The tick asks the ephemeris in the state: with the precise one the
// lunation of January 2000 shows as the published phases (UT, to the
// minute): first quarter 14 January 13:34, full moon 21 January 04:40, last
// quarter 28 January 07:57, new moon 5 February 13:03. The series are up to
// some minutes off; the default comes back when the state points at it again.
TEST(Takt, GenaueEphemerideGibtDieFelder) {
    if (!Genaue_Ephemeride_gebaut()) GTEST_SKIP() << "built without the Swiss Ephemeris";
    const auto genau = Genaue_Ephemeride_oeffnen();
    Uhr u;
    const double jd = jd_greg(2000, 1, 10, 12);
    u.z.Neuberechnung = true;
    const Feldtexte reihen = u.takt(jd);
    u.z.ephemeride = genau.get();
    u.z.Neuberechnung = true;
    const Feldtexte f = u.takt(jd);
    const std::pair<std::string Feldtexte::*, std::pair<const char*, int>> phasen[] = {
        {&Feldtexte::erstes_Viertel, {"Fr 14. Jan 00", 13 * 3600 + 34 * 60}},
        {&Feldtexte::Vollmond, {"Fr 21. Jan 00", 4 * 3600 + 40 * 60}},
        {&Feldtexte::letztes_Viertel, {"Fr 28. Jan 00", 7 * 3600 + 57 * 60}},
        {&Feldtexte::Neumond, {"Sa 5. Feb 00", 13 * 3600 + 3 * 60}}};
    for (const auto& [feld, erwartet] : phasen) {
        const std::string& t = f.*feld;
        ASSERT_GT(t.size(), 9u) << t;
        EXPECT_EQ(t.substr(0, t.size() - 9), erwartet.first) << t;
        EXPECT_NEAR(testhilfe::Uhrzeit_Sekunden(t.substr(t.size() - 8)), erwartet.second, 31) << t;
        EXPECT_NE(t, reihen.*feld);
    }
    EXPECT_NE(f.EklMondLaenge, reihen.EklMondLaenge);
    u.z.ephemeride = &Reihenephemeride();
    u.z.Neuberechnung = true;
    EXPECT_EQ(u.takt(jd).Vollmond, reihen.Vollmond);
}

// The time machine made ready while the live clock runs: a switch to each
// stored instant then shows what a fresh ephemeris shows there, and the
// preparation runs again only when what it depends on changes.
TEST(Takt, ZeitmaschineVorbereitetWieFrisch) {
    if (!Genaue_Ephemeride_gebaut()) GTEST_SKIP() << "built without the Swiss Ephemeris";
    const auto warm = Genaue_Ephemeride_oeffnen();
    Uhr u;
    u.ort("Tromsø", -18.95, 69.65);
    u.z.ephemeride = warm.get();
    const double jetzt = jd_greg(2026, 12, 13, 15, 30, 7.4);
    for (int n = 1; n <= 9; ++n)
        u.z.Zeitpunkt(n) = {jetzt + (n - 5) * 2557.3 + n * 0.1234, "", KALENDER_GREGORIANISCH};
    Zeitmaschinenschluessel vorbereitet;
    const auto vorbereiten = [&] {
        u.z.Zeitspeichernummer = 0;
        u.takt(jetzt);
        const bool lief = Zeitmaschine_vorbereiten(u.z, u.zeilen, jetzt, vorbereitet);
        // The state is left as it was.
        EXPECT_EQ(u.z.Zeitspeichernummer, 0);
        EXPECT_EQ(u.z.ephemeride, warm.get());
        return lief;
    };
    const auto wie_frisch = [&] {
        for (int n = 1; n <= 9; ++n) {
            u.z.Zeitspeichernummer = n;
            Zeitmaschine_stellen(u.z, u.zeilen, jetzt);
            const Feldtexte gezeigt = u.takt(jetzt);
            const auto frisch = Genaue_Ephemeride_oeffnen();
            u.z.ephemeride = frisch.get();
            const Feldtexte erwartet = u.takt(jetzt);
            u.z.ephemeride = warm.get();
            for (const auto& [name, feld] : Feldliste())
                EXPECT_EQ(gezeigt.*feld, erwartet.*feld) << n << " " << name;
        }
    };
    EXPECT_TRUE(vorbereiten());
    EXPECT_FALSE(vorbereiten());
    wie_frisch();
    u.z.Zeitpunkt(4).JD += 1;
    EXPECT_TRUE(vorbereiten());
    // Another place: nothing kept for the first one is shown for it.
    u.ort("Longyearbyen", -15.6, 78.2);
    EXPECT_TRUE(vorbereiten());
    wie_frisch();
}

TEST(Takt, ZaehlerUndNeuberechnung) {
    Uhr u;
    double jd = jd_greg(2005, 5, 11, 12, 0, 10); // not at a full minute
    u.z.Neuberechnung = false;
    int selten = 0;
    for (int i = 0; i < 10; ++i) {
        u.takt(jd + i * 0.2 / 86400);
        if (u.selten_gelaufen) {
            ++selten;
            EXPECT_EQ(u.z.Taktzaehler, 0);
        }
    }
    EXPECT_EQ(selten, 2); // every fifth tick of the live clock
    // A set Neuberechnung forces the rare update and the shadow at once, then clears.
    u.z.Neuberechnung = true;
    u.takt(jd);
    EXPECT_TRUE(u.selten_gelaufen);
    EXPECT_TRUE(u.auftrag.mondschatten);
    EXPECT_TRUE(u.auftrag.sonnenbild);
    EXPECT_FALSE(u.z.Neuberechnung);
    // Without it the shadow is redrawn on every sixtieth rare update only.
    int schatten = 0;
    for (int i = 0; i < 5 * 60; ++i) {
        u.takt(jd);
        if (u.auftrag.mondschatten) ++schatten;
    }
    EXPECT_EQ(schatten, 1);
}

TEST(Takt, ZoneWirdZurVollenMinuteNeuBewertet) {
    Uhr u;
    u.mitteleuropa();
    u.takt(jd_greg(2005, 3, 27, 0, 59, 0));
    EXPECT_EQ(u.zeilen.zeile(1).zonenname, "MEZ");
    // The tick itself re-evaluates only within half a second of a full minute.
    auto tick = [&](double jd) {
        Taktumgebung t{u.zeilen, u.beschriftungen, u.felder};
        Timer1_Timer(u.z, jd, t);
    };
    tick(jd_greg(2005, 3, 27, 1, 0, 0) - 0.6 / 86400);
    EXPECT_EQ(u.zeilen.zeile(1).zonenname, "MEZ");
    Taktumgebung t{u.zeilen, u.beschriftungen, u.felder};
    Timer1_Timer(u.z, jd_greg(2005, 3, 27, 1, 0, 0) + 0.4 / 86400, t);
    EXPECT_EQ(u.zeilen.zeile(1).zonenname, "MESZ");
    EXPECT_TRUE(t.zone_geaendert); // the places dialog learns that its row changed
    EXPECT_DOUBLE_EQ(u.z.Zonenoffset, 2.0 / 24);
    EXPECT_EQ(u.felder.Ortszeit.substr(u.felder.Ortszeit.size() - 7), "3:00:00");
    Timer1_Timer(u.z, jd_greg(2005, 3, 27, 1, 1, 0), t);
    EXPECT_FALSE(t.zone_geaendert);
}

} // namespace
} // namespace kel
