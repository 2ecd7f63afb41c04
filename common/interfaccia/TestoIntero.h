// The length limit of an entry field holds for what the operator types,
// pastes or drops. A text the program writes into the field (a completed
// amount, a computed value, a value handed over by another window) is never
// cut by it: a longer one widens the limit to its length, so the field shows
// it whole and a save can refuse it by name (ControllaLunghezze), never store
// it cut. The limit narrows back to the field's width as soon as the text
// fits again.
//
//   ScriviTestoIntero(ui->txtTariffa, FormattaImporto(...));
#pragma once

class QLineEdit;
class QString;

void ScriviTestoIntero(QLineEdit* riga, const QString& testo);
