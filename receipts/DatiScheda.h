// The values of the receipt card that the ticket and the receipt print:
// each is the text of the card's control of that name, as it stands on
// screen (the card need not be saved).
#pragma once

#include <QString>

struct DatiScheda {
    QString posizione;  // lblPosizione: the record number, empty on a new card
    QString anno;       // txtAnno: the year of the open archive
    QString data;       // txtData: the date of issue
    QString veicolo;    // txtVeicolo
    QString targa;      // txtTarga
    QString cliente;    // txtCliente
    QString dataInizio; // txtDataInizio
    QString daOre;      // txtDaOre
    QString daMin;      // txtDaMin
    QString dataFine;   // txtDataFine
    QString aOre;       // txtAOre
    QString aMin;       // txtAMin
    QString totOre;     // txtTotOre
    QString tariffa;    // txtTariffa
    QString sconto;     // txtSconto
    QString totale;     // the total label txtTotale
    QString pagamento;  // txtPagamento
};
