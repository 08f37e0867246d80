// The geometry of the two pictures at the usual window size, as the rare update
// asks for it: the sun's values, texts and grid once a second, the moon's
// shadow about once a minute. Drawing the lines is Qt's part and not
// measured here.
#include <benchmark/benchmark.h>

#include "pictures/Mondbild.h"
#include "pictures/Sonnenbild.h"

namespace {

void BM_Sonnenbild(benchmark::State& s) {
    const kel::Gebietsschema g = kel::Gebietsschema::deutsch();
    double jd = 2460409.26;
    for (auto _ : s) {
        const kel::Sonnenachse a = kel::Ahnert(jd);
        benchmark::DoNotOptimize(kel::Sonnenwerte_Text(a, g));
        benchmark::DoNotOptimize(kel::Helionetz(a));
        jd += 1.0 / 86400 + 0.37;   // a new orientation each time
    }
}
BENCHMARK(BM_Sonnenbild)->Unit(benchmark::kMicrosecond);

void BM_Helionetz(benchmark::State& s) {
    const kel::Sonnenachse a = kel::Ahnert(2460409.26);
    for (auto _ : s) benchmark::DoNotOptimize(kel::Helionetz(a));
}
BENCHMARK(BM_Helionetz)->Unit(benchmark::kMicrosecond);

void BM_Mondschatten(benchmark::State& s) {
    double p = -0.999;
    for (auto _ : s) {
        benchmark::DoNotOptimize(kel::Schatten(0, 315, 3795, p));
        p += 0.0137;
        if (p >= 1) p -= 2;
    }
}
BENCHMARK(BM_Mondschatten)->Unit(benchmark::kMicrosecond);

} // namespace
