// The check digit of the Italian VAT number (partita IVA) and the VAT offices
// named by its digits 8 to 10.
#pragma once

#include "checks/EsitoControllo.h"

#include <QString>
#include <optional>

// True when the text is 11 digits and the 11th is the check digit of the
// first ten.
bool ControllaPartitaIva(const QString& numero);

// The name of the VAT office of a three-digit office code ("001" to "102",
// "120" and "121"); nothing for any other code.
std::optional<QString> UfficioIva(const QString& codice);

// The check of the VAT number window on the text of its edit: a length
// warning, ERRATO, or VALIDO with the office that issued the number.
EsitoControllo EsitoPartitaIva(const QString& testo);
