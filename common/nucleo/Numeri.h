// Numbers as texts with the decimal comma: reading, writing, rounding and the
// amount-text rule.
#pragma once

#include <QString>
#include <optional>

// Reads a decimal text: optional blanks, an optional sign, digits with one
// optional decimal comma, an optional exponent, optional blanks. A lone comma
// reads as 0. Returns nothing when the text is not such a number or does not
// fit in a double.
std::optional<double> LeggiDecimale(const QString& testo);

// The general number text: 15 significant digits (a tie rounded away from
// zero), decimal comma, no trailing zeros, exponent form only when the whole
// part needs more than 15 digits (1E15); small values are written out
// (0,00005).
QString ScriviNumero(double valore);

// Rounds x to d decimals, half up, computing in extended precision; a
// negative d acts as 0. Negative values round half up too.
double Arrotonda(double x, int decimali);

// The amount-text rule: blank gives "0,00"; otherwise the text is read,
// rounded to d decimals and completed to at least two decimals. Returns
// nothing when the text does not read as a number.
std::optional<QString> FormattaImporto(const QString& testo, int decimali);

// Steps 4 and 5 of the amount-text rule on a general number text: ",00"
// when it holds no comma, a "0" after a single decimal.
QString CompletaDecimali(const QString& testo);
