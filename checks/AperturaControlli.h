// What the other areas open of the identifier checks: a check window with
// the value to check. Nothing is read back.
#pragma once

class QString;
class QWidget;

// The four checks: tax code, VAT number, card number, IBAN.
enum class Controllo { CodFisc, PartitaIva, Carta, Iban };

// Runs a fresh check window owned by proprietario, its edit preset with
// valore as it is.
void ApriControllo(QWidget* proprietario, Controllo controllo, const QString& valore);
