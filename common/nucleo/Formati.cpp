#include "common/nucleo/Formati.h"

#include <QLocale>

namespace {

QChar separatoreDiSistema() {
    // The first character of the system's short date format that is not a
    // letter is its separator.
    const QString formato = QLocale::system().dateFormat(QLocale::ShortFormat);
    for (const QChar c : formato) {
        if (!c.isLetter() && c != u' ' && c != u'\'') {
            return c;
        }
    }
    return u'/';
}

QChar& separatore() {
    static QChar valore = separatoreDiSistema();
    return valore;
}

} // namespace

namespace Formati {

QChar separatoreData() {
    return separatore();
}

void impostaSeparatoreData(QChar nuovo) {
    separatore() = nuovo;
}

QString scriviData(const QDate& data) {
    const QChar s = separatore();
    return QStringLiteral("%1%2%3%4%5")
        .arg(data.day(), 2, 10, QChar(u'0'))
        .arg(s)
        .arg(data.month(), 2, 10, QChar(u'0'))
        .arg(s)
        .arg(data.year(), 4, 10, QChar(u'0'));
}

QString scriviOra(int ora) {
    return QStringLiteral("%1").arg(ora, 2, 10, QChar(u'0'));
}

} // namespace Formati
