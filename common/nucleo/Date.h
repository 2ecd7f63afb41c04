// Reading dates typed as "dd/mm/yyyy" with the process-wide date separator.
#pragma once

#include <QDate>
#include <QString>
#include <optional>

// Reads a date: two or three numbers separated by the date separator, with
// blanks allowed around every part; two numbers are day and month of the
// current year; a year of one or two characters falls in the 100-year window
// that starts 50 years before the current year.
std::optional<QDate> LeggiData(const QString& testo);

// The same with a given separator in place of the process-wide one, for
// dates that are built with a fixed separator.
std::optional<QDate> LeggiData(const QString& testo, QChar separatore);

// True when the text reads as a date.
bool DataValida(const QString& testo);
