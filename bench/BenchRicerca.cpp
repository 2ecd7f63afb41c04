// The receipt search over a year of 100,000 receipts with the fill of a real
// archive: with every criterion blank (every receipt listed) and with one
// criterion, the lines built and set into the list control, beside a plain
// read of the same file and the same query in SQLite in the same run
// (Confronto.h).
#include "bench/ArchiviGenerati.h"
#include "bench/BaseDati.h"
#include "bench/Confronto.h"
#include "bench/RigheSqlite.h"
#include "common/interfaccia/ListaRisultati.h"
#include "receipts/RicercaRicevute.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int numeroRicevute = 100000;

struct Anno {
    QString ricevute = AnnoRealistico(QStringLiteral("2026.ric"), numeroRicevute);
    BaseDati base{FileBenchmark(QStringLiteral("ricevute.sqlite"))};
    Anno() { base.carica<TRicevuta>(QStringLiteral("ricevute"), ricevute); }
};

Anno& AnnoComune() {
    static Anno istanza;
    return istanza;
}

void LetturaSemplice(benchmark::State& stato) {
    ::LetturaSemplice(stato, AnnoComune().ricevute, TRicevuta::dimensione);
}

// The search and the list filled; with a shown list, also its first paint.
// In SQLite, where given, the query of the same criteria with the lines
// built from its rows.
void Ricerca(benchmark::State& stato, const CriteriRicevute& criteri, bool mostrata,
             const QString& condizione = {}, const QStringList& parametri = {}) {
    ListaRisultati lista;
    lista.resize(1000, 600);
    if (mostrata) {
        lista.show();
    }
    Interrogazione query(
        AnnoComune().base,
        QStringLiteral("SELECT %1 FROM ricevute %2 ORDER BY numero")
            .arg(ColonneRigaRicevuta,
                 condizione.isEmpty() ? QString() : QStringLiteral("WHERE ") + condizione));
    Confronto confronto{AnnoComune().ricevute, TRicevuta::dimensione,
                        [&] {
                            EsitoRicercaRicevute esito =
                                CercaRicevute(AnnoComune().ricevute, criteri);
                            if (!esito.accesso) {
                                stato.SkipWithError("the archive could not be read");
                            }
                            lista.impostaVoci(std::move(esito.voci));
                            lista.impostaLarghezzaVoce(1600);
                            if (mostrata) {
                                lista.repaint();
                            }
                            return lista.conta();
                        },
                        [&] {
                            lista.svuota();
                        }};
    if (!mostrata) {
        confronto.sqlite = [&] {
            return RigheRicevute(query, parametri, false);
        };
        confronto.elencateNostre = [&] {
            const EsitoRicercaRicevute esito = CercaRicevute(AnnoComune().ricevute, criteri);
            return ElencateDa(esito.voci);
        };
    }
    Confronta(stato, confronto);
}

void RicercaTuttiVuoti(benchmark::State& stato) {
    Ricerca(stato, {}, false);
}

// The customer: "rossi", about one receipt in twelve. In SQLite sought with
// instr in the lower-cased field (lower() changes A to Z only, as ours does).
void RicercaUnCriterio(benchmark::State& stato) {
    CriteriRicevute criteri;
    criteri[1] = QStringLiteral("rossi");
    Ricerca(stato, criteri, false, QStringLiteral("instr(lower(Cliente), ?1) > 0"),
            {QStringLiteral("rossi")});
}

void RicercaTuttiVuotiMostrata(benchmark::State& stato) {
    Ricerca(stato, {}, true);
}

BENCHMARK(LetturaSemplice)->Unit(benchmark::kMillisecond);
BENCHMARK(RicercaTuttiVuoti)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RicercaUnCriterio)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RicercaTuttiVuotiMostrata)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
