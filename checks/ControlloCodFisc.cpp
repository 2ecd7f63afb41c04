#include "checks/ControlloCodFisc.h"

#include "common/nucleo/Testo.h"

#include <array>

namespace {

// Values of the characters '0' to 'Z'. The seven signs between '9' and 'A'
// count nothing.
using Tabella = std::array<int, 43>;

// Characters in the odd positions (1st, 3rd, ... 15th).
constexpr Tabella valoriDispari{
    1, 0, 5,  7,  9,  13, 15, 17, 19, 21,                      // 0 - 9
    0, 0, 0,  0,  0,  0,  0,                                   // : ; < = > ? @
    1, 0, 5,  7,  9,  13, 15, 17, 19, 21, 2, 4, 18, 20, 11, 3, // A - P
    6, 8, 12, 14, 16, 10, 22, 25, 24, 23,                      // Q - Z
};

// Characters in the even positions (2nd, 4th, ... 14th).
constexpr Tabella valoriPari{
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,                          // 0 - 9
    0,  0,  0,  0,  0,  0,  0,                                      // : ; < = > ? @
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, // A - P
    16, 17, 18, 19, 20, 21, 22, 23, 24, 25,                         // Q - Z
};

constexpr qsizetype lunghezza = 16;

} // namespace

bool ControllaCodFisc(const QString& codice) {
    if (codice.size() != lunghezza) {
        return false;
    }
    int somma = 0;
    for (qsizetype i = 0; i < lunghezza - 1; ++i) {
        const char16_t c = codice[i].unicode();
        if (c < u'0' || c > u'Z') {
            return false;
        }
        // i counts from 0, so an even i is an odd position.
        const Tabella& valori = i % 2 == 0 ? valoriDispari : valoriPari;
        somma += valori[c - u'0'];
    }
    return codice[lunghezza - 1] == QChar(u'A' + somma % 26);
}

EsitoControllo EsitoCodFisc(const QString& testo) {
    const QString codice = MaiuscoloAscii(testo);
    if (codice.size() != lunghezza) {
        return {EsitoControllo::Tipo::Avviso,
                QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 "
                               "caratteri alfanumerici."),
                false};
    }
    if (ControllaCodFisc(codice)) {
        return {EsitoControllo::Tipo::Informazione,
                QStringLiteral("Il codice fiscale digitato è VALIDO."), true};
    }
    return {EsitoControllo::Tipo::Avviso,
            QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO."), true};
}
