// The receipt search over a year of 100,000 receipts: with every criterion
// blank (every receipt listed) and with one criterion, the lines built and
// set into the list control, beside a plain read of the same file. The
// counter "x_lettura" is each run's time over the plain read's.
#include "common/ListaRisultati.h"
#include "receipts/RicercaRicevute.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr int numeroRicevute = 100000;

// A year of receipts with the fill of a real archive: names with telephone,
// common cars, plates, times, amounts and payment methods.
TRicevuta ricevuta(std::mt19937& caso, int i) {
    static const QStringList cognomi = {"Rossi",   "Bianchi", "Esposito", "Romano",
                                        "Colombo", "Ricci",   "Marino",   "Greco",
                                        "Bruno",   "Gallo",   "Conti",    "De Luca"};
    static const QStringList nomi = {"Mario", "Giulia", "Luca",  "Anna",   "Marco",
                                     "Sara",  "Paolo",  "Elena", "Andrea", "Chiara"};
    static const QStringList veicoli = {"Fiat Panda",      "Fiat 500",           "Lancia Ypsilon",
                                        "Volkswagen Golf", "Renault Clio",       "Ford Fiesta",
                                        "Toyota Yaris",    "Opel Corsa",         "Peugeot 208",
                                        "Dacia Sandero",   "Furgone Iveco Daily"};
    static const QStringList pagamenti = {"Contanti", "Bancomat", "Carta di credito",
                                          "Bonifico bancario"};
    const auto uno = [&caso](const QStringList& scelte) {
        return scelte[std::uniform_int_distribution<qsizetype>(0, scelte.size() - 1)(caso)];
    };
    const auto numero = [&caso](int da, int a) {
        return std::uniform_int_distribution<int>(da, a)(caso);
    };
    TRicevuta r;
    const QString data = QStringLiteral("%1/%2/2026")
                             .arg(numero(1, 28), 2, 10, QChar(u'0'))
                             .arg(numero(1, 12), 2, 10, QChar(u'0'));
    r[TRicevuta::Data] = data;
    r[TRicevuta::Veicolo] = uno(veicoli);
    r[TRicevuta::Targa] = QStringLiteral("%1%2%3%4%5")
                              .arg(QChar(u'A' + numero(0, 25)))
                              .arg(QChar(u'A' + numero(0, 25)))
                              .arg(numero(0, 999), 3, 10, QChar(u'0'))
                              .arg(QChar(u'A' + numero(0, 25)))
                              .arg(QChar(u'A' + numero(0, 25)));
    r[TRicevuta::Cliente] = QStringLiteral("%1 %2 (Tel. 3%3 %4)")
                                .arg(uno(cognomi), uno(nomi))
                                .arg(numero(20, 49))
                                .arg(numero(1000000, 9999999));
    r[TRicevuta::DataInizio] = data;
    r[TRicevuta::DataFine] = data;
    const int da = numero(6, 12);
    const int a = numero(da + 1, 22);
    r[TRicevuta::DaOre] = QStringLiteral("%1").arg(da, 2, 10, QChar(u'0'));
    r[TRicevuta::DaMin] = QStringLiteral("%1").arg(numero(0, 59), 2, 10, QChar(u'0'));
    r[TRicevuta::AOre] = QStringLiteral("%1").arg(a, 2, 10, QChar(u'0'));
    r[TRicevuta::AMin] = QStringLiteral("%1").arg(numero(0, 59), 2, 10, QChar(u'0'));
    r[TRicevuta::TotOre] = QString::number(a - da);
    r[TRicevuta::Tariffa] = i % 7 == 0 ? QStringLiteral("2,50") : QStringLiteral("1,50");
    r[TRicevuta::Sconto] = i % 10 == 0 ? QStringLiteral("1,00") : QStringLiteral("0,00");
    r[TRicevuta::Totale] =
        QStringLiteral("%1,%2").arg(numero(3, 40)).arg(numero(0, 99), 2, 10, QChar(u'0'));
    r[TRicevuta::Pagamento] = uno(pagamenti);
    return r;
}

QTemporaryDir& cartella() {
    static QTemporaryDir istanza;
    return istanza;
}

// The archive, written once.
const QString& archivio() {
    static const QString percorso = [] {
        const QString p = cartella().filePath(QStringLiteral("2026.ric"));
        QFile file(p);
        if (!file.open(QIODevice::WriteOnly)) {
            qFatal("cannot write %s", qPrintable(p));
        }
        std::mt19937 caso(2026);
        for (int i = 0; i < numeroRicevute; ++i) {
            file.write(Codifica(ricevuta(caso, i)));
        }
        return p;
    }();
    return percorso;
}

qint64 leggiTutto(const QString& percorso) {
    static QByteArray blocco(2048 * TRicevuta::dimensione, Qt::Uninitialized);
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    qint64 totale = 0;
    while (const qint64 letti = file.read(blocco.data(), blocco.size())) {
        if (letti < 0) {
            return -1;
        }
        totale += letti;
    }
    return totale;
}

// The plain read's time in nanoseconds: the best of a few reads.
double tempoLettura() {
    static const double tempo = [] {
        qint64 migliore = std::numeric_limits<qint64>::max();
        for (int i = 0; i < 10; ++i) {
            QElapsedTimer cronometro;
            cronometro.start();
            benchmark::DoNotOptimize(leggiTutto(archivio()));
            migliore = std::min(migliore, cronometro.nsecsElapsed());
        }
        return static_cast<double>(migliore);
    }();
    return tempo;
}

void LetturaSemplice(benchmark::State& stato) {
    const QString& percorso = archivio();
    for (auto _ : stato) {
        benchmark::DoNotOptimize(leggiTutto(percorso));
    }
    stato.SetBytesProcessed(stato.iterations() * QFile(percorso).size());
}

// The search and the list filled; with a shown list, also its first paint.
void Ricerca(benchmark::State& stato, const CriteriRicevute& criteri, bool mostrata) {
    const QString& percorso = archivio();
    const double lettura = tempoLettura();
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

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication applicazione(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
