// The one clock of the program: today's date and the current time. Tests set it.
#pragma once

#include <QDateTime>

namespace Orologio {

QDateTime adesso();
QDate oggi();

// Fixes the clock at a moment (tests); an invalid moment gives the system clock back.
void imposta(const QDateTime& momento);

} // namespace Orologio
