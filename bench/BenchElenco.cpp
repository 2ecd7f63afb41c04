// The printed list report of a long result list: the receipt lines built as
// the list windows build them, from the records as stored, and the report
// "Riepilogo dati" filled and prepared into pages from those lines as the
// list print does it, without the print dialog. Preparing should cost about
// as much a line whatever the length of the list.
#include "common/interfaccia/StampaElenco.h"
#include "common/nucleo/RigheElenco.h"

#include <benchmark/benchmark.h>

namespace {

TRicevuta Ricevuta(int i) {
    TRicevuta r;
    r[TRicevuta::Data] = QStringLiteral("%1/%2/2026")
                             .arg(i % 28 + 1, 2, 10, QChar(u'0'))
                             .arg(i % 12 + 1, 2, 10, QChar(u'0'));
    r[TRicevuta::Cliente] = QStringLiteral("Cliente numero %1 (Tel. 0471 %2)").arg(i).arg(i * 7);
    r[TRicevuta::Veicolo] = QStringLiteral("Fiat Panda 1.2 grigio");
    r[TRicevuta::Targa] = QStringLiteral("AB%1CD").arg(i % 1000, 3, 10, QChar(u'0'));
    r[TRicevuta::DaOre] = QStringLiteral("08");
    r[TRicevuta::DaMin] = QStringLiteral("30");
    r[TRicevuta::AOre] = QStringLiteral("17");
    r[TRicevuta::AMin] = QStringLiteral("45");
    r[TRicevuta::Totale] = QStringLiteral("13,88");
    return r;
}

// The records, one after the other, as an archive stores them.
QByteArray Ricevute(qsizetype quante) {
    QByteArray archivio;
    archivio.reserve(quante * TRicevuta::dimensione);
    for (qsizetype i = 0; i < quante; ++i) {
        archivio += Codifica(Ricevuta(static_cast<int>(i)));
    }
    return archivio;
}

VociElenco Righe(const QByteArray& archivio) {
    VociElenco voci;
    for (qsizetype i = 0; i * TRicevuta::dimensione < archivio.size(); ++i) {
        const VistaRecord<TRicevuta> vista(
            QByteArrayView(archivio).sliced(i * TRicevuta::dimensione, TRicevuta::dimensione));
        AccodaRigaRicevuta(voci, vista, i + 1);
    }
    return voci;
}

void CostruisciRighe(benchmark::State& stato) {
    const QByteArray elenco = Ricevute(stato.range(0));
    for (auto _ : stato) {
        benchmark::DoNotOptimize(Righe(elenco));
    }
    stato.SetComplexityN(stato.range(0));
}

void PreparaRiepilogo(benchmark::State& stato) {
    const VociElenco elenco = Righe(Ricevute(stato.range(0)));
    const QStringList totale{QStringLiteral("--------------------------"),
                             QStringLiteral("TOTALE:       1.234.567,89")};
    qsizetype pagine = 0;
    for (auto _ : stato) {
        const Report report =
            PreparaElenco(QStringLiteral("Riepilogo ricevute e tagliandi"), elenco, totale);
        pagine = report.pagine().size();
    }
    stato.counters["pagine"] = static_cast<double>(pagine);
    stato.SetComplexityN(stato.range(0));
}

// Three lengths of list in one run, and how well time fits a straight line.
void Lunghezze(benchmark::internal::Benchmark* b) {
    b->Arg(30000)->Arg(60000)->Arg(100000)->Unit(benchmark::kMillisecond);
    b->Complexity(benchmark::oN);
}

BENCHMARK(CostruisciRighe)->Apply(Lunghezze);
BENCHMARK(PreparaRiepilogo)->Apply(Lunghezze);

} // namespace
