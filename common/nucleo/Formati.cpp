#include "common/nucleo/Formati.h"

#include <QLocale>

namespace {

QChar SeparatoreDiSistema() {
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

QChar& Separatore() {
    static QChar valore = SeparatoreDiSistema();
    return valore;
}

} // namespace

namespace Formati {

QChar SeparatoreData() {
    return Separatore();
}

void ImpostaSeparatoreData(QChar nuovo) {
    Separatore() = nuovo;
}

QString ScriviData(const QDate& data) {
    const QChar s = Separatore();
    return QStringLiteral("%1%2%3%4%5")
        .arg(data.day(), 2, 10, QChar(u'0'))
        .arg(s)
        .arg(data.month(), 2, 10, QChar(u'0'))
        .arg(s)
        .arg(data.year(), 4, 10, QChar(u'0'));
}

QString ScriviOra(int ora) {
    return QStringLiteral("%1").arg(ora, 2, 10, QChar(u'0'));
}

} // namespace Formati
