#include "common/nucleo/Orologio.h"

namespace {
QDateTime& fisso() {
    static QDateTime momento;
    return momento;
}
} // namespace

namespace Orologio {

QDateTime adesso() {
    return fisso().isValid() ? fisso() : QDateTime::currentDateTime();
}

QDate oggi() {
    return adesso().date();
}

void imposta(const QDateTime& momento) {
    fisso() = momento;
}

} // namespace Orologio
