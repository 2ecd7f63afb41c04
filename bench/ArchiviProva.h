// The archives the benchmarks read: receipts and customer cards of a
// realistic size, written once, and a plain read of a file to set beside the
// work measured.
#pragma once

#include "common/Archivio.h"

#include <QFile>
#include <benchmark/benchmark.h>

inline constexpr int numeroRicevute = 100000;
inline constexpr int numeroClienti = 50000;

// The text fields follow i and the rest is fixed: for i = 40 the date is "13/05/2026" (40 % 28 +
// 1, 40 % 12 + 1), the plate "AB040CD" and the customer "Cliente numero 40 (Tel. 0471 280)".
inline TRicevuta ricevuta(int i) {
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

inline TSchedaCliente cliente(int i) {
    TSchedaCliente s;
    for (int c = 0; c < TSchedaCliente::NumeroCampi; ++c) {
        const int larghezza = TSchedaCliente::campi[c].larghezza;
        // Repeating "Città i " larghezza times and keeping the first larghezza / 2 characters
        // fills half of each field, whatever its width; a width of 10 keeps "Città".
        s.valori[c] = QString::fromUtf8("Città %1 ").arg(i).repeated(larghezza).left(larghezza / 2);
    }
    // Cards 0, 3, 6 and so on are flagged for recontact.
    s[TSchedaCliente::Ricontatta] = TSchedaCliente::testoRicontatta(i % 3 == 0);
    return s;
}

// The records are written one after another with nothing between them; WriteOnly empties an
// existing file first, and a file that cannot be opened stops the program.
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

inline void LetturaSemplice(benchmark::State& stato, const QString& percorso, int dimensione) {
    // Allocated once, outside the timed loop, so each iteration measures only opening and reading;
    // a block holds 2048 records.
    QByteArray blocco(2048 * dimensione, Qt::Uninitialized);
    for (auto _ : stato) {
        QFile file(percorso);
        if (!file.open(QIODevice::ReadOnly)) {
            stato.SkipWithError("the archive could not be read");
        }
        qint64 totale = 0;
        // read returns 0 at the end of the file, which ends the loop, and -1 on an error, which
        // stops it.
        while (const qint64 letti = file.read(blocco.data(), blocco.size())) {
            if (letti < 0) {
                break;
            }
            totale += letti;
        }
        benchmark::DoNotOptimize(totale);
    }
    // Bytes processed are the file's size times the iterations.
    stato.SetBytesProcessed(stato.iterations() * QFile(percorso).size());
}
