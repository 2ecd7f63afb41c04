// The receipt card's dealings with the archive of its year: the checks
// before a save, the save, and the four browsing commands.
#pragma once

#include "common/Archivio.h"
#include "receipts/CalcoloSosta.h"

#include <QString>
#include <optional>

// The first of the six checks a card fails before it can be saved, then
// whether every field fits its width in the record.
std::optional<Avviso> ControllaScheda(const TRicevuta& scheda);

// The record number a card shows: 0 for a new card (an empty number).
qint64 NumeroScheda(const QString& posizione);

// Saves a card: a new one (numero 0) is appended, a loaded one overwrites its
// record. The number of the record written, nothing on an archive failure.
std::optional<qint64> SalvaScheda(const ArchivioRicevute& archivio, const TRicevuta& scheda,
                                  qint64 numero);

enum class Scorrimento { Primo, Indietro, Avanti, Ultimo };

struct EsitoScorrimento {
    enum class Tipo {
        Niente,   // nothing happens, without a message
        Vuoto,    // the archive holds no record
        Caricata, // the record to show
        Errore,   // the archive could not be read
    };
    Tipo tipo = Tipo::Niente;
    qint64 numero = 0;
    TRicevuta ricevuta;
    // "next" on an empty archive also empties the card's number.
    bool svuotaNumero = false;
};

// A browsing command from the record on screen (0 for a new card).
EsitoScorrimento Scorri(const ArchivioRicevute& archivio, Scorrimento comando, qint64 numero);
