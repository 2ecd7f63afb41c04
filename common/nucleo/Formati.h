// The process-wide formats: short dates "dd/mm/yyyy" written with the
// system's date separator, and the decimal comma.
#pragma once

#include <QChar>
#include <QDate>
#include <QString>

namespace Formati {

// The date separator: the system locale's, '/' when it has none.
QChar SeparatoreData();

// Replaces the separator for the rest of the run (tests use it).
void ImpostaSeparatoreData(QChar separatore);

// A date as "dd/mm/yyyy" with the date separator.
QString ScriviData(const QDate& data);

// The time as two-digit hour and minute texts ("hh", "nn").
QString ScriviOra(int ora);

} // namespace Formati
