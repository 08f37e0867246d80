/*
 * Times four small conversions with Google Benchmark: Julian day to date, local sidereal time,
 * angle text, and number formatting, the last two with the German locale. Each loop nudges its
 * input on every call so that no two calls repeat.
 */
#include <benchmark/benchmark.h>

#include "text/Muster.h"
#include "text/Winkel.h"
#include "astro/Zeit.h"
#include "calendar/Kalender.h"

namespace {

void BM_Datum_aus_JD(benchmark::State& s) {
    double jd = 2451545.0;
    for (auto _ : s) {
        benchmark::DoNotOptimize(kel::Datum_aus_JD(jd, true));
        jd += 0.37;
    }
}
BENCHMARK(BM_Datum_aus_JD);

void BM_Ortssternzeit(benchmark::State& s) {
    double jd = 2451545.0;
    for (auto _ : s) {
        benchmark::DoNotOptimize(kel::Ortssternzeit(jd, -13.4));
        // A step of 0.001 day keeps successive sidereal times close but distinct.
        jd += 0.001;
    }
}
BENCHMARK(BM_Ortssternzeit);

void BM_Winkel_Text(benchmark::State& s) {
    const auto g = kel::Gebietsschema::deutsch();
    double w = 12.3456;
    for (auto _ : s) {
        benchmark::DoNotOptimize(kel::Winkel_Text(w, 2, "Winkel", false, g));
        w += 0.001;
    }
}
BENCHMARK(BM_Winkel_Text);

void BM_Format_Zahl(benchmark::State& s) {
    const auto g = kel::Gebietsschema::deutsch();
    double w = 2451545.123456;
    for (auto _ : s) {
        benchmark::DoNotOptimize(kel::Format_Zahl(w, "0.00000", g));
        w += 0.0001;
    }
}
BENCHMARK(BM_Format_Zahl);

} // namespace
