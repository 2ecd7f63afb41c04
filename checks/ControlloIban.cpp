#include "checks/ControlloIban.h"

#include "common/nucleo/Testo.h"

#include <optional>

namespace {

// The remainder is taken nine digits at a time, so that every number read
// fits easily in an int.
constexpr qsizetype cifrePerPasso = 9;

// A text of digits only as a number; nothing for any other text.
std::optional<int> Numero(const QString& testo) {
    if (testo.isEmpty() || !SoloCifre(testo)) {
        return std::nullopt;
    }
    int valore = 0;
    for (const QChar c : testo) {
        valore = valore * 10 + (c.unicode() - u'0');
    }
    return valore;
}

} // namespace

bool ControllaIban(const QString& iban) {
    QString senzaSpazi = iban;
    senzaSpazi.remove(u' ');
    return RestoIban(senzaSpazi) == 1;
}

int RestoIban(const QString& iban) {
    QString testo = MaiuscoloAscii(iban);
    const qsizetype prefisso = testo.indexOf(QStringLiteral("IBAN"));
    if (prefisso >= 0) {
        testo.remove(prefisso, 4);
    }
    const QString cifre = LettereInNumeri(testo.mid(4) + testo.left(4));

    // Each step reads the remainder so far followed by as many new digits as
    // make nine.
    QString riporto;
    qsizetype letti = 0;
    int resto = 0;
    do {
        const qsizetype quanti = cifrePerPasso - riporto.size();
        const auto valore = Numero(riporto + cifre.mid(letti, quanti));
        if (!valore) {
            return 0;
        }
        letti += quanti;
        resto = *valore % 97;
        riporto = QString::number(resto);
    } while (letti < cifre.size());
    return resto;
}

QString LettereInNumeri(const QString& testo) {
    QString risultato;
    risultato.reserve(testo.size() * 2);
    for (const QChar c : testo) {
        if (c >= u'A' && c <= u'Z') {
            risultato += QString::number(c.unicode() - u'A' + 10);
        } else {
            risultato += c;
        }
    }
    return risultato;
}

EsitoControllo EsitoIban(const QString& testo) {
    const QString iban = Taglia(testo);
    if (iban.size() != 27) {
        return {EsitoControllo::Tipo::Avviso,
                QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri "
                               "alfanumerici."),
                false};
    }
    if (ControllaIban(iban)) {
        return {EsitoControllo::Tipo::Informazione, QStringLiteral("L'IBAN digitato è VALIDO."),
                true};
    }
    return {EsitoControllo::Tipo::Avviso, QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!"),
            true};
}
