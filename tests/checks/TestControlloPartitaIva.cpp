/*
 * Checks EsitoPartitaIva and UfficioIva against fixed expectations. Each parameterized case passes
 * one text to EsitoPartitaIva and compares the whole result (kind, message and last flag) with an
 * expectation built here. UfficiIva then passes every three-digit code through UfficioIva to fix
 * exactly which codes the office table holds.
 */
#include "checks/ControlloPartitaIva.h"
#include "tests/checks/Esiti.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using Tipo = EsitoControllo::Tipo;

// This is the expectation for a valid number whose office is known. The office name follows the
// fixed text and is closed with a period, so Rilasciato("Torino") ends in "Comune di Torino.".
EsitoControllo Rilasciato(const char* ufficio) {
    return {Tipo::Informazione,
            QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\nE' stato "
                           "rilasciato dall'Ufficio IVA del Comune di ") +
                QString::fromUtf8(ufficio) + u'.',
            true};
}

const EsitoControllo senzaUfficio{
    Tipo::Informazione,
    QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\nL'Ufficio IVA che lo "
                   "ha rilasciato non è presente nella tabella degli uffici."),
    true};
const EsitoControllo errato{
    Tipo::Avviso,
    QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\nNon è "
                   "quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha "
                   "rilasciato."),
    true};
// This is the only expectation whose last field is false. It answers for 10, 12 or 0 characters,
// while eleven characters that are not all digits get errato instead.
const EsitoControllo lunghezza{
    Tipo::Avviso,
    QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."),
    false};

using Caso = CasoControllo;

class PartitaIva : public ::testing::TestWithParam<Caso> {};

TEST_P(PartitaIva, ChecksTheTextOfTheEdit) {
    EXPECT_EQ(EsitoPartitaIva(QString::fromUtf8(GetParam().testo)), GetParam().atteso);
}

// As these cases show, the eighth to tenth digits pick the office. 101 and 120 both give Bologna 2
// and 121 gives Napoli 2, while 103, 999 and 000 fall outside the table and give senzaUfficio.
INSTANTIATE_TEST_SUITE_P(
    Casi, PartitaIva,
    ::testing::Values(
        Caso{"01234560017", Rilasciato("Torino")}, Caso{"12345670017", Rilasciato("Torino")},
        Caso{"01234561015", Rilasciato("Bologna 2")}, Caso{"01234561205", Rilasciato("Bologna 2")},
        Caso{"01234561213", Rilasciato("Napoli 2")}, Caso{"01234560405", Rilasciato("Forlì")},
        Caso{"01234560967", Rilasciato("Monza (Milano 2)")},
        Caso{"01234560926", Rilasciato("Cagliari")},
        // A valid number whose office is not in the table.
        Caso{"00000000000", senzaUfficio}, Caso{"01234561031", senzaUfficio},
        Caso{"01234569992", senzaUfficio},
        // One digit changed, in an odd place, an even place, the check digit.
        Caso{"01334561015", errato}, Caso{"02234561015", errato}, Caso{"01234561016", errato},
        // Eleven characters that are not all digits.
        Caso{"0123A561015", errato}, Caso{"01234 61015", errato}, Caso{"-1234561015", errato},
        Caso{"0123456101", lunghezza}, Caso{"012345610155", lunghezza}, Caso{"", lunghezza}));

TEST(UfficiIva, EveryCodeOfTheTableAndNoOther) {
    QStringList trovati;
    for (int codice = 0; codice <= 999; ++codice) {
        // The code is zero-padded to three digits, so 7 becomes "007", the form the office codes
        // take inside a number.
        const QString testo = QStringLiteral("%1").arg(codice, 3, 10, QChar(u'0'));
        if (UfficioIva(testo)) {
            trovati << testo;
        }
    }
    QStringList attesi;
    for (int codice = 1; codice <= 102; ++codice) {
        attesi << QStringLiteral("%1").arg(codice, 3, 10, QChar(u'0'));
    }
    attesi << QStringLiteral("120") << QStringLiteral("121");
    EXPECT_EQ(trovati, attesi);

    struct Nome {
        const char* codice;
        const char* nome;
    };
    for (const Nome& n :
         {Nome{"010", "Genova 1"}, Nome{"037", "Bologna 1"}, Nome{"066", "Aquila"},
          Nome{"097", "Prato (Firenze 2)"}, Nome{"098", "Brescia 2"},
          Nome{"099", "Chiavari (Genova 2)"}, Nome{"100", "Roma 2"}, Nome{"102", "Napoli 2"}}) {
        EXPECT_EQ(UfficioIva(QString::fromUtf8(n.codice)), QString::fromUtf8(n.nome)) << n.codice;
    }
}

} // namespace
