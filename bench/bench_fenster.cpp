// Drawing the two pictures with Qt at their usual size: the sun picture's
// values, grid and cached image, and the moon photograph with its shadow.
// And the rare update as the main window runs it, with the picture windows
// hidden (as most of the time) and shown.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "app/Anwendung.h"
#include "app/Start.h"
#include "app/Takt.h"
#include "files/Meldungen.h"
#include "fenster/Mondbild.h"
#include "fenster/Sonnenbild.h"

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

// The rare update and its picture orders, as Anzeige::Timer1_Timer carries
// them out: the sun picture every time, the moon's shadow when asked. With
// the pictures shown, their repaints are part of the measure.
void BM_selten_mit_Bildern(benchmark::State& s) {
    const bool gezeigt = s.range(0) != 0;
    kel::Anwendung a;
    kel::Meldungssammler keine_dateien;
    kel::Starten(a.zustand, kel::Gebietsschema::deutsch(), "/nonexistent", keine_dateien);
    kel::Ansicht_einstellen(a.zustand);
    a.zustand.Ort(1) = {.Name = "Berlin", .Breite = "52,5", .Laenge = "-13,4", .Zone = "1"};
    kel::Uhr_stellen(a.zustand, a.zeilen, 2461387.3);
    kel::Sonnenbild sonne(a);
    kel::Mondbild mond(a);
    if (gezeigt) {
        sonne.show();
        mond.show();
    }
    QCoreApplication::processEvents();
    kel::Feldtexte f;
    double jd = 2461387.3;
    for (auto _ : s) {
        a.zustand.JD_Anzeige = jd;
        kel::Taktumgebung u{a.zeilen, a.beschriftungen, f};
        kel::selten(a.zustand, u);
        if (u.auftrag.sonnenbild) sonne.Ahnert(u.auftrag.jd);
        if (u.auftrag.mondschatten) mond.Schatten(u.auftrag.phase);
        QCoreApplication::processEvents(); // the repaints of shown windows
        jd += 1.0 / 86400;
    }
}
BENCHMARK(BM_selten_mit_Bildern)->ArgName("gezeigt")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
