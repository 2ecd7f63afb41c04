// The annual summary and the income statement over a year of 100,000
// receipts with the fill of a real archive, each with the window's list
// filled, beside a plain read of the same file and the same query in SQLite
// in the same run (Confronto.h).
#include "bench/ArchiviGenerati.h"
#include "bench/BaseDati.h"
#include "bench/Confronto.h"
#include "bench/RigheSqlite.h"
#include "common/interfaccia/ListaRisultati.h"
#include "common/nucleo/Formati.h"
#include "common/nucleo/Testo.h"
#include "summaries/LetturaIncassi.h"
#include "summaries/LetturaRiepilogo.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>

namespace {

constexpr int numeroRicevute = 100000;

struct Anno {
    QString ricevute = AnnoRealistico(QStringLiteral("2026.ric"), numeroRicevute);
    BaseDati base{FileBenchmark(QStringLiteral("ricevute.sqlite"))};
    Anno() {
        Formati::ImpostaSeparatoreData(u'/');
        base.carica<TRicevuta>(QStringLiteral("ricevute"), ricevute);
    }
};

Anno& AnnoComune() {
    static Anno istanza;
    return istanza;
}

void BM_LetturaSemplice(benchmark::State& stato) {
    LetturaSemplice(stato, AnnoComune().ricevute, TRicevuta::dimensione);
}

const RichiestaRiepilogo richiestaAnnuale{{},
                                          QStringLiteral("2026"),
                                          std::nullopt,
                                          {},
                                          QStringLiteral("Ricevute emesse nell'anno solare.")};

RichiestaRiepilogo Annuale() {
    RichiestaRiepilogo richiesta = richiestaAnnuale;
    richiesta.archivio = AnnoComune().ricevute;
    return richiesta;
}

// Lines and total of every receipt of the year; in SQLite the receipts with
// a date whose characters 7 to 10 are the year, their lines built and their
// amounts added up as ours are.
void BM_RiepilogoAnnuale(benchmark::State& stato) {
    ListaRisultati lista;
    Interrogazione query(AnnoComune().base,
                         QStringLiteral("SELECT %1 FROM ricevute WHERE Data <> '' AND "
                                        "trim(substr(Data || '          ', 7, 4)) = ?1 "
                                        "ORDER BY numero")
                             .arg(ColonneRigaRicevuta));
    Confronta(stato,
              {.archivio = AnnoComune().ricevute,
               .dimensione = TRicevuta::dimensione,
               .nostra =
                   [&] {
                       EsitoRiepilogo esito = LeggiRiepilogo(Annuale());
                       // As the summary window fills its list.
                       lista.impostaVoci(std::move(esito.voci));
                       lista.impostaLarghezzaVoce(1500);
                       benchmark::DoNotOptimize(esito.testoTotale);
                       return lista.conta();
                   },
               .dopo = [&] { lista.svuota(); },
               .sqlite = [&] { return RigheRicevute(query, {QStringLiteral("2026")}, true); },
               .elencateNostre =
                   [] {
                       const EsitoRiepilogo esito = LeggiRiepilogo(Annuale());
                       return ElencateDa(esito.voci, esito.totale);
                   }});
}

// The lines of the statement in their order: by the day of issue, then by
// the rest of the line after the date column, without regard to case.
void OrdinaPerGiorno(Elencate& elencate) {
    const auto giorno = [&elencate](qsizetype i) {
        const QStringView data = QStringView(elencate.righe[i]).sliced(6, 10);
        return data.sliced(6, 4).toString() + data.sliced(3, 2).toString() +
               data.sliced(0, 2).toString();
    };
    std::vector<qsizetype> ordine(static_cast<std::size_t>(elencate.righe.size()));
    std::iota(ordine.begin(), ordine.end(), qsizetype{0});
    std::vector<QString> giorni(ordine.size());
    for (const qsizetype i : ordine) {
        giorni[i] = giorno(i);
    }
    std::stable_sort(ordine.begin(), ordine.end(), [&](qsizetype a, qsizetype b) {
        if (giorni[a] != giorni[b]) {
            return giorni[a] < giorni[b];
        }
        return ConfrontaSenzaMaiuscole(QStringView(elencate.righe[a]).sliced(16),
                                       QStringView(elencate.righe[b]).sliced(16)) < 0;
    });
    Elencate ordinate{{}, {}, elencate.totale};
    for (const qsizetype i : ordine) {
        ordinate.righe.append(std::move(elencate.righe[i]));
        ordinate.numeri.append(elencate.numeri[i]);
    }
    elencate = std::move(ordinate);
}

// One customer key over the whole year, as the statement window lists it:
// about one receipt in twelve. In SQLite the same key sought with instr in
// the lower-cased customer (lower() changes A to Z only, as ours does) and
// the date turned into yyyymmdd within the interval; the lines built and
// ordered as ours are.
void BM_RiepilogoIncassi(benchmark::State& stato) {
    const RichiestaIncassi richiesta{AnnoComune().ricevute,
                                     QStringLiteral("rossi"),
                                     {},
                                     QStringLiteral("01/01/2026"),
                                     QStringLiteral("31/12/2026")};
    ListaRisultati lista;
    Interrogazione query(
        AnnoComune().base,
        QStringLiteral("SELECT %1 FROM ricevute WHERE instr(lower(Cliente), ?1) > 0 AND "
                       "substr(Data, 7, 4) || substr(Data, 4, 2) || substr(Data, 1, 2) "
                       "BETWEEN ?2 AND ?3")
            .arg(ColonneRigaRicevuta));
    Confronta(stato, {.archivio = AnnoComune().ricevute,
                      .dimensione = TRicevuta::dimensione,
                      .nostra =
                          [&] {
                              EsitoIncassi esito = LeggiIncassi(richiesta);
                              // As the statement window fills its list.
                              lista.impostaVoci(std::move(esito.voci));
                              lista.impostaLarghezzaVoce(1600);
                              benchmark::DoNotOptimize(esito.testoTotale);
                              return lista.conta();
                          },
                      .dopo = [&] { lista.svuota(); },
                      .sqlite =
                          [&] {
                              Elencate elencate = RigheRicevute(query,
                                                                {QStringLiteral("rossi"),
                                                                 QStringLiteral("20260101"),
                                                                 QStringLiteral("20261231")},
                                                                true);
                              OrdinaPerGiorno(elencate);
                              return elencate;
                          },
                      .elencateNostre =
                          [&] {
                              const EsitoIncassi esito = LeggiIncassi(richiesta);
                              return ElencateDa(esito.voci, esito.totale);
                          }});
}

BENCHMARK(BM_LetturaSemplice)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RiepilogoAnnuale)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RiepilogoIncassi)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
