#include "checks/ControlloCodFisc.h"
#include "tests/checks/Esiti.h"

#include <gtest/gtest.h>

namespace {

using Tipo = EsitoControllo::Tipo;

const EsitoControllo valido{Tipo::Informazione,
                            QStringLiteral("Il codice fiscale digitato è VALIDO."), true};
const EsitoControllo errato{
    Tipo::Avviso, QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO."), true};
const EsitoControllo lunghezza{
    Tipo::Avviso,
    QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri "
                   "alfanumerici."),
    false};

using Caso = CasoControllo;

class CodFisc : public ::testing::TestWithParam<Caso> {};

TEST_P(CodFisc, ChecksTheTextOfTheEdit) {
    EXPECT_EQ(EsitoCodFisc(QString::fromUtf8(GetParam().testo)), GetParam().atteso);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, CodFisc,
    ::testing::Values(Caso{"RSSMRA85T10A562S", valido}, Caso{"BNCGLI90A41F205H", valido},
                      // A code preset in lower case is upper-cased by the check.
                      Caso{"rssmra85t10a562s", valido}, Caso{"RssMra85t10A562s", valido},
                      // Only the check letter is looked at, not the layout of the code.
                      Caso{"000000000000000I", valido},
                      // The seven signs between '9' and 'A' count nothing.
                      Caso{"RSS:RA85T10A562G", valido}, Caso{"RSS@RA85T10A562G", valido},
                      Caso{"RSSMRA85T10A562T", errato}, Caso{"BNCGLI90A41F205X", errato},
                      Caso{"RSSMRA85T10A5625", errato},
                      // Characters the tables do not hold make the code wrong, whatever
                      // its last letter.
                      Caso{"RSS RA85T10A562G", errato}, Caso{"RSS-RA85T10A562G", errato},
                      Caso{"RSSMRÈ85T10A562S", errato}, Caso{"RSSMRA85T10A562 ", errato},
                      Caso{"RSSMRA85T10A562", lunghezza}, Caso{"RSSMRA85T10A562SS", lunghezza},
                      Caso{"", lunghezza}));

} // namespace
