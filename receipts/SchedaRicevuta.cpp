#include "receipts/SchedaRicevuta.h"

#include "common/Date.h"
#include "common/Testo.h"

namespace {

struct Controllo {
    enum class Tipo { Vuoto, NonData } tipo;
    TRicevuta::Campo campo;
    const char* testo;
};

// In the order the card checks them.
constexpr Controllo controlli[] = {
    {Controllo::Tipo::Vuoto, TRicevuta::Data,
     "Attenzione: per salvare la scheda è necessario indicare la data di emissione nel formato "
     "gg/mm/aaaa."},
    {Controllo::Tipo::NonData, TRicevuta::Data,
     "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è necessario "
     "indicare una data valida nel formato gg/mm/aaaa."},
    {Controllo::Tipo::Vuoto, TRicevuta::Veicolo,
     "Attenzione: per salvare la scheda è necessario indicare il tipo di veicolo."},
    {Controllo::Tipo::Vuoto, TRicevuta::Targa,
     "Attenzione: per salvare la scheda è necessario indicare la targa del veicolo."},
    {Controllo::Tipo::Vuoto, TRicevuta::Cliente,
     "Attenzione: per salvare la scheda è necessario indicare i dati del cliente."},
    {Controllo::Tipo::Vuoto, TRicevuta::DataInizio,
     "Attenzione: per salvare la scheda è necessario indicare la data di inizio sosta nel "
     "formato gg/mm/aaaa."},
};

// The fields as the card names them, for the messages.
constexpr const char* nomiCampi[TRicevuta::NumeroCampi] = {
    "Data emissione",
    "Veicolo",
    "Targa",
    "Cliente",
    "Data inizio sosta",
    "Ora inizio sosta",
    "Minuti inizio sosta",
    "Data fine sosta",
    "Ora fine sosta",
    "Minuti fine sosta",
    "Totale ore",
    "Tariffa oraria",
    "Sconto",
    "Totale dovuto",
    "Pagamento",
};

} // namespace

std::optional<Avviso> ControllaScheda(const TRicevuta& scheda) {
    for (const Controllo& c : controlli) {
        const bool fallito = c.tipo == Controllo::Tipo::Vuoto ? Taglia(scheda[c.campo]).isEmpty()
                                                              : !DataValida(scheda[c.campo]);
        if (fallito) {
            return Avviso{QString::fromUtf8(c.testo), c.campo};
        }
    }
    // A text longer than its field (a huge computed amount or hours) would be
    // stored cut and read back as another value: it is never stored.
    if (const auto i = CodecRecord::CampoTroppoLungo(TRicevuta::campi, scheda.valori)) {
        return Avviso{
            QStringLiteral("Attenzione: il valore del campo \"%1\" è troppo lungo per l'archivio, "
                           "che ne conserva al massimo %2 caratteri.\n\r\n\rLa scheda non è "
                           "stata salvata: correggere i valori e salvarla di nuovo.")
                .arg(QString::fromUtf8(nomiCampi[*i]))
                .arg(TRicevuta::campi[*i].larghezza),
            static_cast<TRicevuta::Campo>(*i)};
    }
    return std::nullopt;
}

qint64 NumeroScheda(const QString& posizione) {
    return Taglia(posizione).toLongLong();
}

std::optional<qint64> SalvaScheda(const ArchivioRicevute& archivio, const TRicevuta& scheda,
                                  qint64 numero) {
    if (numero == 0) {
        return archivio.aggiungi(scheda);
    }
    if (!archivio.sovrascrivi(numero, scheda)) {
        return std::nullopt;
    }
    return numero;
}

EsitoScorrimento Scorri(const ArchivioRicevute& archivio, Scorrimento comando, qint64 numero) {
    using Tipo = EsitoScorrimento::Tipo;
    EsitoScorrimento esito;
    if (comando == Scorrimento::Indietro && numero == 1) {
        return esito; // the first record is on screen: the archive is not even opened
    }
    const auto conta = archivio.conta();
    if (!conta) {
        esito.tipo = Tipo::Errore;
        return esito;
    }
    if (*conta == 0) {
        esito.tipo = Tipo::Vuoto;
        esito.svuotaNumero = comando == Scorrimento::Avanti;
        return esito;
    }
    qint64 daCaricare = 0;
    switch (comando) {
    case Scorrimento::Primo:
        daCaricare = 1;
        break;
    case Scorrimento::Ultimo:
        daCaricare = *conta;
        break;
    case Scorrimento::Avanti:
        if (numero >= *conta) {
            return esito;
        }
        daCaricare = numero + 1;
        break;
    case Scorrimento::Indietro:
        daCaricare = numero == 0 ? 1 : numero - 1;
        break;
    }
    const auto ricevuta = archivio.leggi(daCaricare);
    if (!ricevuta) {
        esito.tipo = Tipo::Errore;
        return esito;
    }
    esito.tipo = Tipo::Caricata;
    esito.numero = daCaricare;
    esito.ricevuta = *ricevuta;
    return esito;
}
