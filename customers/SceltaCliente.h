// What choosing a customer in the customer search writes into the window
// that opened it, told by the search's mode label (lblMemory).
#pragma once

#include "common/nucleo/Record.h"

#include <QString>
#include <vector>

enum class ModoScelta {
    Nessuno,   // any other text: the choice writes nothing
    Clienti,   // the customer card frmClienti
    Ricevute,  // the receipt card frmRicevute
    Riepilogo, // the income-statement request frmMenuRiepLavoro
};

// The mode label, trimmed, compared exactly: "clienti", "ricevute",
// "riepilogo"; " clienti " is "clienti", "Clienti" is none of them.
ModoScelta LeggiModoScelta(const QString& memoria);

// One edit of the caller by its object name, and the text it receives.
struct TestoScelta {
    QString controllo;
    QString testo;

    bool operator==(const TestoScelta&) const = default;
};

// The values of a choice, for the caller to write; nothing else of the
// caller changes (no status text, no focus, no computation).
//  - Clienti: the card loads the record whole, as its browsing loads one
//    (every field trimmed, the recontact box only by "Sì" or "No", the six
//    hidden labels), and shows numero in lblPosizione: testi is empty.
//  - Ricevute: txtCliente with the telephone in brackets, txtVeicolo,
//    txtTarga, txtTariffa (the tariff as stored, not normalised) and
//    txtPagamento.
//  - Riepilogo: txtCliente and txtTarga.
//  - Nessuno: nothing.
// Every value is its field trimmed.
std::vector<TestoScelta> TestiScelta(ModoScelta modo, const TSchedaCliente& scheda);
