// Small customer archives for the tests of the customer register: each card
// given by the fields a test looks at.
#pragma once

#include "common/nucleo/Record.h"
#include "tests/support/CampoGrezzo.h"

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
