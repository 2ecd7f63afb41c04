// Small customer archives for the tests of the customer register: each card
// given by the fields a test looks at.
#pragma once

#include "common/Record.h"

#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <utility>

using CampiProva = std::initializer_list<std::pair<TSchedaCliente::Campo, QString>>;

inline TSchedaCliente ClienteProva(CampiProva campi) {
    TSchedaCliente s;
    for (const auto& [campo, testo] : campi) {
        s[campo] = testo;
    }
    return s;
}

// The encoded cards, one after the other, as the archive holds them.
inline QByteArray ArchivioClienti(std::initializer_list<TSchedaCliente> schede) {
    QByteArray byte;
    for (const TSchedaCliente& s : schede) {
        byte += Codifica(s);
    }
    return byte;
}

// Stores a field's bytes as they stand, blanks included, which the codec
// would trim: as another program may have written them. The length byte
// holds the whole length, even above the width; the bytes stop at the width.
inline void ScriviCampoGrezzo(QByteArray& archivio, int record, TSchedaCliente::Campo campo,
                              const QByteArray& testo) {
    const DefinizioneCampo& d = TSchedaCliente::campi[campo];
    const qsizetype inizio = qsizetype(record - 1) * TSchedaCliente::dimensione + d.offset;
    const QByteArray dentro = testo.left(d.larghezza);
    archivio[inizio] = static_cast<char>(testo.size());
    archivio.replace(inizio + 1, dentro.size(), dentro);
}
