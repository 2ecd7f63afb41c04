// The values of the receipt card that the ticket and the receipt print: the
// card as it stands on screen (it need not be saved).
#pragma once

#include "common/nucleo/Record.h"

#include <QString>

struct DatiScheda {
    // The 15 value controls, txtData to txtPagamento and the total label
    // txtTotale, as they hold them.
    TRicevuta ricevuta;
    // lblPosizione: the record number, empty on a new card.
    QString posizione;
    // txtAnno: the year of the open archive.
    QString anno;
};
