/*
 * A function-local static moment, invalid until Imposta sets it, overrides the system clock for
 * Adesso and Oggi.
 */
#include "common/nucleo/Orologio.h"

namespace {
QDateTime& Fisso() {
    static QDateTime momento;
    return momento;
}
} // namespace

namespace Orologio {

QDateTime Adesso() {
    return Fisso().isValid() ? Fisso() : QDateTime::currentDateTime();
}

QDate Oggi() {
    return Adesso().date();
}

void Imposta(const QDateTime& momento) {
    Fisso() = momento;
}

} // namespace Orologio
