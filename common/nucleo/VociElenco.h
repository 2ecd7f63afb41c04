// The content of a result list: its lines and, beside each line, the number
// of the archive record it was built from, so that choosing a line reaches
// exactly that record even when several records give the same line.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

struct VociElenco {
    QStringList righe;
    QList<qint64> numeri; // one per line, from 1; 0 for a line of no record

    void aggiungi(QString riga, qint64 numero) {
        righe.append(std::move(riga));
        numeri.append(numero);
    }
    qsizetype size() const { return righe.size(); }
};

// What a search over an archive lists: the lines of the records found with
// their numbers, how many of its criteria were in use, and whether the
// archive could be read.
struct EsitoRicerca {
    VociElenco voci;
    int criteriInUso = 0; // also when the archive could not be read
    bool accesso = true;  // false: the archive could not be opened or read
};

// Sorts the lines by the order of the sorted lists, ConfrontaSenzaMaiuscole
// over the whole lines (lines that begin with a "dd/mm/yyyy" date therefore
// sort by the day first), each keeping its record number; equal lines keep
// their order.
void OrdinaVoci(VociElenco& voci);
