#include <benchmark/benchmark.h>

#include "app/Start.h"
#include "app/Takt.h"
#include "astro/GenaueEphemeride.h"
#include "files/Meldungen.h"

namespace {

struct Uhr {
    Uhr() {
        // Start-up in a folder without data files: the defaults.
        kel::Meldungssammler keine_dateien;
        kel::Starten(z, kel::Gebietsschema::deutsch(), "/nonexistent", keine_dateien);
        kel::Ansicht_einstellen(z);
        z.Ort(1) = {.Name = "Berlin", .Breite = "52,5", .Laenge = "-13,4", .Zone = "1"};
        kel::Uhr_stellen(z, zeilen, 2461387.3);
    }
    kel::Anwendungszustand z;
    kel::Ortszeilen zeilen;
    kel::Takt_Beschriftungen b;
    kel::Feldtexte f;
};

// One tick of the live clock between rare updates (full minutes avoided, so
// the zone is not re-evaluated).
void BM_Takt(benchmark::State& s) {
    Uhr u;
    double jd = 2461387.3 + 7.0 / 86400;
    for (auto _ : s) {
        u.z.Taktzaehler = 0;
        u.z.Neuberechnung = false;
        kel::Taktumgebung t{u.zeilen, u.b, u.f};
        kel::Timer1_Timer(u.z, jd, t);
        jd += 0.2 / 86400;
        if (t.selten_gelaufen) s.SkipWithError("rare update ran");
    }
}
BENCHMARK(BM_Takt)->Unit(benchmark::kMicrosecond);

void BM_selten(benchmark::State& s) {
    Uhr u;
    double jd = 2461387.3;
    for (auto _ : s) {
        u.z.JD_Anzeige = jd;
        kel::Taktumgebung t{u.zeilen, u.b, u.f};
        kel::selten(u.z, t);
        jd += 1.0 / 86400;
    }
}
BENCHMARK(BM_selten)->Unit(benchmark::kMicrosecond);

// The same with the precise ephemeris in the state (where it is built).
void BM_Takt_genau(benchmark::State& s) {
    const auto genau = kel::Genaue_Ephemeride_oeffnen();
    if (!genau) {
        s.SkipWithError("built without the Swiss Ephemeris");
        return;
    }
    Uhr u;
    u.z.ephemeride = genau.get();
    double jd = 2461387.3 + 7.0 / 86400;
    for (auto _ : s) {
        u.z.Taktzaehler = 0;
        u.z.Neuberechnung = false;
        kel::Taktumgebung t{u.zeilen, u.b, u.f};
        kel::Timer1_Timer(u.z, jd, t);
        jd += 0.2 / 86400;
        if (t.selten_gelaufen) s.SkipWithError("rare update ran");
    }
}
BENCHMARK(BM_Takt_genau)->Unit(benchmark::kMicrosecond);

// A tick right after a jump of the time machine to an instant years away,
// for which nothing is kept (the eclipses included). The rare update is left
// out, as in BM_Takt.
void BM_Sprung_genau(benchmark::State& s) {
    const auto genau = kel::Genaue_Ephemeride_oeffnen();
    if (!genau) {
        s.SkipWithError("built without the Swiss Ephemeris");
        return;
    }
    Uhr u;
    u.z.ephemeride = genau.get();
    long sprung = 0;
    for (auto _ : s) {
        u.z.Taktzaehler = 0;
        u.z.Neuberechnung = false;
        kel::Taktumgebung t{u.zeilen, u.b, u.f};
        // Forty instants seven years apart (2026 to 2306), in turn: more
        // than the ephemeris keeps, so every jump searches anew.
        kel::Timer1_Timer(u.z, 2461387.3 + 7.0 / 86400 + static_cast<double>(sprung++ % 40) * 2557.3, t);
        if (t.selten_gelaufen) s.SkipWithError("rare update ran");
    }
}
BENCHMARK(BM_Sprung_genau)->Unit(benchmark::kMicrosecond);

// Switching between three stored instants years apart, as a user does with
// the time memory: the eclipses found for each are kept.
void BM_Zeitspeicher_genau(benchmark::State& s) {
    const auto genau = kel::Genaue_Ephemeride_oeffnen();
    if (!genau) {
        s.SkipWithError("built without the Swiss Ephemeris");
        return;
    }
    Uhr u;
    u.z.ephemeride = genau.get();
    long sprung = 0;
    for (auto _ : s) {
        u.z.Taktzaehler = 0;
        u.z.Neuberechnung = false;
        kel::Taktumgebung t{u.zeilen, u.b, u.f};
        kel::Timer1_Timer(u.z, 2461387.3 + 7.0 / 86400 + static_cast<double>(sprung++ % 3) * 2557.3, t);
        if (t.selten_gelaufen) s.SkipWithError("rare update ran");
    }
}
BENCHMARK(BM_Zeitspeicher_genau)->Unit(benchmark::kMicrosecond);

void BM_selten_genau(benchmark::State& s) {
    const auto genau = kel::Genaue_Ephemeride_oeffnen();
    if (!genau) {
        s.SkipWithError("built without the Swiss Ephemeris");
        return;
    }
    Uhr u;
    u.z.ephemeride = genau.get();
    double jd = 2461387.3;
    for (auto _ : s) {
        u.z.JD_Anzeige = jd;
        kel::Taktumgebung t{u.zeilen, u.b, u.f};
        kel::selten(u.z, t);
        jd += 1.0 / 86400;
    }
}
BENCHMARK(BM_selten_genau)->Unit(benchmark::kMillisecond);

} // namespace
