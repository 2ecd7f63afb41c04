#include "checks/ControlloIban.h"
#include "tests/checks/Esiti.h"

#include <gtest/gtest.h>

namespace {

using Tipo = EsitoControllo::Tipo;

const EsitoControllo valido{Tipo::Informazione, QStringLiteral("L'IBAN digitato è VALIDO."), true};
const EsitoControllo errato{Tipo::Avviso, QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!"),
                            true};
const EsitoControllo lunghezza{
    Tipo::Avviso,
    QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."), false};

using Caso = CasoControllo;

class Iban : public ::testing::TestWithParam<Caso> {};

TEST_P(Iban, ChecksTheTextOfTheEdit) {
    EXPECT_EQ(EsitoIban(QString::fromUtf8(GetParam().testo)), GetParam().atteso);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, Iban,
    ::testing::Values(
        Caso{"IT60X0542811101000000123456", valido}, Caso{"it60x0542811101000000123456", valido},
        Caso{"FR1420041010050500013M02606", valido},
        // Shorter IBANs written in groups fill the 27 characters.
        Caso{"GB82 WEST 1234 5698 7654 32", valido}, Caso{"DE89 3704 0044 0532 0130 00", valido},
        Caso{"  GB82 WEST 1234 5698 7654 32\t", valido},
        // Two digits swapped, a letter changed.
        Caso{"IT60X0542811101000000123465", errato}, Caso{"IT60X0542811101000000213456", errato},
        Caso{"IT60Y0542811101000000123456", errato},
        // Signs that are neither letters nor digits.
        Caso{"IT60X0542811101000000-23456", errato}, Caso{"IT60-0542811101000000123456", errato},
        Caso{"IT60X05428111010000001234è6", errato}, Caso{"IT60X054281110100000012345", lunghezza},
        Caso{"IT60X05428111010000001234567", lunghezza}, Caso{"GB82WEST12345698765432", lunghezza},
        Caso{"   ", lunghezza}));

TEST(RestoIban, TakesTheRemainderOfTheRearrangedNumber) {
    struct Riga {
        const char* testo;
        int resto;
    };
    for (const Riga& r :
         {Riga{"IT60X0542811101000000123456", 1}, Riga{"gb82west12345698765432", 1},
          // The first "IBAN" is taken out, wherever it stands.
          Riga{"IBANIT60X0542811101000000123456", 1}, Riga{"IT60X05428IBAN11101000000123456", 1},
          // Four characters or fewer stay in their place.
          Riga{"98", 1}, Riga{"97", 0}, Riga{"A", 10}, Riga{"ZZ", 3535 % 97},
          // Anything left that is not a digit gives 0.
          Riga{"", 0}, Riga{"IT60 X054", 0}, Riga{"12-4", 0}, Riga{"-12345678", 0}, Riga{"+12", 0},
          Riga{"1234567890è", 0}}) {
        EXPECT_EQ(RestoIban(QString::fromUtf8(r.testo)), r.resto) << r.testo;
    }
}

// The remainder of a long number, one digit at a time.
int RestoCifraPerCifra(const QString& cifre) {
    int resto = 0;
    for (const QChar c : cifre) {
        resto = (resto * 10 + c.unicode() - u'0') % 97;
    }
    return resto;
}

TEST(RestoIban, LongNumbersOfEveryLength) {
    // Carries of one and of two digits, and steps of every length.
    const QString serie = QStringLiteral("98765432100000000019999999990000000501234567890969697");
    for (qsizetype n = 1; n <= serie.size(); ++n) {
        for (qsizetype inizio : {qsizetype{0}, qsizetype{1}, qsizetype{7}}) {
            const QString cifre = serie.mid(inizio, n);
            const QString girato = cifre.size() > 4 ? cifre.mid(4) + cifre.left(4) : cifre;
            EXPECT_EQ(RestoIban(cifre), RestoCifraPerCifra(girato)) << cifre.toStdString();
        }
    }
}

TEST(LettereInNumeri, TurnsCapitalLettersIntoTwoDigits) {
    EXPECT_EQ(LettereInNumeri(QStringLiteral("IT60X")), QStringLiteral("18296033"));
    EXPECT_EQ(LettereInNumeri(QStringLiteral("AZ")), QStringLiteral("1035"));
    EXPECT_EQ(LettereInNumeri(QStringLiteral("a-1 è")), QStringLiteral("a-1 è"));
}

} // namespace
