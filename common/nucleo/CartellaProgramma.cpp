#include "common/nucleo/CartellaProgramma.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString& sostituta() {
    static QString cartella;
    return cartella;
}
} // namespace

namespace CartellaProgramma {

QString percorso() {
    QString cartella = sostituta().isEmpty() ? QCoreApplication::applicationDirPath() : sostituta();
    if (!cartella.endsWith(u'/')) {
        cartella += u'/';
    }
    return cartella;
}

QString file(const QString& nome) {
    return percorso() + nome;
}

void imposta(const QString& cartella) {
    sostituta() = cartella;
}

} // namespace CartellaProgramma
