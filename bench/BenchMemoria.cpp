// A year of 1,000,000 receipts: the annual summary and the receipt search
// with every criterion blank, each listing every receipt into the list
// control as its window does. Peak memory only grows within a process, so
// every run is a process of its own (this program started again with
// --lavoro), which reports its resident memory before the reading, its peak
// (VmHWM) after it and the reading's time. Counters of each row:
//   picco_MB        the run's peak resident memory
//   byte_per_riga   what the peak grew by during the reading, per line listed
//   x_lettura       the reading's time ÷ a plain read of the file, taken by
//                   this process just before each run
#include "bench/ArchiviGenerati.h"
#include "common/interfaccia/ListaRisultati.h"
#include "common/nucleo/CartellaProgramma.h"
#include "receipts/RicercaRicevute.h"
#include "summaries/LetturaRiepilogo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

namespace {

constexpr int numeroRicevute = 1000000;

const QString& Archivio() {
    static const QString percorso = AnnoRealistico(QStringLiteral("2026.ric"), numeroRicevute);
    return percorso;
}

// A line of /proc/self/status, in kB.
qint64 StatoProcesso(const QByteArray& voce) {
    QFile stato(QStringLiteral("/proc/self/status"));
    if (!stato.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& riga : stato.readAll().split('\n')) {
        if (riga.startsWith(voce + ':')) {
            return riga.mid(voce.size() + 1).trimmed().split(' ').value(0).toLongLong();
        }
    }
    return -1;
}

// The run in a process of its own: one reading with its list filled; prints
// "lines nanoseconds resident-before-kB peak-kB".
int Lavoro(int argc, char** argv, const QString& quale, const QString& percorso) {
    QApplication applicazione(argc, argv);
    CartellaProgramma::Imposta(QFileInfo(percorso).absolutePath());
    ListaRisultati lista;
    const qint64 prima = StatoProcesso("VmRSS");
    QElapsedTimer cronometro;
    cronometro.start();
    if (quale == QLatin1String("riepilogo")) {
        EsitoRiepilogo esito =
            LeggiRiepilogo({percorso, QStringLiteral("2026"), std::nullopt, {}, {}});
        lista.impostaVoci(std::move(esito.voci));
        lista.impostaLarghezzaVoce(1500);
    } else {
        lista.impostaVoci(CercaRicevute(percorso, {}).voci);
        lista.impostaLarghezzaVoce(1600);
    }
    const qint64 tempo = cronometro.nsecsElapsed();
    std::printf("%lld %lld %lld %lld\n", static_cast<long long>(lista.conta()),
                static_cast<long long>(tempo), static_cast<long long>(prima),
                static_cast<long long>(StatoProcesso("VmHWM")));
    return 0;
}

void Misura(benchmark::State& stato, const QString& quale) {
    const QString& percorso = Archivio();
    double lettura = 0;
    double tempo = 0;
    qint64 righe = 0;
    double picco = 0;
    double crescita = 0;
    for (auto _ : stato) {
        QElapsedTimer cronometro;
        cronometro.start();
        if (LeggiTutto(percorso, TRicevuta::dimensione) < 0) {
            stato.SkipWithError("the archive could not be read");
            break;
        }
        lettura += static_cast<double>(cronometro.nsecsElapsed());
        QProcess figlio;
        figlio.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--lavoro"), quale, percorso});
        figlio.waitForFinished(-1);
        const QList<QByteArray> campi = figlio.readAllStandardOutput().trimmed().split(' ');
        if (figlio.exitCode() != 0 || campi.size() != 4) {
            stato.SkipWithError("the run failed");
            break;
        }
        righe = campi[0].toLongLong();
        const double ns = campi[1].toDouble();
        tempo += ns;
        stato.SetIterationTime(ns / 1e9);
        picco = campi[3].toDouble() / 1024;
        crescita = (campi[3].toDouble() - campi[2].toDouble()) * 1024 / static_cast<double>(righe);
    }
    stato.counters["righe"] = static_cast<double>(righe);
    stato.counters["x_lettura"] = tempo / lettura;
    stato.counters["picco_MB"] = picco;
    stato.counters["byte_per_riga"] = crescita;
}

void RiepilogoAnnuale(benchmark::State& stato) {
    Misura(stato, QStringLiteral("riepilogo"));
}

void RicercaTuttiVuoti(benchmark::State& stato) {
    Misura(stato, QStringLiteral("ricerca"));
}

BENCHMARK(RiepilogoAnnuale)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(RicercaTuttiVuoti)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--lavoro") == 0) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        return Lavoro(argc, argv, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    QCoreApplication applicazione(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
