// Program start up to the first shown window: every window created in its
// order and the access window shown and laid out.
#include "shell/Password.h"
#include "shell/Programma.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

void AvvioFinoAllaPrimaFinestra(benchmark::State& stato) {
    for (auto _ : stato) {
        CreaFinestre();
        frmPassword->show();
        QCoreApplication::processEvents();
        stato.PauseTiming();
        DistruggiFinestre();
        QCoreApplication::processEvents();
        stato.ResumeTiming();
    }
}
BENCHMARK(AvvioFinoAllaPrimaFinestra)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
    QApplication applicazione(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
