// The customer search over 50,000 customer cards with the fill of a real
// register (most fields short or empty), beside a plain read of the same
// file in the same run. The counter "x_lettura" is each run's time over the
// plain read's; the search is meant to stay within 1.5 times it. For
// comparison, the same filter over every card decoded whole.
#include "bench/ArchiviGenerati.h"
#include "common/nucleo/Archivio.h"
#include "common/nucleo/Testo.h"
#include "customers/ClientiDaRicontattare.h"
#include "customers/RicercaClienti.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

namespace {

constexpr int numeroClienti = 50000;

// A card with the fill of a real register: name, mobile, town, vehicle,
// plate and tariff always; address, mail, tax code, payment, pending issues
// and notes on some cards only; every tenth card flagged for recontact.
TSchedaCliente Cliente(DatiCasuali& dati) {
    static const QStringList comuni = {"Bologna", "Modena", "Ferrara",      "Imola",
                                       "Ravenna", "Parma",  "Reggio Emilia"};
    TSchedaCliente s;
    s[TSchedaCliente::Cliente] = dati.nome();
    s[TSchedaCliente::Recapito] = dati.telefono();
    s[TSchedaCliente::ComuneRes] = dati.uno(comuni);
    s[TSchedaCliente::ProvRes] = QStringLiteral("BO");
    if (dati.spesso(40)) {
        s[TSchedaCliente::IndirizzoRes] = QStringLiteral("Via Roma %1").arg(dati.numero(1, 200));
        s[TSchedaCliente::CapRes] = QStringLiteral("40%1").arg(dati.numero(100, 199));
    }
    if (dati.spesso(30)) {
        s[TSchedaCliente::Email] = s[TSchedaCliente::Cliente].toLower().replace(u' ', u'.') +
                                   QStringLiteral("@esempio.it");
    }
    if (dati.spesso(20)) {
        s[TSchedaCliente::CodFisc] = QStringLiteral("RSSMRA70E12A%1X").arg(dati.numero(100, 999));
    }
    s[TSchedaCliente::Veicolo] = dati.veicolo();
    s[TSchedaCliente::Targa] = dati.targa();
    s[TSchedaCliente::Prezzo] = dati.spesso(20) ? QStringLiteral("1,2500") : QStringLiteral("1,50");
    s[TSchedaCliente::Estremi] = dati.spesso(50) ? QStringLiteral("Contanti") : QString();
    if (dati.spesso(10)) {
        s[TSchedaCliente::Questioni] = QStringLiteral("Fattura da saldare");
    }
    if (dati.spesso(15)) {
        s[TSchedaCliente::Note] = QStringLiteral("Abbonamento mensile");
    }
    s[TSchedaCliente::Ricontatta] = TSchedaCliente::testoRicontatta(dati.spesso(10));
    return s;
}

// The archive, written once.
const QString& Archivio() {
    static const QString percorso =
        ArchivioGenerato(QStringLiteral("Contatti.qdv"), numeroClienti,
                         [dati = DatiCasuali()](int) mutable { return Cliente(dati); });
    return percorso;
}

// Runs a reading, timing it against the plain read.
template <typename Lettura> void Misura(benchmark::State& stato, Lettura leggi) {
    const QString& percorso = Archivio();
    const double lettura = TempoLettura(percorso, TSchedaCliente::dimensione);
    qint64 tempo = 0;
    qsizetype righe = 0;
    for (auto _ : stato) {
        QElapsedTimer cronometro;
        cronometro.start();
        righe = leggi(percorso);
        tempo += cronometro.nsecsElapsed();
    }
    stato.counters["righe"] = static_cast<double>(righe);
    stato.counters["x_lettura"] =
        static_cast<double>(tempo) / static_cast<double>(stato.iterations()) / lettura;
}

void LetturaSemplice(benchmark::State& stato) {
    ::LetturaSemplice(stato, Archivio(), TSchedaCliente::dimensione);
}

qsizetype Cerca(benchmark::State& stato, const QString& percorso, const FiltriClienti& filtri) {
    const EsitoRicercaClienti esito = CercaClienti(percorso, filtri);
    if (!esito.accesso) {
        stato.SkipWithError("the archive could not be read");
    }
    return esito.voci.size();
}

// One filter, the customer's name: about one card in twelve is listed.
void RicercaUnFiltro(benchmark::State& stato) {
    FiltriClienti filtri;
    filtri[0] = QStringLiteral("rossi");
    Misura(stato, [&](const QString& percorso) { return Cerca(stato, percorso, filtri); });
}

// Every filter blank: every card is listed.
void RicercaTuttiVuoti(benchmark::State& stato) {
    Misura(stato, [&](const QString& percorso) { return Cerca(stato, percorso, {}); });
}

void Ricontatta(benchmark::State& stato) {
    Misura(stato, [](const QString& percorso) {
        return LeggiClientiDaRicontattare(percorso).voci.size();
    });
}

// The same filter over every card decoded whole, as a reading that decodes
// everything would do it.
void RicercaDecodificandoTutto(benchmark::State& stato) {
    const QString chiave = QStringLiteral("rossi");
    Misura(stato, [&chiave](const QString& percorso) {
        qsizetype trovati = 0;
        ArchivioContatti(percorso).scorri([&](qint64, const TSchedaCliente& s) {
            trovati += ContieneChiave(s[TSchedaCliente::Cliente], chiave);
            return true;
        });
        return trovati;
    });
}

BENCHMARK(LetturaSemplice)->Unit(benchmark::kMillisecond);
BENCHMARK(RicercaUnFiltro)->Unit(benchmark::kMillisecond);
BENCHMARK(RicercaTuttiVuoti)->Unit(benchmark::kMillisecond);
BENCHMARK(Ricontatta)->Unit(benchmark::kMillisecond);
BENCHMARK(RicercaDecodificandoTutto)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
