/*
 * Times the astronomy procedures with Google Benchmark. The position series share one template
 * driven by a function pointer. Further cases time the fault guard alone and two series without
 * it, the moon phase, one full coordinate chain, the phase, season and eclipse searches, and the
 * rise, transit and set search for sun and moon. Each loop moves its instant forward so that
 * consecutive calls differ.
 */
#include <benchmark/benchmark.h>

#include "astro/AufUntergang.h"
#include "astro/Finsternis.h"
#include "astro/Kern.h"
#include "astro/Mond.h"
#include "astro/Phasen.h"
#include "astro/Rechenfehler.h"
#include "astro/Sonne.h"
#include "astro/Transformation.h"

namespace {

// Instants advance by an odd step each call, so no two calls see the same
// arguments and the branch pattern of the searches varies.
constexpr double START = 2451545.0;

// Taking the function as a template parameter gives each series its own benchmark function,
// registered under the name passed to Name().
template <double (*F)(double)>
void reihe(benchmark::State& s) {
    double jd = START;
    for (auto _ : s) {
        // DoNotOptimize keeps the result alive, so the call cannot be dropped as unused.
        benchmark::DoNotOptimize(F(jd));
        jd += 0.37;
    }
}
BENCHMARK(reihe<kel::Sonnenlaenge>)->Name("Sonnenlaenge");
BENCHMARK(reihe<kel::Sonnenbreite>)->Name("Sonnenbreite");
BENCHMARK(reihe<kel::Sonnenabstand>)->Name("Sonnenabstand");
BENCHMARK(reihe<kel::Mondlaenge>)->Name("Mondlaenge");
BENCHMARK(reihe<kel::Mondbreite>)->Name("Mondbreite");
BENCHMARK(reihe<kel::Mondparallaxe>)->Name("Mondparallaxe");
BENCHMARK(reihe<kel::Mondabstand>)->Name("Mondabstand");

// What the fault guard adds to every public call, and the longest series
// without it: the two parts of Sonnenabstand's cost.
void BM_Schutz_allein(benchmark::State& s) {
    double x = 1;
    for (auto _ : s) {
        // The lambda is one multiplication, so this measures the guard plus that multiplication.
        benchmark::DoNotOptimize(kel::geschuetzt("leer", [&] { return x * 1.0000001; }));
        x += 0.37;
    }
}
BENCHMARK(BM_Schutz_allein);
// These are the kern versions without geschuetzt; compared with the guarded Sonnenabstand and
// Sonnenlaenge, they split each cost into series and guard.
BENCHMARK(reihe<kel::kern::sonnenabstand>)->Name("Sonnenabstand_ohne_Schutz");
BENCHMARK(reihe<kel::kern::sonnenlaenge>)->Name("Sonnenlaenge_ohne_Schutz");

void BM_Mondphase(benchmark::State& s) {
    double jd = START;
    for (auto _ : s) {
        benchmark::DoNotOptimize(kel::Mondphase(jd, false));
        jd += 0.37;
    }
}
BENCHMARK(BM_Mondphase);

// One ecliptic -> horizon chain as the clock tick makes it.
void BM_Transformation(benchmark::State& s) {
    double jd = START;
    for (auto _ : s) {
        const double e = kel::Schiefe_linear(jd);
        const double d = kel::Deklination(123.4, 1.2, e);
        const double a = kel::Rektaszension(123.4, 1.2, e, d);
        const double h = kel::Hoehe(jd, -13.4, 52.5, d, a);
        benchmark::DoNotOptimize(kel::Azimut(jd, -13.4, 52.5, h, d, a));
        jd += 0.37;
    }
}
BENCHMARK(BM_Transformation);

void BM_naechste_Mondphase(benchmark::State& s) {
    double jd = START;
    for (auto _ : s) {
        // Target 180 is the full moon, and steps of 3.71 days move the start around the month.
        benchmark::DoNotOptimize(kel::naechste_Mondphase(jd, 180));
        jd += 3.71;
    }
}
BENCHMARK(BM_naechste_Mondphase);

void BM_naechste_Jahreszeit(benchmark::State& s) {
    double jd = START;
    for (auto _ : s) {
        benchmark::DoNotOptimize(kel::naechste_Jahreszeit(jd, 90));
        jd += 37.1;
    }
}
BENCHMARK(BM_naechste_Jahreszeit);

void BM_naechste_Mondfinsternis(benchmark::State& s) {
    double jd = START;
    for (auto _ : s) {
        benchmark::DoNotOptimize(kel::naechste_Mondfinsternis(jd));
        jd += 13.7;
    }
}
BENCHMARK(BM_naechste_Mondfinsternis);

void BM_naechste_Sonnenfinsternis(benchmark::State& s) {
    double jd = START;
    for (auto _ : s) {
        benchmark::DoNotOptimize(kel::naechste_Sonnenfinsternis(jd));
        jd += 13.7;
    }
}
BENCHMARK(BM_naechste_Sonnenfinsternis);

// Berlin-like place; the argument selects the event.
void auf_untergang(benchmark::State& s, const char* koerper, double h0) {
    static const char* const ereignisse[] = {"auf", "Meridian", "unter"};
    // range(0) values 0, 1 and 2 pick auf, Meridian and unter from this table, and DenseRange
    // below registers exactly those three.
    const char* ereignis = ereignisse[s.range(0)];
    // A day start at .5, advanced by whole days.
    double jd0 = 2451544.5;
    for (auto _ : s) {
        // Longitude -13.4 lies east under the positive-west convention; the zone is 1/24 day.
        benchmark::DoNotOptimize(kel::Auf_Untergang(ereignis, koerper, -13.4, 52.5, jd0, h0, 1.0 / 24));
        jd0 += 1;
    }
}
// The same rise heights that Reihen's Tagesereignis_von passes.
void BM_Auf_Untergang_Sonne(benchmark::State& s) { auf_untergang(s, "Sonne", -0.83333); }
void BM_Auf_Untergang_Mond(benchmark::State& s) { auf_untergang(s, "Mond", 0.13333); }
BENCHMARK(BM_Auf_Untergang_Sonne)->DenseRange(0, 2);
BENCHMARK(BM_Auf_Untergang_Mond)->DenseRange(0, 2);

} // namespace
