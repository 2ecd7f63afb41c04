// The customer search: up to ten filters, each sought in one field of every
// customer card; the customers that hold every filter in use are listed as
// customer lines ending with the notes, in the order of the sorted lists,
// each with its record number.
#pragma once

#include "common/nucleo/Record.h"
#include "common/nucleo/VociElenco.h"

#include <QString>
#include <array>

inline constexpr int NumeroFiltriClienti = 10;

// The field each filter is sought in, in the order of the filter edits; the
// edit of a filter is named "txt" followed by its field's name.
inline constexpr std::array<TSchedaCliente::Campo, NumeroFiltriClienti> CampiFiltriClienti{
    TSchedaCliente::Cliente, TSchedaCliente::ComuneRes, TSchedaCliente::PartitaIva,
    TSchedaCliente::CodFisc, TSchedaCliente::Documento, TSchedaCliente::EnteRil,
    TSchedaCliente::Veicolo, TSchedaCliente::Targa,     TSchedaCliente::Questioni,
    TSchedaCliente::Note,
};

// The texts of the filters as typed, in the order of CampiFiltriClienti.
using FiltriClienti = std::array<QString, NumeroFiltriClienti>;

using EsitoRicercaClienti = EsitoRicerca;

// Reads the archive once, from the first record to the last (a missing
// archive is created empty), and lists the customers that hold every filter
// in use in its field. A filter is in use when its text, trimmed, is not
// empty; it is sought as typed, blanks included, in the field as stored,
// both lower-cased (the letters A to Z only). With no filter in use every
// customer is listed.
EsitoRicercaClienti CercaClienti(const QString& percorsoArchivio, const FiltriClienti& filtri);

// The count line of the result panel (lblTrovate).
QString TestoClientiTrovati(qsizetype quanti);
