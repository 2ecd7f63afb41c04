// Generated archives for the benchmarks, and the plain read of a file that
// every reading of it is measured against.
#pragma once

#include "common/Record.h"

#include <QFile>
#include <QString>
#include <benchmark/benchmark.h>

// Receipt i of a year of 2026: a day in every month, a hundred plates, a
// customer of its own.
inline TRicevuta RicevutaGenerata(int i) {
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

// Writes records 0 to quanti - 1 made by crea into a new file.
template <typename Record>
void ScriviArchivioGenerato(const QString& percorso, int quanti, Record (*crea)(int)) {
    QFile file(percorso);
    if (!file.open(QIODevice::WriteOnly)) {
        qFatal("cannot write %s", qPrintable(percorso));
    }
    for (int i = 0; i < quanti; ++i) {
        file.write(Codifica(crea(i)));
    }
}

// Reads the whole file in blocks of 2048 records and does nothing with it.
inline void LetturaSemplice(benchmark::State& stato, const QString& percorso, int dimensione) {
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
