// A receipt whose every field tells which writer made it and its sequence
// number, so that a record mixed from two writes shows.
#pragma once

#include "common/nucleo/Record.h"

inline TRicevuta RicevutaProva(const QString& scrittore, int sequenza) {
    TRicevuta r;
    for (int i = 0; i < TRicevuta::NumeroCampi; ++i) {
        const QString marca = scrittore + u'.' + QString::number(sequenza) + u';';
        r.valori[i] = marca.repeated(TRicevuta::campi[i].larghezza / marca.size() + 1)
                          .left(TRicevuta::campi[i].larghezza);
    }
    return r;
}
