/*
 * Tests the credit card check through a table of rows: each text typed, and the message, its kind
 * and whether the window closes, which EsitoCarta must give. Valido and TipoIgnoto build the
 * informational texts around the number as given, while errato and vuoto are the two fixed
 * warnings. A second test pins TipoCarta's number for some of the same texts.
 */
#include "checks/ControlloCarta.h"
#include "tests/checks/Esiti.h"

#include <gtest/gtest.h>

namespace {

using Tipo = EsitoControllo::Tipo;

// Puts in the number as passed; the rows pass it already trimmed at the ends, as the check is
// expected to.
EsitoControllo Valido(const char* numero, const char* tipo) {
    return {Tipo::Informazione,
            QStringLiteral("Il numero di carta di credito %1 risulta valido.\r\n\r\nLa carta di "
                           "credito è del tipo %2.")
                .arg(QString::fromUtf8(numero), QString::fromUtf8(tipo)),
            true};
}

EsitoControllo TipoIgnoto(const char* numero) {
    return {Tipo::Informazione,
            QStringLiteral("Il numero di carta di credito %1 risulta valido.\r\n\r\nIl tipo di "
                           "carta di credito non è riconosciuto.")
                .arg(QString::fromUtf8(numero)),
            true};
}

const EsitoControllo errato{
    Tipo::Avviso,
    QStringLiteral("Attenzione: il numero digitato risulta ERRATO!\r\n\r\nNon è quindi possibile "
                   "fornire informazioni relative al tipo di carta di credito."),
    true};
// Of the outcomes here, the only one that keeps the window open.
const EsitoControllo vuoto{Tipo::Avviso,
                           QStringLiteral("Attenzione: immettere il numero di carta di credito "
                                          "prima di premere il pulsante di controllo."),
                           false};

const char* const diners = "Diner's Club / Carte Blanche";

using Caso = CasoControllo;

class Carta : public ::testing::TestWithParam<Caso> {};

TEST_P(Carta, ChecksTheTextOfTheEdit) {
    EXPECT_EQ(EsitoCarta(QString::fromUtf8(GetParam().testo)), GetParam().atteso);
}

// Each entry becomes its own test case; on failure the row shows as its quoted text, through the
// PrintTo in Esiti.h.
INSTANTIATE_TEST_SUITE_P(
    Casi, Carta,
    ::testing::Values(Caso{"4111111111111111", Valido("4111111111111111", "Visa")},
                      Caso{"5555555555554444", Valido("5555555555554444", "MasterCard")},
                      Caso{"378282246310005", Valido("378282246310005", "American Express")},
                      Caso{"3412345678901237", Valido("3412345678901237", "American Express")},
                      Caso{"36227206271667", Valido("36227206271667", diners)},
                      Caso{"30569309025904", Valido("30569309025904", diners)},
                      Caso{"38520000023237", Valido("38520000023237", diners)},
                      Caso{"3530111333300000", Valido("3530111333300000", "JCB")},
                      Caso{"31123456789012342", Valido("31123456789012342", "JCB")},
                      Caso{"33123456789012348", Valido("33123456789012348", "JCB")},
                      Caso{"6011111111111117", Valido("6011111111111117", "Discover")},
                      // Only the digits count; the message repeats the number cut at the ends.
                      Caso{" 4111 1111 1111 1111 ", Valido("4111 1111 1111 1111", "Visa")},
                      Caso{"4111-1111-1111-1111", Valido("4111-1111-1111-1111", "Visa")},
                      Caso{"4111.1111a1111/1111", Valido("4111.1111a1111/1111", "Visa")},
                      // Only the first 20 characters count.
                      Caso{"4111 1111 1111 1111 7", Valido("4111 1111 1111 1111 7", "Visa")},
                      Caso{"4123456789012345678799", Valido("4123456789012345678799", "Visa")},
                      // Valid numbers of no listed type.
                      Caso{"2223000048400011", errato}, Caso{"71234567890123455", errato},
                      Caso{"11234567890123451", errato}, Caso{"0", errato},
                      // Valid numbers beginning with 3 whose pair is not listed.
                      Caso{"32123456789017", TipoIgnoto("32123456789017")},
                      Caso{"39123456789010", TipoIgnoto("39123456789010")},
                      Caso{"3 6227206271667", TipoIgnoto("3 6227206271667")},
                      // Wrong check digit, and no digit at all.
                      Caso{"4111111111111112", errato}, Caso{"378282246310006", errato},
                      Caso{"abc", errato}, Caso{"", vuoto}, Caso{" \t ", vuoto}));

// Valid numbers give their first digit minus two: "4111111111111111" gives 2 and "0" gives -2.
// "2223000048400011" is valid and gives 2 minus 2, that is 0, the same 0 that a wrong check digit,
// an empty text or "- -" give, so 0 alone does not tell them apart.
TEST(TipoCarta, FirstDigitLessTwoForAValidNumber) {
    struct Riga {
        const char* testo;
        int tipo;
    };
    for (const Riga& r :
         {Riga{"4111111111111111", 2}, Riga{"378282246310005", 1}, Riga{"6011111111111117", 4},
          Riga{"71234567890123455", 5}, Riga{"11234567890123451", -1}, Riga{"0", -2},
          Riga{"2223000048400011", 0}, Riga{"4111111111111112", 0}, Riga{"", 0}, Riga{"- -", 0}}) {
        // The text is streamed after the assertion so that a failure names its row.
        EXPECT_EQ(TipoCarta(QString::fromUtf8(r.testo)), r.tipo) << r.testo;
    }
}

} // namespace
