// Small receipt archives for the summary tests: each receipt given by the
// fields the summaries look at.
#pragma once

#include "common/nucleo/RigheElenco.h"

#include <QByteArray>
#include <QStringList>
#include <vector>

struct VoceProva {
    QString data;
    QString cliente;
    QString totale;
    QString targa = QStringLiteral("AA000AA");
};

inline QByteArray ArchivioProva(const std::vector<VoceProva>& voci) {
    QByteArray byte;
    for (const VoceProva& v : voci) {
        TRicevuta r;
        r[TRicevuta::Data] = v.data;
        r[TRicevuta::Cliente] = v.cliente;
        r[TRicevuta::Targa] = v.targa;
        r[TRicevuta::Totale] = v.totale;
        r[TRicevuta::Veicolo] = QStringLiteral("Fiat Panda");
        r[TRicevuta::DaOre] = QStringLiteral("08");
        r[TRicevuta::DaMin] = QStringLiteral("00");
        r[TRicevuta::AOre] = QStringLiteral("09");
        r[TRicevuta::AMin] = QStringLiteral("30");
        byte += Codifica(r);
    }
    return byte;
}

// The customer column of a receipt line, trimmed: tells which receipt it is.
inline QString ClienteDellaRiga(const QString& riga) {
    return riga.mid(18, 45).trimmed();
}
