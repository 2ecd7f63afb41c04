// The customer search and the customers to recontact over 50,000 customer
// cards with the fill of a real register (most fields short or empty), the
// lines set into the list control, beside a plain read of the same file and
// the same query in SQLite in the same run (Confronto.h). For comparison,
// the same filter over every card decoded whole.
#include "bench/ArchiviGenerati.h"
#include "bench/BaseDati.h"
#include "bench/Confronto.h"
#include "bench/RigheSqlite.h"
#include "common/interfaccia/ListaRisultati.h"
#include "common/nucleo/Archivio.h"
#include "common/nucleo/Testo.h"
#include "customers/ClientiDaRicontattare.h"
#include "customers/RicercaClienti.h"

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

struct Registro {
    QString clienti =
        ArchivioGenerato(QStringLiteral("Contatti.qdv"), numeroClienti,
                         [dati = DatiCasuali()](int) mutable { return Cliente(dati); });
    BaseDati base{FileBenchmark(QStringLiteral("clienti.sqlite"))};
    Registro() { base.carica<TSchedaCliente>(QStringLiteral("clienti"), clienti); }
};

Registro& RegistroComune() {
    static Registro istanza;
    return istanza;
}

void LetturaSemplice(benchmark::State& stato) {
    ::LetturaSemplice(stato, RegistroComune().clienti, TSchedaCliente::dimensione);
}

// A reading of the customer lists with its lines set into the list control;
// in SQLite, where given, the query with the lines built from its rows and
// sorted as ours are.
template <typename Lettura>
void Elenco(benchmark::State& stato, Lettura leggi, TSchedaCliente::Campo coda,
            const QString& condizione = {}, const QStringList& parametri = {}) {
    ListaRisultati lista;
    Interrogazione query(RegistroComune().base,
                         QStringLiteral("SELECT %1, %2 FROM clienti WHERE %3")
                             .arg(ColonneRigaCliente,
                                  QString::fromLatin1(TSchedaCliente::campi[coda].nome),
                                  condizione.isEmpty() ? QStringLiteral("1") : condizione));
    Confronto confronto{RegistroComune().clienti, TSchedaCliente::dimensione,
                        [&] {
                            lista.impostaVoci(leggi(stato));
                            lista.impostaLarghezzaVoce(1600);
                            return lista.conta();
                        },
                        [&] {
                            lista.svuota();
                        }};
    if (!condizione.isEmpty()) {
        confronto.sqlite = [&] {
            return RigheClienti(query, parametri, coda);
        };
        confronto.elencateNostre = [&] {
            const VociElenco voci = leggi(stato);
            return ElencateDa(voci);
        };
    }
    Confronta(stato, confronto);
}

VociElenco Cerca(benchmark::State& stato, const FiltriClienti& filtri) {
    EsitoRicercaClienti esito = CercaClienti(RegistroComune().clienti, filtri);
    if (!esito.accesso) {
        stato.SkipWithError("the archive could not be read");
    }
    return std::move(esito.voci);
}

// One filter, the customer's name: about one card in twelve is listed. In
// SQLite sought with instr in the lower-cased field (lower() changes A to Z
// only, as ours does).
void RicercaUnFiltro(benchmark::State& stato) {
    FiltriClienti filtri;
    filtri[0] = QStringLiteral("rossi");
    Elenco(stato, [&](benchmark::State& s) { return Cerca(s, filtri); }, TSchedaCliente::Note,
           QStringLiteral("instr(lower(Cliente), ?1) > 0"), {QStringLiteral("rossi")});
}

// Every filter blank: every card is listed.
void RicercaTuttiVuoti(benchmark::State& stato) {
    Elenco(
        stato, [](benchmark::State& s) { return Cerca(s, {}); }, TSchedaCliente::Note);
}

// The flag trimmed is "Sì": about one card in ten.
void Ricontatta(benchmark::State& stato) {
    Elenco(
        stato,
        [](benchmark::State&) { return LeggiClientiDaRicontattare(RegistroComune().clienti).voci; },
        TSchedaCliente::Questioni, QStringLiteral("trim(Ricontatta) = ?1"),
        {TSchedaCliente::testoRicontatta(true)});
}

// The same filter over every card decoded whole, as a reading that decodes
// everything would do it.
void RicercaDecodificandoTutto(benchmark::State& stato) {
    const QString chiave = QStringLiteral("rossi");
    Confronta(stato, {RegistroComune().clienti, TSchedaCliente::dimensione, [&chiave] {
                          qsizetype trovati = 0;
                          ArchivioContatti(RegistroComune().clienti)
                              .scorri([&](qint64, const TSchedaCliente& s) {
                                  trovati += ContieneChiave(s[TSchedaCliente::Cliente], chiave);
                                  return true;
                              });
                          return trovati;
                      }});
}

BENCHMARK(LetturaSemplice)->Unit(benchmark::kMillisecond);
BENCHMARK(RicercaUnFiltro)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RicercaTuttiVuoti)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Ricontatta)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RicercaDecodificandoTutto)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
