// Drawing the two pictures with Qt at their usual size: the sun picture's
// values, grid and cached image, and the moon photograph with its shadow.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "app/Anwendung.h"
#include "pictures/gui/Mondbild.h"
#include "pictures/gui/Sonnenbild.h"

namespace {

void BM_Sonnenbild_zeichnen(benchmark::State& s) {
    kel::Anwendung a;
    kel::Sonnenbild bild(a);
    bild.show(); // the picture is rendered only while the window is shown
    double jd = 2460409.26;
    for (auto _ : s) {
        bild.Ahnert(jd);
        benchmark::DoNotOptimize(bild.Bild().constBits());
        jd += 0.01;
    }
}
BENCHMARK(BM_Sonnenbild_zeichnen)->Unit(benchmark::kMillisecond);

void BM_Mondschatten_zeichnen(benchmark::State& s) {
    kel::Anwendung a;
    kel::Mondbild bild(a);
    bild.show();
    QImage ziel(bild.size(), QImage::Format_ARGB32_Premultiplied);
    double phase = -1;
    for (auto _ : s) {
        bild.Schatten(phase);
        bild.render(&ziel); // one paint: the photograph and the shadow
        phase = phase >= 1 ? -1 : phase + 0.01;
    }
}
BENCHMARK(BM_Mondschatten_zeichnen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
