// Reading and decoding whole archives: 100,000 receipts and 50,000 customer
// cards, each beside a plain read of the same file, so the cost of decoding
// shows against the cost of the disk.
#include "common/Archivio.h"
#include "common/CartellaProgramma.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int numeroRicevute = 100000;
constexpr int numeroClienti = 50000;

TRicevuta ricevuta(int i) {
    TRicevuta r;
    r[TRicevuta::Data] = QStringLiteral("%1/%2/2026")
                             .arg(i % 28 + 1, 2, 10, QChar(u'0'))
                             .arg(i % 12 + 1, 2, 10, QChar(u'0'));
    r[TRicevuta::Veicolo] = QStringLiteral("Fiat Panda 1.2 grigio metallizzato");
    r[TRicevuta::Targa] = QStringLiteral("AB%1CD").arg(i % 1000, 3, 10, QChar(u'0'));
    r[TRicevuta::Cliente] = QStringLiteral("Cliente numero %1 (Tel. 0471 %2)").arg(i).arg(i * 7);
    r[TRicevuta::DataInizio] = r[TRicevuta::Data];
    r[TRicevuta::DaOre] = QStringLiteral("08");
    r[TRicevuta::DaMin] = QStringLiteral("30");
    r[TRicevuta::DataFine] = r[TRicevuta::Data];
    r[TRicevuta::AOre] = QStringLiteral("17");
    r[TRicevuta::AMin] = QStringLiteral("45");
    r[TRicevuta::TotOre] = QStringLiteral("9,25");
    r[TRicevuta::Tariffa] = QStringLiteral("1,50");
    r[TRicevuta::Sconto] = QStringLiteral("0,00");
    r[TRicevuta::Totale] = QStringLiteral("13,88");
    r[TRicevuta::Pagamento] = QString::fromUtf8("Contanti, pagato all'uscita; è tutto in ordine");
    return r;
}

TSchedaCliente cliente(int i) {
    TSchedaCliente s;
    for (int c = 0; c < TSchedaCliente::NumeroCampi; ++c) {
        const int larghezza = TSchedaCliente::campi[c].larghezza;
        s.valori[c] = QString::fromUtf8("Città %1 ").arg(i).repeated(larghezza).left(larghezza / 2);
    }
    s[TSchedaCliente::Ricontatta] = TSchedaCliente::testoRicontatta(i % 3 == 0);
    return s;
}

template <typename Record>
void scriviArchivio(const QString& percorso, int quanti, Record (*crea)(int)) {
    QFile file(percorso);
    if (!file.open(QIODevice::WriteOnly)) {
        qFatal("cannot write %s", qPrintable(percorso));
    }
    for (int i = 0; i < quanti; ++i) {
        file.write(Codifica(crea(i)));
    }
}

struct Archivi {
    QTemporaryDir cartella;
    QString ricevute = cartella.filePath(QStringLiteral("2026.ric"));
    QString clienti = cartella.filePath(QStringLiteral("Contatti.qdv"));
    Archivi() {
        // The archives are opened only in the program folder.
        CartellaProgramma::imposta(cartella.path());
        scriviArchivio(ricevute, numeroRicevute, &ricevuta);
        scriviArchivio(clienti, numeroClienti, &cliente);
    }
};

const Archivi& archivi() {
    static const Archivi istanza;
    return istanza;
}

template <typename Record>
void DecodificaArchivio(benchmark::State& stato, const QString& percorso) {
    const Archivio<Record> archivio(percorso);
    for (auto _ : stato) {
        qint64 caratteri = 0;
        const bool ok = archivio.scorri([&caratteri](qint64, const Record& r) {
            caratteri += r.valori[0].size();
            return true;
        });
        if (!ok) {
            stato.SkipWithError("the archive could not be read");
        }
        benchmark::DoNotOptimize(caratteri);
    }
    stato.SetItemsProcessed(stato.iterations() * *archivio.conta());
    stato.SetBytesProcessed(stato.iterations() * *archivio.conta() * Record::dimensione);
}

void LetturaSemplice(benchmark::State& stato, const QString& percorso, int dimensione) {
    QByteArray blocco(2048 * dimensione, Qt::Uninitialized);
    for (auto _ : stato) {
        QFile file(percorso);
        if (!file.open(QIODevice::ReadOnly)) {
            stato.SkipWithError("the archive could not be read");
        }
        qint64 totale = 0;
        while (const qint64 letti = file.read(blocco.data(), blocco.size())) {
            if (letti < 0) {
                break;
            }
            totale += letti;
        }
        benchmark::DoNotOptimize(totale);
    }
    stato.SetBytesProcessed(stato.iterations() * QFile(percorso).size());
}

void BM_ScorriRicevute(benchmark::State& stato) {
    DecodificaArchivio<TRicevuta>(stato, archivi().ricevute);
}
void BM_LetturaSempliceRicevute(benchmark::State& stato) {
    LetturaSemplice(stato, archivi().ricevute, TRicevuta::dimensione);
}
void BM_ScorriClienti(benchmark::State& stato) {
    DecodificaArchivio<TSchedaCliente>(stato, archivi().clienti);
}
void BM_LetturaSempliceClienti(benchmark::State& stato) {
    LetturaSemplice(stato, archivi().clienti, TSchedaCliente::dimensione);
}

BENCHMARK(BM_ScorriRicevute)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LetturaSempliceRicevute)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScorriClienti)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LetturaSempliceClienti)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
