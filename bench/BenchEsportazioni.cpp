// The export of a year of 100,000 receipts: filling the grid's model from the
// archive and writing the spreadsheet file, beside a plain read of the same
// archive and a plain write of a file as large as the export, so the cost of
// the export shows against the cost of the disk.
#include "bench/ArchiviGenerati.h"
#include "common/nucleo/Archivio.h"
#include "receipts/EsportazioneRicevute.h"

#include <unistd.h>

namespace {

constexpr int numeroRicevute = 100000;

struct Cartella {
    QString archivio = FileBenchmark(QStringLiteral("2026.ric"));
    QString esportazione = FileBenchmark(QStringLiteral("Ricevute_e_Tagliandi.xls"));
    QString semplice = FileBenchmark(QStringLiteral("semplice.bin"));
    qint64 dimensioneEsportazione = 0;
    Cartella() {
        ScriviArchivioGenerato(archivio, numeroRicevute, &RicevutaGenerata);
        ModelloEsportazione modello(EsportazioneRicevute);
        if (!CaricaRicevute(modello, archivio) || !modello.esportaSuFile(esportazione)) {
            qFatal("cannot export %s", qPrintable(archivio));
        }
        dimensioneEsportazione = QFile(esportazione).size();
    }
};

const Cartella& CartellaComune() {
    static const Cartella istanza;
    return istanza;
}

void BM_RiempiGriglia(benchmark::State& stato) {
    const QString& archivio = CartellaComune().archivio;
    ModelloEsportazione modello(EsportazioneRicevute);
    for (auto _ : stato) {
        if (!CaricaRicevute(modello, archivio)) {
            stato.SkipWithError("the archive could not be read");
        }
        benchmark::DoNotOptimize(modello.rowCount());
    }
    stato.SetItemsProcessed(stato.iterations() * numeroRicevute);
}

void BM_Esporta(benchmark::State& stato) {
    ModelloEsportazione modello(EsportazioneRicevute);
    CaricaRicevute(modello, CartellaComune().archivio);
    for (auto _ : stato) {
        if (!modello.esportaSuFile(CartellaComune().esportazione)) {
            stato.SkipWithError("the export could not be written");
        }
    }
    stato.SetBytesProcessed(stato.iterations() * CartellaComune().dimensioneEsportazione);
}

// What the export window does: fill the grid, then export it.
void BM_RiempiEdEsporta(benchmark::State& stato) {
    const Cartella& file = CartellaComune();
    for (auto _ : stato) {
        ModelloEsportazione modello(EsportazioneRicevute);
        if (!CaricaRicevute(modello, file.archivio) || !modello.esportaSuFile(file.esportazione)) {
            stato.SkipWithError("the export failed");
        }
    }
    stato.SetItemsProcessed(stato.iterations() * numeroRicevute);
}

void BM_LetturaSempliceArchivio(benchmark::State& stato) {
    LetturaSemplice(stato, CartellaComune().archivio, TRicevuta::dimensione);
}

// A file as large as the export written in blocks and handed to the disk,
// as the export's file is before it is renamed.
void BM_ScritturaSemplice(benchmark::State& stato) {
    const QByteArray blocco(64 * 1024, 'x');
    const qint64 dimensione = CartellaComune().dimensioneEsportazione;
    for (auto _ : stato) {
        QFile file(CartellaComune().semplice);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            stato.SkipWithError("the file could not be written");
        }
        for (qint64 scritti = 0; scritti < dimensione; scritti += blocco.size()) {
            file.write(blocco.constData(), std::min<qint64>(blocco.size(), dimensione - scritti));
        }
        file.flush();
        ::fsync(file.handle());
    }
    stato.SetBytesProcessed(stato.iterations() * dimensione);
}

BENCHMARK(BM_RiempiGriglia)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Esporta)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RiempiEdEsporta)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LetturaSempliceArchivio)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScritturaSemplice)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
