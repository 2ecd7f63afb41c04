// The receipt search over a year of 100,000 receipts: with every criterion
// blank (every receipt listed) and with one criterion, the lines built and
// set into the list control, beside a plain read of the same file. The
// counter "x_lettura" is each run's time over the plain read's.
#include "bench/ArchiviGenerati.h"
#include "common/interfaccia/ListaRisultati.h"
#include "receipts/RicercaRicevute.h"

#include <QElapsedTimer>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

constexpr int numeroRicevute = 100000;

// A year of receipts with the fill of a real archive: names with telephone,
// common cars, plates, times, amounts and payment methods.
TRicevuta Ricevuta(DatiCasuali& dati, int i) {
    static const QStringList pagamenti = {"Contanti", "Bancomat", "Carta di credito",
                                          "Bonifico bancario"};
    TRicevuta r;
    const int giorno = dati.numero(1, 28);
    const QString data = QStringLiteral("%1/%2/2026")
                             .arg(giorno, 2, 10, QChar(u'0'))
                             .arg(dati.numero(1, 12), 2, 10, QChar(u'0'));
    r[TRicevuta::Data] = data;
    r[TRicevuta::Veicolo] = dati.veicolo();
    r[TRicevuta::Targa] = dati.targa();
    const QString nome = dati.nome();
    r[TRicevuta::Cliente] = nome + QStringLiteral(" (Tel. ") + dati.telefono() + u')';
    r[TRicevuta::DataInizio] = data;
    r[TRicevuta::DataFine] = data;
    const int da = dati.numero(6, 12);
    const int a = dati.numero(da + 1, 22);
    r[TRicevuta::DaOre] = QStringLiteral("%1").arg(da, 2, 10, QChar(u'0'));
    r[TRicevuta::DaMin] = QStringLiteral("%1").arg(dati.numero(0, 59), 2, 10, QChar(u'0'));
    r[TRicevuta::AOre] = QStringLiteral("%1").arg(a, 2, 10, QChar(u'0'));
    r[TRicevuta::AMin] = QStringLiteral("%1").arg(dati.numero(0, 59), 2, 10, QChar(u'0'));
    r[TRicevuta::TotOre] = QString::number(a - da);
    r[TRicevuta::Tariffa] = i % 7 == 0 ? QStringLiteral("2,50") : QStringLiteral("1,50");
    r[TRicevuta::Sconto] = i % 10 == 0 ? QStringLiteral("1,00") : QStringLiteral("0,00");
    const int euro = dati.numero(3, 40);
    r[TRicevuta::Totale] =
        QStringLiteral("%1,%2").arg(euro).arg(dati.numero(0, 99), 2, 10, QChar(u'0'));
    r[TRicevuta::Pagamento] = dati.uno(pagamenti);
    return r;
}

// The archive, written once.
const QString& Archivio() {
    static const QString percorso =
        ArchivioGenerato(QStringLiteral("2026.ric"), numeroRicevute,
                         [dati = DatiCasuali()](int i) mutable { return Ricevuta(dati, i); });
    return percorso;
}

void LetturaSemplice(benchmark::State& stato) {
    ::LetturaSemplice(stato, Archivio(), TRicevuta::dimensione);
}

// The search and the list filled; with a shown list, also its first paint.
void Ricerca(benchmark::State& stato, const CriteriRicevute& criteri, bool mostrata) {
    const QString& percorso = Archivio();
    const double lettura = TempoLettura(percorso, TRicevuta::dimensione);
    ListaRisultati lista;
    lista.resize(1000, 600);
    if (mostrata) {
        lista.show();
    }
    qint64 righe = 0;
    qint64 tempo = 0;
    for (auto _ : stato) {
        QElapsedTimer cronometro;
        cronometro.start();
        EsitoRicercaRicevute esito = CercaRicevute(percorso, criteri);
        if (!esito.accesso) {
            stato.SkipWithError("the archive could not be read");
        }
        righe = esito.voci.size();
        lista.impostaVoci(std::move(esito.voci));
        lista.impostaLarghezzaVoce(1600);
        if (mostrata) {
            lista.repaint();
        }
        tempo += cronometro.nsecsElapsed();
        stato.PauseTiming();
        lista.svuota();
        stato.ResumeTiming();
    }
    stato.counters["righe"] = static_cast<double>(righe);
    stato.counters["x_lettura"] =
        static_cast<double>(tempo) / static_cast<double>(stato.iterations()) / lettura;
}

void RicercaTuttiVuoti(benchmark::State& stato) {
    Ricerca(stato, {}, false);
}

void RicercaUnCriterio(benchmark::State& stato) {
    CriteriRicevute criteri;
    criteri[1] = QStringLiteral("rossi"); // the customer
    Ricerca(stato, criteri, false);
}

void RicercaTuttiVuotiMostrata(benchmark::State& stato) {
    Ricerca(stato, {}, true);
}

BENCHMARK(LetturaSemplice)->Unit(benchmark::kMillisecond);
BENCHMARK(RicercaTuttiVuoti)->Unit(benchmark::kMillisecond);
BENCHMARK(RicercaUnCriterio)->Unit(benchmark::kMillisecond);
BENCHMARK(RicercaTuttiVuotiMostrata)->Unit(benchmark::kMillisecond);

} // namespace
