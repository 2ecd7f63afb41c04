// The fixed-width text lines of the result lists: a column holds its field
// trimmed, filled up with blanks or cut to exactly its width, so that every
// column starts at the same character in every line and lines up in a
// fixed-pitch font on screen and on paper.
#pragma once

#include "common/Record.h"

#include <QString>
#include <QStringView>
#include <array>

// Appends one column: the text trimmed (characters of code 32 or less off
// both ends), then cut to the width or filled up with blanks to it.
// Characters are counted one by one: an accented letter is one.
void AccodaColonna(QString& riga, QStringView testo, qsizetype larghezza);

// Appends the text trimmed, without filling: the last piece of a line.
void AccodaTagliato(QString& riga, QStringView testo);

// The line of a receipt in the receipt search, the summaries and the income
// statement: date, customer, vehicle, plate, start and end time and amount,
// the amount starting at the 146th character.
QString RigaRicevuta(const TRicevuta& ricevuta);

// The same line appended to a text (reusing its buffer).
void AccodaRigaRicevuta(QString& riga, const TRicevuta& ricevuta);

// Where the amount starts in a receipt line, counted from 0.
inline constexpr qsizetype InizioImportoRigaRicevuta = 145;

// Where a receipt line goes on after "Data: " and the date column, counted
// from 0.
inline constexpr qsizetype FineDataRigaRicevuta = 16;

// The fields a receipt line shows, the issue date first: a reader decodes
// these alone.
inline constexpr std::array<TRicevuta::Campo, 9> CampiRigaRicevuta{
    TRicevuta::Data,  TRicevuta::Cliente, TRicevuta::Veicolo, TRicevuta::Targa,  TRicevuta::DaOre,
    TRicevuta::DaMin, TRicevuta::AOre,    TRicevuta::AMin,    TRicevuta::Totale,
};
static_assert(CampiRigaRicevuta[0] == TRicevuta::Data);

// The line of a customer in the customer search and the customers to
// recontact (RigaElenco): the name in 26 characters, "  Tel. ", the
// preferred telephone in 15, "  Veicolo: ", the vehicle in 30, "  Targa: ",
// the plate in 12, two blanks and the last field trimmed, whole (the notes
// in the search, the pending issues in the recontact list).
QString RigaElenco(const TSchedaCliente& scheda, TSchedaCliente::Campo coda);

// Where the last field starts in a customer line, counted from 0.
inline constexpr qsizetype InizioCodaRigaElenco = 112;
