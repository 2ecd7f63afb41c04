// The check digits of the IBAN (remainder 1 modulo 97).
#pragma once

#include "checks/EsitoControllo.h"

#include <QString>

// True when the text, without its blanks, has remainder 1.
bool ControllaIban(const QString& iban);

// The remainder modulo 97 of an IBAN: upper-cased, the first "IBAN" taken
// out, the first four characters moved to the end and the letters turned into
// numbers. A text left with anything but digits, or with nothing, gives 0.
int RestoIban(const QString& iban);

// Every letter 'A' to 'Z' replaced by its number, "10" to "35".
QString LettereInNumeri(const QString& testo);

// The check of the IBAN window on the text of its edit: a length warning, or
// VALIDO or ERRATO.
EsitoControllo EsitoIban(const QString& testo);
