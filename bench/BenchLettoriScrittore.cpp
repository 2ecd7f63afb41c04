// Readers and a writer on one archive of 100,000 receipts, as on a busy desk:
// 1, 2 or 4 readers scan the whole archive one scan after another (the
// summaries, searches, statement and chart all scan it) while one writer saves
// 50 receipts, one every 50 ms. The locks belong to each opening of the file,
// so threads here meet one another as workstations do.
//
// Counters of each run:
//   salvataggi_rifiutati  saves that gave up waiting for the lock (of 50)
//   salvataggio_ms        a save's mean time, its wait included
//   salvataggio_max_ms    the longest save
//   letture               scans made while the writer was at work
//   letture_rifiutate     scans that gave up waiting for the lock
//   lettura_sola_ms       a scan's mean time with the same readers and no writer
//   lettura_ms            a scan's mean time while the writer was at work
//   crescita_ms           lettura_ms - lettura_sola_ms: what the saves cost a scan
//   salvataggi_per_lettura_max  the most saves one scan waited for (while a
//                         reader holds its lock no save completes, so the saves
//                         between two scans of one reader are the ones it
//                         waited for)
#include "bench/ArchiviGenerati.h"
#include "common/nucleo/Archivio.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace {

constexpr int numeroRicevute = 100000;
constexpr int salvataggi = 50;
constexpr int letturaSolaPerLettore = 20;
constexpr auto pausaScrittore = std::chrono::milliseconds(50);

const QString& Archivio() {
    static const QString percorso = FileBenchmark(QStringLiteral("2026.ric"));
    return percorso;
}

struct Lettore {
    qint64 letture = 0;
    qint64 rifiutate = 0;
    qint64 nanosecondi = 0;
    qint64 massimoAtteso = 0;
};

// One scan: its time, and how many records it saw (0 when refused).
std::pair<qint64, qint64> Scansione(const ArchivioRicevute& a) {
    QElapsedTimer tempo;
    tempo.start();
    qint64 visti = 0;
    const bool letto = a.scorri([&visti](qint64 numero, const TRicevuta&) {
        visti = numero;
        return true;
    });
    return {tempo.nsecsElapsed(), letto ? visti : 0};
}

// Each reader scans until `fine` is set, or `quante` times when it is given.
std::vector<Lettore> Leggi(int lettori, const std::atomic<bool>& fine, int quante = 0) {
    std::vector<Lettore> esiti(lettori);
    std::vector<std::thread> fili;
    for (int l = 0; l < lettori; ++l) {
        fili.emplace_back([&esito = esiti[l], &fine, quante] {
            const ArchivioRicevute a(Archivio());
            qint64 precedente = *a.conta();
            while (quante > 0 ? esito.letture + esito.rifiutate < quante : !fine.load()) {
                const auto [nanosecondi, visti] = Scansione(a);
                if (visti == 0) {
                    ++esito.rifiutate;
                    continue;
                }
                ++esito.letture;
                esito.nanosecondi += nanosecondi;
                esito.massimoAtteso = std::max(esito.massimoAtteso, visti - precedente);
                precedente = visti;
            }
        });
    }
    for (std::thread& filo : fili) {
        filo.join();
    }
    return esiti;
}

double Media(const std::vector<Lettore>& esiti) {
    qint64 letture = 0;
    qint64 nanosecondi = 0;
    for (const Lettore& e : esiti) {
        letture += e.letture;
        nanosecondi += e.nanosecondi;
    }
    return letture == 0 ? 0.0 : static_cast<double>(nanosecondi) / letture / 1e6;
}

void BM_LettoriEScrittore(benchmark::State& stato) {
    const int lettori = static_cast<int>(stato.range(0));
    for (auto _ : stato) {
        stato.PauseTiming();
        ScriviArchivioGenerato(Archivio(), numeroRicevute, &RicevutaGenerata);
        stato.ResumeTiming();

        const std::atomic<bool> mai{false};
        const double sola = Media(Leggi(lettori, mai, letturaSolaPerLettore));

        std::atomic<bool> fine{false};
        int rifiutati = 0;
        qint64 nanosecondiSalvataggi = 0;
        qint64 massimoSalvataggio = 0;
        std::thread scrittore([&] {
            const ArchivioRicevute a(Archivio());
            for (int i = 0; i < salvataggi; ++i) {
                std::this_thread::sleep_for(pausaScrittore);
                QElapsedTimer tempo;
                tempo.start();
                if (!a.aggiungi(RicevutaGenerata(numeroRicevute + i))) {
                    ++rifiutati;
                }
                nanosecondiSalvataggi += tempo.nsecsElapsed();
                massimoSalvataggio = std::max(massimoSalvataggio, tempo.nsecsElapsed());
            }
            fine = true;
        });
        const std::vector<Lettore> esiti = Leggi(lettori, fine);
        scrittore.join();

        qint64 letture = 0;
        qint64 rifiutate = 0;
        qint64 massimoAtteso = 0;
        for (const Lettore& e : esiti) {
            letture += e.letture;
            rifiutate += e.rifiutate;
            massimoAtteso = std::max(massimoAtteso, e.massimoAtteso);
        }
        const double conScrittore = Media(esiti);
        stato.counters["salvataggi_rifiutati"] = rifiutati;
        stato.counters["salvataggio_ms"] = nanosecondiSalvataggi / 1e6 / salvataggi;
        stato.counters["salvataggio_max_ms"] = massimoSalvataggio / 1e6;
        stato.counters["letture"] = static_cast<double>(letture);
        stato.counters["letture_rifiutate"] = static_cast<double>(rifiutate);
        stato.counters["lettura_sola_ms"] = sola;
        stato.counters["lettura_ms"] = conScrittore;
        stato.counters["crescita_ms"] = conScrittore - sola;
        stato.counters["salvataggi_per_lettura_max"] = static_cast<double>(massimoAtteso);
    }
}

BENCHMARK(BM_LettoriEScrittore)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
