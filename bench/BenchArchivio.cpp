// Reading and decoding whole archives: 100,000 receipts and 50,000 customer
// cards, each beside a plain read of the same file, so the cost of decoding
// shows against the cost of the disk.
#include "bench/ArchiviGenerati.h"
#include "common/nucleo/Archivio.h"

#include <benchmark/benchmark.h>

namespace {

// The archives hold 100,000 receipts and 50,000 customer cards.
constexpr int numeroRicevute = 100000;
constexpr int numeroClienti = 50000;

// The paths are set before the body runs, and the first FileBenchmark call also makes the
// temporary folder the program folder; then both archives are written.
struct Archivi {
    QString ricevute = FileBenchmark(QStringLiteral("2026.ric"));
    QString clienti = FileBenchmark(QStringLiteral("Contatti.qdv"));
    Archivi() {
        ScriviArchivioGenerato(ricevute, numeroRicevute, &RicevutaGenerata);
        ScriviArchivioGenerato(clienti, numeroClienti, &ClienteGenerato);
    }
};

// Built once, on the first call, before any timed loop, so writing the archives is never measured.
const Archivi& ArchiviComuni() {
    static const Archivi istanza;
    return istanza;
}

template <typename Record>
void DecodificaArchivio(benchmark::State& stato, const QString& percorso) {
    // Opened once; each iteration scans the whole file again.
    const Archivio<Record> archivio(percorso);
    for (auto _ : stato) {
        qint64 caratteri = 0;
        const bool ok = archivio.scorri([&caratteri](qint64, const Record& r) {
            // Summing the first field's length gives the loop a result the compiler cannot drop.
            caratteri += r.valori[0].size();
            return true;
        });
        if (!ok) {
            stato.SkipWithError("the archive could not be read");
        }
        benchmark::DoNotOptimize(caratteri);
    }
    // Items and bytes follow the records counted by conta, each TRicevuta::dimensione or
    // TSchedaCliente::dimensione bytes.
    stato.SetItemsProcessed(stato.iterations() * *archivio.conta());
    stato.SetBytesProcessed(stato.iterations() * *archivio.conta() * Record::dimensione);
}

void BM_ScorriRicevute(benchmark::State& stato) {
    DecodificaArchivio<TRicevuta>(stato, ArchiviComuni().ricevute);
}
void BM_LetturaSempliceRicevute(benchmark::State& stato) {
    LetturaSemplice(stato, ArchiviComuni().ricevute, TRicevuta::dimensione);
}
void BM_ScorriClienti(benchmark::State& stato) {
    DecodificaArchivio<TSchedaCliente>(stato, ArchiviComuni().clienti);
}
void BM_LetturaSempliceClienti(benchmark::State& stato) {
    LetturaSemplice(stato, ArchiviComuni().clienti, TSchedaCliente::dimensione);
}

BENCHMARK(BM_ScorriRicevute)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LetturaSempliceRicevute)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScorriClienti)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LetturaSempliceClienti)->Unit(benchmark::kMillisecond);

} // namespace

// Supplies main, which runs every benchmark registered above.
BENCHMARK_MAIN();
