/*
 * Checks the logo pictures. The built-in default must come out at its design size, and every SVG
 * picture that the receipts windows load by name must exist in the resources. Saving a logo must
 * lay transparency onto white and write a Windows bitmap that CaricaLogo reads back. The Bitmap
 * fixture supplies file() and leggiFile() for its test folder.
 */
#include "receipts/ImmagineLogo.h"
#include "tests/support/Ambiente.h"

#include <QSvgRenderer>

namespace {

TEST(ImmagineLogo, TheDefaultLogoIsABlueEuroSignOfTheDesignSize) {
    const QImage logo = LogoPredefinito();

    // Asserted rather than expected, so the pixel reads below never fall outside a picture of the
    // wrong size.
    ASSERT_EQ(logo.size(), QSize(297, 184));
    EXPECT_EQ(logo.pixelColor(2, 2), QColor(Qt::white));
    const QColor tratto = logo.pixelColor(108, 92); // the left side of the sign
    EXPECT_GT(tratto.blue(), 150);
    EXPECT_LT(tratto.red(), 60);
}

TEST(ImmagineLogo, EveryPictureOfTheReceiptsAreaIsInTheResources) {
    const char* const nomi[] = {
        "cmdNuovo",       "cmdSalva",   "cmdTrova",       "cmdStampaTag",
        "cmdStampaRic",   "cmdPrimo",   "cmdIndietro",    "cmdAvanti",
        "cmdUltimo",      "cmdEsporta", "cmdRiepMensile", "cmdRiepTrimestrale",
        "cmdRiepAnnuale", "cmdGuida",   "cmdEsci",        "btnLogo",
        "impData",        "impOra",     "impCliente",     "imgStatistiche",
        "imgEmail",       "imgGuida",   "imgEsci",        "btnCancLogo",
        "imgEuro",        "imgTitolo",  "imgTemp",        "imgRicerca",
        "imgRisultati",   "imgLente",
    };
    for (const char* nome : nomi) {
        // A missing resource, or one that is not valid SVG, leaves the renderer invalid; the name
        // is streamed so that a failure says which picture.
        QSvgRenderer disegno(QStringLiteral(":/ricevute/%1.svg").arg(QLatin1String(nome)));
        EXPECT_TRUE(disegno.isValid()) << nome;
    }
}

class Bitmap : public Ambiente {};

TEST_F(Bitmap, TransparencyIsLaidOnWhiteAndTheFileIsAWindowsBitmap) {
    // A 3 by 2 picture, all transparent except the top-left pixel. After the round trip that pixel
    // must stay blue and the opposite corner (2,1) must be white.
    QImage trasparente(3, 2, QImage::Format_ARGB32);
    trasparente.fill(Qt::transparent);
    trasparente.setPixelColor(0, 0, Qt::blue);

    ASSERT_TRUE(SalvaBitmap(trasparente, file("Logo.bmp")));

    const QByteArray contenuto = leggiFile("Logo.bmp");
    EXPECT_TRUE(contenuto.startsWith("BM"));
    const QImage letto = CaricaLogo();
    EXPECT_FALSE(letto.hasAlphaChannel());
    EXPECT_EQ(letto.pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(letto.pixelColor(2, 1), QColor(Qt::white));
}

} // namespace
