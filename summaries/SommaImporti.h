// The running sum of the listed receipts' amounts in the summaries and the
// income statement: each amount as stored, read with the decimal comma and
// added in a double.
#pragma once

#include "common/nucleo/Record.h"

#include <QString>

class SommaImporti {
public:
    // Adds the receipt's amount; false, adding nothing, when it is not a number.
    bool aggiungi(const TRicevuta& ricevuta);

    double totale() const { return totale_; }
    // The sum as general number text, "0,00" while nothing was added.
    QString testo() const;
    // The amount text of the sum, rounded to 4 decimals and completed to at
    // least two: 19,80, 12,3456.
    QString testoImporto() const;

private:
    double totale_ = 0;
    bool aggiunto_ = false;
};
