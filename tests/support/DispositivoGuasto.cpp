/*
 * Keeps written bytes in memory up to limite_ and then fails further writes, while every read
 * fails.
 */
#include "tests/support/DispositivoGuasto.h"

#include <algorithm>

DispositivoGuasto::DispositivoGuasto(qint64 limite, QObject* proprietario)
    : QIODevice(proprietario), limite_(limite) {}

qint64 DispositivoGuasto::readData(char*, qint64) {
    return -1;
}

qint64 DispositivoGuasto::writeData(const char* dati, qint64 quanti) {
    const qint64 spazio = limite_ - scritti_.size();
    if (spazio <= 0 && quanti > 0) {
        setErrorString(QStringLiteral("Spazio esaurito sul dispositivo"));
        return -1;
    }
    // With limite_ 10, 8 bytes kept and 5 asked, 2 are appended and 2 returned; a zero-byte write
    // never fails.
    const qint64 presi = std::min(quanti, spazio);
    scritti_.append(dati, presi);
    return presi;
}
