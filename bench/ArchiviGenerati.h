// Generated archives for the benchmarks, and the plain read of a file that
// every reading of it is measured against.
#pragma once

#include "common/nucleo/CartellaProgramma.h"
#include "common/nucleo/Record.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <random>

// A file in the benchmark's program folder: a temporary folder, removed at
// the end, that becomes the program folder at the first call (the program
// opens its files only there).
inline QString FileBenchmark(const QString& nome) {
    static QTemporaryDir cartella;
    static const bool impostata = (CartellaProgramma::Imposta(cartella.path()), true);
    Q_UNUSED(impostata);
    return cartella.filePath(nome);
}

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

// Customer card i: every field half full, one card in three to recontact.
inline TSchedaCliente ClienteGenerato(int i) {
    TSchedaCliente s;
    for (int c = 0; c < TSchedaCliente::NumeroCampi; ++c) {
        const int larghezza = TSchedaCliente::campi[c].larghezza;
        s.valori[c] = QString::fromUtf8("Città %1 ").arg(i).repeated(larghezza).left(larghezza / 2);
    }
    s[TSchedaCliente::Ricontatta] = TSchedaCliente::testoRicontatta(i % 3 == 0);
    return s;
}

// Writes records 0 to quanti - 1 made by crea(i) into a new file.
template <typename Crea>
void ScriviArchivioGenerato(const QString& percorso, int quanti, Crea crea) {
    QFile file(percorso);
    if (!file.open(QIODevice::WriteOnly)) {
        qFatal("cannot write %s", qPrintable(percorso));
    }
    for (int i = 0; i < quanti; ++i) {
        file.write(Codifica(crea(i)));
    }
}

// Writes the records into a file of the benchmark's program folder; its path.
template <typename Crea> QString ArchivioGenerato(const QString& nome, int quanti, Crea crea) {
    const QString percorso = FileBenchmark(nome);
    ScriviArchivioGenerato(percorso, quanti, crea);
    return percorso;
}

// The values of a realistic archive drawn from one seeded sequence, so that
// every run writes the same archive: names, telephones, cars, plates.
class DatiCasuali {
public:
    explicit DatiCasuali(unsigned seme = 2026) : caso_(seme) {}

    int numero(int da, int a) { return std::uniform_int_distribution<int>(da, a)(caso_); }
    // True about percento times in a hundred.
    bool spesso(int percento) { return numero(1, 100) <= percento; }
    QString uno(const QStringList& scelte) {
        return scelte[std::uniform_int_distribution<qsizetype>(0, scelte.size() - 1)(caso_)];
    }

    // "Rossi Mario": twelve surnames and ten names.
    QString nome() {
        static const QStringList cognomi = {"Rossi",   "Bianchi", "Esposito", "Romano",
                                            "Colombo", "Ricci",   "Marino",   "Greco",
                                            "Bruno",   "Gallo",   "Conti",    "De Luca"};
        static const QStringList nomi = {"Mario", "Giulia", "Luca",  "Anna",   "Marco",
                                         "Sara",  "Paolo",  "Elena", "Andrea", "Chiara"};
        const QString cognome = uno(cognomi);
        return cognome + u' ' + uno(nomi);
    }
    // A mobile number, "347 1234567".
    QString telefono() {
        const int prefisso = numero(20, 49);
        return QStringLiteral("3%1 %2").arg(prefisso).arg(numero(1000000, 9999999));
    }
    QString veicolo() {
        static const QStringList veicoli = {
            "Fiat Panda",   "Fiat 500",      "Lancia Ypsilon",     "Volkswagen Golf",
            "Renault Clio", "Ford Fiesta",   "Toyota Yaris",       "Opel Corsa",
            "Peugeot 208",  "Dacia Sandero", "Furgone Iveco Daily"};
        return uno(veicoli);
    }
    // "AB123CD".
    QString targa() {
        QString t;
        for (int i = 0; i < 7; ++i) {
            t += i >= 2 && i < 5 ? QChar(u'0' + numero(0, 9)) : QChar(u'A' + numero(0, 25));
        }
        return t;
    }

private:
    std::mt19937 caso_;
};

// A receipt with the fill of a real archive: names with telephone, common
// cars, plates, times, amounts and payment methods, all in 2026.
inline TRicevuta RicevutaRealistica(DatiCasuali& dati, int i) {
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

// A year of realistic receipts written into a file of the benchmark's
// program folder, the same for every run; its path.
inline QString AnnoRealistico(const QString& nome, int quante) {
    return ArchivioGenerato(nome, quante, [dati = DatiCasuali()](int i) mutable {
        return RicevutaRealistica(dati, i);
    });
}

// Reads the whole file in blocks of 2048 records and does nothing with it;
// the bytes read, -1 when the file cannot be read.
inline qint64 LeggiTutto(const QString& percorso, int dimensione) {
    static QByteArray blocco;
    blocco.resize(2048 * dimensione);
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

inline void LetturaSemplice(benchmark::State& stato, const QString& percorso, int dimensione) {
    for (auto _ : stato) {
        const qint64 letti = LeggiTutto(percorso, dimensione);
        if (letti < 0) {
            stato.SkipWithError("the archive could not be read");
        }
        benchmark::DoNotOptimize(letti);
    }
    stato.SetBytesProcessed(stato.iterations() * QFile(percorso).size());
}
