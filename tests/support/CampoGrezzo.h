// Archive bytes as another program may have written them, which the codec
// would never write.
#pragma once

#include "common/nucleo/Record.h"

#include <QByteArray>

// Stores a field's bytes of record n (from 1) of an encoded archive as they
// stand, blanks included. The length byte holds the whole length, even above
// the width; the bytes stop at the width.
template <typename Record>
void ScriviCampoGrezzoDi(QByteArray& archivio, int record, typename Record::Campo campo,
                         const QByteArray& testo) {
    const DefinizioneCampo& d = Record::campi[campo];
    const qsizetype inizio = qsizetype(record - 1) * Record::dimensione + d.offset;
    const QByteArray dentro = testo.left(d.larghezza);
    archivio[inizio] = static_cast<char>(testo.size());
    archivio.replace(inizio + 1, dentro.size(), dentro);
}

inline void ScriviCampoGrezzo(QByteArray& archivio, int record, TSchedaCliente::Campo campo,
                              const QByteArray& testo) {
    ScriviCampoGrezzoDi<TSchedaCliente>(archivio, record, campo, testo);
}

inline void ScriviCampoGrezzo(QByteArray& archivio, int record, TRicevuta::Campo campo,
                              const QByteArray& testo) {
    ScriviCampoGrezzoDi<TRicevuta>(archivio, record, campo, testo);
}
