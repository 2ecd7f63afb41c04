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
