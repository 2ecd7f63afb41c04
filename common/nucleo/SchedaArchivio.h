// A card over an archive: the browsing and saving logic that the receipt
// card and the customer card share, for any record type of Archivio.
//
// A card shows either a new record, not yet in the archive (number 0, an
// empty lblPosizione), or record n of the archive (lblPosizione = n). Every
// call opens the archive afresh and closes it again.
//
//   const auto esito = Scorri(archivio, Scorrimento::Avanti, NumeroScheda(lblPosizione));
//   const auto numero = SalvaScheda(archivio, record, NumeroScheda(lblPosizione));
//
// The window side (showing the outcome, the messages) is FinestraScheda.h.
#pragma once

#include "common/nucleo/Archivio.h"

#include <QString>
#include <optional>
#include <span>

// The four browsing commands.
enum class Scorrimento { Primo, Indietro, Avanti, Ultimo };

// What a browsing command asks the window to do, whatever the record type.
struct EsitoScorrimentoBase {
    enum class Tipo {
        Niente,   // nothing happens, without a message
        Vuoto,    // the archive holds no record: the empty-archive notice
        Caricata, // show the record read, with its number
        Errore,   // the archive could not be opened or read: the access message
    };
    Tipo tipo = Tipo::Niente;
    // The number of the record read (Caricata only).
    qint64 numero = 0;
    // "Next" on an empty archive also empties the card's number.
    bool svuotaNumero = false;
};

template <typename Record> struct EsitoScorrimento : EsitoScorrimentoBase {
    // The record read (Caricata only).
    Record record;
};

// A record of the archive with its number (from 1): what a choice in a
// result list gives back, for the card that shows it.
template <typename Record> struct SchedaScelta {
    Record scheda;
    qint64 numero = 0;
};

// Record numero for a choice; nothing when it cannot be read.
template <typename Record>
std::optional<SchedaScelta<Record>> LeggiScelta(const Archivio<Record>& archivio, qint64 numero) {
    if (std::optional<Record> scheda = archivio.leggi(numero)) {
        return SchedaScelta<Record>{std::move(*scheda), numero};
    }
    return std::nullopt;
}

// The record number a card shows: 0 for a new card (an empty or blank number).
qint64 NumeroScheda(const QString& posizione);

// A field of a card that the archive cannot keep whole, and the warning that
// names it.
struct CampoNonArchiviabile {
    std::size_t campo;
    QString avviso;
};

// The first field whose trimmed text is longer than its width (a huge
// computed amount, a completed tariff), which would be stored cut and read
// back as another value; nomi names each field as the card shows it. Nothing
// when every field fits. A card with such a field is never saved.
std::optional<CampoNonArchiviabile> ControllaLunghezze(std::span<const DefinizioneCampo> campi,
                                                       std::span<const QString> valori,
                                                       std::span<const char* const> nomi);

// A browsing command from the record on screen (numero 0 for a new card):
// - first and last load record 1 and the last record;
// - next loads numero + 1, nothing when the last record is on screen; a new
//   card goes to record 1;
// - previous loads numero - 1, record 1 from a new card, and does nothing at
//   all on record 1, without even opening the archive;
// - an empty archive (created when missing) gives Vuoto, an archive that
//   cannot be opened or read gives Errore.
template <typename Record>
EsitoScorrimento<Record> Scorri(const Archivio<Record>& archivio, Scorrimento comando,
                                qint64 numero) {
    using Tipo = EsitoScorrimentoBase::Tipo;
    EsitoScorrimento<Record> esito;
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
    auto letto = archivio.leggi(daCaricare);
    if (!letto) {
        esito.tipo = Tipo::Errore;
        return esito;
    }
    esito.tipo = Tipo::Caricata;
    esito.numero = daCaricare;
    esito.record = std::move(*letto);
    return esito;
}

// Saves a card: a new one (numero 0) is appended, a loaded one overwrites
// record numero. The number of the record written; nothing on an archive
// failure, which leaves the card's number as it was.
template <typename Record>
std::optional<qint64> SalvaScheda(const Archivio<Record>& archivio, const Record& record,
                                  qint64 numero) {
    if (numero == 0) {
        return archivio.aggiungi(record);
    }
    if (!archivio.sovrascrivi(numero, record)) {
        return std::nullopt;
    }
    return numero;
}
