// The lines of a result list as texts with their record numbers, to compare
// with what a test expects, and a list made from texts.
#pragma once

#include "common/nucleo/CodicePagina.h"
#include "common/nucleo/VociElenco.h"

#include <QList>
#include <QStringList>

inline QStringList Righe(const VociElenco& voci) {
    QStringList righe;
    for (qsizetype i = 0; i < voci.size(); ++i) {
        righe.append(voci.riga(i));
    }
    return righe;
}

inline QList<qint64> Numeri(const VociElenco& voci) {
    QList<qint64> numeri;
    for (qsizetype i = 0; i < voci.size(); ++i) {
        numeri.append(voci.numero(i));
    }
    return numeri;
}

// The lines given, each Windows-1252 text, numbered as given or else 0.
inline VociElenco Voci(const QStringList& righe, const QList<qint64>& numeri = {}) {
    VociElenco voci;
    for (qsizetype i = 0; i < righe.size(); ++i) {
        const std::optional<QByteArray> byte = CodicePagina::AWindows1252Esatto(righe[i]);
        if (!byte) {
            qFatal("not Windows-1252 text: %s", qPrintable(righe[i]));
        }
        voci.aggiungi(QByteArrayView(*byte), numeri.value(i));
    }
    return voci;
}
