#include <benchmark/benchmark.h>

#include <memory>

#include "app/Start.h"
#include "app/Takt.h"
#include "calendar/Kalender.h"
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

// The ephemeris a benchmark runs on: the series, or the precise one where
// it is built (nothing, and the benchmark is skipped, where it is not).
std::shared_ptr<const kel::Ephemeride> ephemeride(benchmark::State& s, bool genau) {
    if (!genau) return std::shared_ptr<const kel::Ephemeride>(&kel::Reihenephemeride(), [](const kel::Ephemeride*) {});
    auto e = kel::Genaue_Ephemeride_oeffnen();
    if (!e) s.SkipWithError("built without the Swiss Ephemeris");
    return e;
}

// Ticks of the live clock between rare updates (full minutes avoided, so
// the zone is not re-evaluated), at the instants `zeit` gives for tick n.
template <typename Zeit>
void ticken(benchmark::State& s, bool genau, Zeit zeit) {
    const auto e = ephemeride(s, genau);
    if (!e) return;
    Uhr u;
    u.z.ephemeride = e.get();
    long n = 0;
    for (auto _ : s) {
        u.z.Taktzaehler = 0;
        u.z.Neuberechnung = false;
        kel::Taktumgebung t{u.zeilen, u.b, u.f};
        kel::Timer1_Timer(u.z, zeit(n++), t);
        if (t.selten_gelaufen) s.SkipWithError("rare update ran");
    }
}

// The rare update, once a second of the clock.
void selten(benchmark::State& s, bool genau) {
    const auto e = ephemeride(s, genau);
    if (!e) return;
    Uhr u;
    u.z.ephemeride = e.get();
    double jd = 2461387.3;
    for (auto _ : s) {
        u.z.JD_Anzeige = jd;
        kel::Taktumgebung t{u.zeilen, u.b, u.f};
        kel::selten(u.z, t);
        jd += 1.0 / 86400;
    }
}

constexpr double START = 2461387.3 + 7.0 / 86400;
// Five ticks a second.
auto laufend(long n) { return START + static_cast<double>(n) * 0.2 / 86400; }

void BM_Takt(benchmark::State& s) { ticken(s, false, laufend); }
void BM_Takt_genau(benchmark::State& s) { ticken(s, true, laufend); }
// A tick at an instant years away for which nothing is kept (the eclipses
// included), as after typing a new stored instant: forty instants seven
// years apart (2026 to 2306), in turn, more than the ephemeris keeps.
void BM_Sprung_genau(benchmark::State& s) {
    ticken(s, true, [](long n) { return START + static_cast<double>(n % 40) * 2557.3; });
}
// Switching between three stored instants years apart, as a user does with
// the time memory: the eclipses found for each are kept.
void BM_Zeitspeicher_genau(benchmark::State& s) {
    ticken(s, true, [](long n) { return START + static_cast<double>(n % 3) * 2557.3; });
}
// The time machine: a switch to one of the nine stored instants, years
// apart, and the tick the window then runs once (with its rare update), after
// the ephemeris was prepared for them as the window prepares it.
void zeitmaschine(benchmark::State& s, bool genau) {
    const auto e = ephemeride(s, genau);
    if (!e) return;
    Uhr u;
    u.z.ephemeride = e.get();
    for (int n = 1; n <= 9; ++n)
        u.z.Zeitpunkt(n) = {START + (n - 5) * 2557.3 + n * 0.1234, "", kel::KALENDER_GREGORIANISCH};
    kel::Zeitmaschinenschluessel vorbereitet;
    kel::Zeitmaschine_vorbereiten(u.z, u.zeilen, START, vorbereitet);
    int n = 0;
    for (auto _ : s) {
        u.z.Zeitspeichernummer = n % 9 + 1;
        ++n;
        kel::Zeitmaschine_stellen(u.z, u.zeilen, START);
        kel::Taktumgebung t{u.zeilen, u.b, u.f};
        kel::Timer1_Timer(u.z, START, t);
    }
}
void BM_Zeitmaschine(benchmark::State& s) { zeitmaschine(s, false); }
void BM_Zeitmaschine_genau(benchmark::State& s) { zeitmaschine(s, true); }

void BM_selten(benchmark::State& s) { selten(s, false); }
void BM_selten_genau(benchmark::State& s) { selten(s, true); }

BENCHMARK(BM_Takt)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_selten)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Takt_genau)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Sprung_genau)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Zeitspeicher_genau)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Zeitmaschine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Zeitmaschine_genau)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_selten_genau)->Unit(benchmark::kMicrosecond);

} // namespace
