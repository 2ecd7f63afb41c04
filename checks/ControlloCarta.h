// The Luhn check digit of card numbers and the card type of a valid number.
#pragma once

#include "checks/EsitoControllo.h"

#include <QString>
#include <optional>

// The Luhn test over the digits among the first 20 characters of the text
// (blanks, hyphens and other signs are skipped): 0 when the number is not
// valid or holds no digit, otherwise its first digit minus 2 (so 2 for a
// number beginning with 4, and 0 again for one beginning with 2).
int TipoCarta(const QString& testo);

// The card type of a type code from TipoCarta; for code 1 the first two
// characters of the number decide. Nothing when no type is known.
std::optional<QString> NomeTipoCarta(int tipo, const QString& numero);

// The check of the card number window on the text of its edit: a warning
// when it is blank, ERRATO, or valid with its card type.
EsitoControllo EsitoCarta(const QString& testo);
