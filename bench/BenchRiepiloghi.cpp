// The annual summary and the income statement over a year of 100,000
// receipts, each with the window's list filled, beside a plain read of the
// same file in the same run: they are meant to stay within 12 times the
// plain read.
#include "bench/ArchiviGenerati.h"
#include "common/interfaccia/ListaRisultati.h"
#include "common/nucleo/Formati.h"
#include "summaries/LetturaIncassi.h"
#include "summaries/LetturaRiepilogo.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int numeroRicevute = 100000;

struct Anno {
    QString ricevute = FileBenchmark(QStringLiteral("2026.ric"));
    Anno() {
        Formati::ImpostaSeparatoreData(u'/');
        ScriviArchivioGenerato(ricevute, numeroRicevute, &RicevutaGenerata);
    }
};

const Anno& AnnoComune() {
    static const Anno istanza;
    return istanza;
}

void BM_LetturaSemplice(benchmark::State& stato) {
    LetturaSemplice(stato, AnnoComune().ricevute, TRicevuta::dimensione);
}

// Lines and total of every receipt of the year.
void BM_RiepilogoAnnuale(benchmark::State& stato) {
    const RichiestaRiepilogo richiesta{AnnoComune().ricevute,
                                       QStringLiteral("2026"),
                                       std::nullopt,
                                       {},
                                       QStringLiteral("Ricevute emesse nell'anno solare.")};
    ListaRisultati lista;
    for (auto _ : stato) {
        EsitoRiepilogo esito = LeggiRiepilogo(richiesta);
        if (!esito.completa() || esito.righe.size() != numeroRicevute) {
            stato.SkipWithError("the summary did not list the whole year");
        }
        // As the summary window fills its list.
        VociElenco voci;
        voci.righe = std::move(esito.righe);
        lista.impostaVoci(std::move(voci));
        lista.impostaLarghezzaVoce(1500);
        benchmark::DoNotOptimize(esito.testoTotale);
        stato.PauseTiming();
        lista.svuota();
        stato.ResumeTiming();
    }
    stato.SetItemsProcessed(stato.iterations() * numeroRicevute);
}

// One customer key over the whole year: about one receipt in nine is listed
// (customers 4, 40 to 49, 400 to 499 and so on) and the lines are ordered.
void BM_RiepilogoIncassi(benchmark::State& stato) {
    const RichiestaIncassi richiesta{AnnoComune().ricevute,
                                     QStringLiteral("numero 4"),
                                     {},
                                     QStringLiteral("01/01/2026"),
                                     QStringLiteral("31/12/2026")};
    std::size_t righe = 0;
    ListaRisultati lista;
    for (auto _ : stato) {
        EsitoIncassi esito = LeggiIncassi(richiesta);
        if (!esito.completa() || esito.righe.empty()) {
            stato.SkipWithError("the statement listed nothing");
        }
        righe = esito.righe.size();
        // As the statement window fills its list.
        VociElenco voci;
        for (RigaIncasso& riga : esito.righe) {
            voci.aggiungi(std::move(riga.testo), riga.numero);
        }
        lista.impostaVoci(std::move(voci));
        lista.impostaLarghezzaVoce(1600);
        benchmark::DoNotOptimize(esito.testoTotale);
        stato.PauseTiming();
        lista.svuota();
        stato.ResumeTiming();
    }
    stato.SetItemsProcessed(stato.iterations() * numeroRicevute);
    stato.counters["righe"] = static_cast<double>(righe);
}

BENCHMARK(BM_LetturaSemplice)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RiepilogoAnnuale)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RiepilogoIncassi)->Unit(benchmark::kMillisecond);

} // namespace
