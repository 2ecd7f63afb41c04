// The one clock of the program: today's date and the current time. Tests set it.
#pragma once

#include <QDateTime>

namespace Orologio {

QDateTime Adesso();
QDate Oggi();

// Fixes the clock at a moment (tests); an invalid moment gives the system clock back.
void Imposta(const QDateTime& momento);

} // namespace Orologio
