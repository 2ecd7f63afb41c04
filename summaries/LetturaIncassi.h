// The income statement: the receipts of a year's archive issued within an
// interval of days, narrowed to a customer and/or a plate, as list lines in
// calendar order with the sum of their amounts.
#pragma once

#include "common/nucleo/VociElenco.h"

#include <QString>

// What the request window hands over.
struct RichiestaIncassi {
    // The archive of the year; used trimmed. A missing archive is created empty.
    QString archivio;
    // The keys as typed: untrimmed for the substring test, trimmed to tell
    // whether they are in use.
    QString cliente;
    QString targa;
    // The first and the last day, "dd/mm/yyyy" with '/'; both included.
    QString dataInizio;
    QString dataFine;
};

struct EsitoIncassi {
    enum class Fine {
        Completa,
        // A receipt that matched the keys has an issue date that does not
        // read as a date, or the interval does not: it is not listed.
        DataNonValida,
        // A listed receipt's amount is not a number: its line is in the list.
        ImportoNonNumerico,
        // The archive could not be opened, created or read to its end.
        ErroreArchivio,
    };
    Fine fine = Fine::Completa;
    // The record that stopped the reading, counted from 1.
    qint64 recordArresto = 0;

    // The number of keys in use (lblConta).
    int criteri = 0;
    // The customer key trimmed, "- - -" without one (titTipologia).
    QString titolo;
    // The lines, each with its record's number, ordered by the calendar date
    // of issue, then by the rest of the line after the date column compared
    // without regard to case; lines equal in that in archive order. After a
    // stop, the lines read so far in the same order.
    VociElenco voci;
    // The sum of the listed amounts, as stored, in a double.
    double totale = 0;
    // The total label (lblTotCosti): the amount text at 4 decimals after a
    // complete reading, "0,00" when nothing was listed or the reading stopped.
    QString testoTotale;
    // The interval label (lblIntervallo) after a complete reading:
    // "Dal   02/01/2026   al   01/03/2026"; empty after a stop, when the
    // label keeps its design text.
    QString intervallo;

    bool completa() const { return fine == Fine::Completa; }
};

// Reads the archive in blocks. A receipt is listed when every key in use
// occurs in its field as stored (customer, plate), both lower-cased, and its
// issue date lies in the interval; a key made only of blanks is not in use.
EsitoIncassi LeggiIncassi(const RichiestaIncassi& richiesta);
