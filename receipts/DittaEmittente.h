// The issuing company's name and contact details, printed on tickets and
// receipts: one line kept in "Logo.ini" of the program folder.
#pragma once

#include <QString>
#include <optional>

// The full path of "Logo.ini".
QString PercorsoDenominazione();

// The stored name, the empty text when the file or the key is missing;
// nothing when the file cannot be read.
std::optional<QString> LeggiDenominazione();

// Stores the name; false when the file cannot be written.
bool ScriviDenominazione(const QString& denominazione);
