// The fixed-width text lines of the result lists: a column holds its field
// trimmed, filled up with blanks or cut to exactly its width, so that every
// column starts at the same character in every line and lines up in a
// fixed-pitch font on screen and on paper. The lines are written into the
// list's block (VociElenco) straight from the fields' bytes as stored, as
// Windows-1252 text: a character is a byte, so the widths count characters.
#pragma once

#include "common/nucleo/Record.h"
#include "common/nucleo/VistaRecord.h"
#include "common/nucleo/VociElenco.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Appends one column: the text trimmed (bytes of code 32 or less off both
// ends, which in Windows-1252 are the characters of code 32 or less), then
// cut to the width or filled up with blanks to it.
void AccodaColonna(QByteArray& riga, QByteArrayView testo, qsizetype larghezza);

// The line of a receipt in the receipt search, the summaries and the income
// statement: date, customer, vehicle, plate, start and end time and amount,
// the amount starting at the 146th character. Appended to the list with the
// record's number.
void AccodaRigaRicevuta(VociElenco& voci, const VistaRecord<TRicevuta>& ricevuta, qint64 numero);

// The same line of a decoded receipt, as the list shows it.
QString RigaRicevuta(const TRicevuta& ricevuta);

// Where the amount starts in a receipt line, counted from 0.
inline constexpr qsizetype InizioImportoRigaRicevuta = 145;

// Where a receipt line goes on after "Data: " and the date column, counted
// from 0.
inline constexpr qsizetype FineDataRigaRicevuta = 16;

// The line of a customer in the customer search and the customers to
// recontact (RigaElenco): the name in 26 characters, "  Tel. ", the
// preferred telephone in 15, "  Veicolo: ", the vehicle in 30, "  Targa: ",
// the plate in 12, two blanks and the last field trimmed, whole (the notes
// in the search, the pending issues in the recontact list). Appended to the
// list with the record's number.
void AccodaRigaElenco(VociElenco& voci, const VistaRecord<TSchedaCliente>& scheda,
                      TSchedaCliente::Campo coda, qint64 numero);

// The same line of a decoded customer card, as the list shows it.
QString RigaElenco(const TSchedaCliente& scheda, TSchedaCliente::Campo coda);

// Where the last field starts in a customer line, counted from 0.
inline constexpr qsizetype InizioCodaRigaElenco = 112;
