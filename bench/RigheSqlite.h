// The lines of our lists built from the rows of an SQLite query, as a Qt
// program over SQLite would build them: each column read as a text, the line
// made by the same routine that makes ours.
#pragma once

#include "bench/BaseDati.h"
#include "bench/Confronto.h"
#include "common/nucleo/Record.h"

// The columns of a receipt line: the record number, then the fields the line
// shows.
inline const QString ColonneRigaRicevuta =
    QStringLiteral("numero, Data, Cliente, Veicolo, Targa, DaOre, DaMin, AOre, AMin, Totale");

// Runs a query whose columns are ColonneRigaRicevuta: the receipt line of
// every row, in the order of the rows, with its number; with somma, the sum
// of the amounts as the summaries add them.
Elencate RigheRicevute(Interrogazione& query, const QStringList& parametri, bool somma);

// The columns of a customer line: the record number, the name, the
// telephone, the vehicle and the plate; then the last field of the line.
inline const QString ColonneRigaCliente =
    QStringLiteral("numero, Cliente, Recapito, Veicolo, Targa");

// Runs a query whose columns are ColonneRigaCliente and then coda: the
// customer line of every row ending with coda, in the order of the sorted
// lists.
Elencate RigheClienti(Interrogazione& query, const QStringList& parametri,
                      TSchedaCliente::Campo coda);

// Sorts the lines as the sorted lists do, whole lines compared without
// regard to case, equal ones in their order; each keeps its number.
void OrdinaElencate(Elencate& elencate);
