// The receipt search over the archive of a year: up to ten criteria, each
// sought in one field of every receipt; the receipts that hold every
// criterion in use are listed as receipt lines, in archive order, each with
// its record number.
#pragma once

#include "common/nucleo/Record.h"
#include "common/nucleo/VociElenco.h"

#include <QString>
#include <array>

inline constexpr int NumeroCriteriRicevute = 10;

// The field each criterion is sought in, in the order of the criteria.
inline constexpr std::array<TRicevuta::Campo, NumeroCriteriRicevute> CampiCriteriRicevute{
    TRicevuta::Data,       TRicevuta::Cliente,   TRicevuta::Veicolo, TRicevuta::Targa,
    TRicevuta::DataInizio, TRicevuta::DataFine,  TRicevuta::Tariffa, TRicevuta::Sconto,
    TRicevuta::Totale,     TRicevuta::Pagamento,
};

// The texts of the criteria as typed, in the order of CampiCriteriRicevute.
using CriteriRicevute = std::array<QString, NumeroCriteriRicevute>;

using EsitoRicercaRicevute = EsitoRicerca;

// Reads the archive once, from the first record to the last (a missing
// archive is created empty), and lists the receipts that hold every
// criterion in use in its field. A criterion is in use when its text,
// trimmed, is not empty; it is sought as typed, blanks included, in the
// field as stored, both lower-cased (the letters A to Z only). With no
// criterion in use every receipt is listed.
EsitoRicercaRicevute CercaRicevute(const QString& percorsoArchivio, const CriteriRicevute& criteri);
