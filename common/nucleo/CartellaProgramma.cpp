/*
 * Gives the program folder: the one set through Imposta, held in a function-local static, or else
 * the executable's folder. It always ends in '/', so File can append a name.
 */
#include "common/nucleo/CartellaProgramma.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString& Sostituta() {
    static QString cartella;
    return cartella;
}
} // namespace

namespace CartellaProgramma {

QString Percorso() {
    QString cartella = Sostituta().isEmpty() ? QCoreApplication::applicationDirPath() : Sostituta();
    if (!cartella.endsWith(u'/')) {
        cartella += u'/';
    }
    return cartella;
}

QString File(const QString& nome) {
    return Percorso() + nome;
}

void Imposta(const QString& cartella) {
    Sostituta() = cartella;
}

} // namespace CartellaProgramma
