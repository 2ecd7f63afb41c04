/*
 * Checks a receipt card before it is saved, and maps a customer of the register onto the card.
 * ControllaScheda goes through the table of checks in order and returns the first failure,
 * together with the field to focus. Only after all checks pass does it ask ControllaLunghezze
 * whether each value fits its width in the record, naming the fields from nomiCampi, whose order
 * must match the field order of TRicevuta. CampiDaCliente trims five customer fields and pairs
 * each with the receipt field it fills.
 */
#include "receipts/SchedaRicevuta.h"

#include "common/nucleo/Date.h"
#include "common/nucleo/SchedaArchivio.h"
#include "common/nucleo/Testo.h"

namespace {

// One save check: its kind, the field it looks at, and the message shown when it fails.
struct Controllo {
    // Vuoto fails on a field that is blank after trimming; NonData fails when DataValida rejects
    // the text.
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
        // The Vuoto check on the date comes first. A blank date therefore gets the message asking
        // for the date, not the one saying the date does not exist.
        const bool fallito = c.tipo == Controllo::Tipo::Vuoto ? Taglia(scheda[c.campo]).isEmpty()
                                                              : !DataValida(scheda[c.campo]);
        if (fallito) {
            // The messages are UTF-8 literals, hence fromUtf8 for the accented letters.
            return Avviso{QString::fromUtf8(c.testo), c.campo};
        }
    }
    if (auto lungo = ControllaLunghezze(TRicevuta::campi, scheda.valori, nomiCampi)) {
        // The field index that ControllaLunghezze returns is cast back to a receipt field, so the
        // card can focus its control.
        return Avviso{std::move(lungo->avviso), static_cast<TRicevuta::Campo>(lungo->campo)};
    }
    return std::nullopt;
}

std::array<std::pair<TRicevuta::Campo, QString>, 5> CampiDaCliente(const TSchedaCliente& cliente) {
    const auto campo = [&cliente](TSchedaCliente::Campo c) {
        return Taglia(cliente[c]);
    };
    return {{
        {TRicevuta::Cliente, campo(TSchedaCliente::Cliente) + QStringLiteral(" (Tel. ") +
                                 campo(TSchedaCliente::Recapito) + u')'},
        {TRicevuta::Veicolo, campo(TSchedaCliente::Veicolo)},
        {TRicevuta::Targa, campo(TSchedaCliente::Targa)},
        {TRicevuta::Tariffa, campo(TSchedaCliente::Prezzo)},
        {TRicevuta::Pagamento, campo(TSchedaCliente::Estremi)},
    }};
}
