// The check character of the Italian tax code (codice fiscale).
#pragma once

#include "checks/EsitoControllo.h"

#include <QString>

// True when the code has 16 characters and the 16th is the check letter of
// the first 15. Only the characters '0' to 'Z' are counted; a code holding
// any other character among the first 15 (a blank, a hyphen, a lower-case or
// an accented letter) is not valid.
bool ControllaCodFisc(const QString& codice);

// The check of the tax code window on the text of its edit: a length
// warning, or VALIDO or ERRATO.
EsitoControllo EsitoCodFisc(const QString& testo);
