// The files the build places beside the program: the password store and the
// manual.
#include "Configurazione.h"
#include "common/Testo.h"
#include "shell/ArchivioPassword.h"
#include "shell/Avvio.h"
#include "shell/Password.h"
#include "tests/shell/Finestre.h"

#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QtTest>

namespace {

const QString cartellaBuild = QStringLiteral(QUADRIVELLO_CARTELLA_BUILD "/");

class FileProgramma : public Finestre {};

TEST_F(FileProgramma, TheShippedStoreOpensWithTheFirstPasswordTheHelpNames) {
    ASSERT_TRUE(
        QFile::copy(cartellaBuild + "spedizione/unins000.dll", ArchivioPassword::percorso()));
    const QString prima = QString::fromUtf8(configurazione::primaPassword);
    EXPECT_EQ(passwordMemorizzata(), Taglia(MaiuscoloAscii(prima)));

    frmPassword->show();
    digita(controllo<QLineEdit>(frmPassword, "txtPassword"), MinuscoloAscii(prima));
    QTest::mouseClick(controllo<QWidget>(frmPassword, "cmdOK"), Qt::LeftButton);
    EXPECT_TRUE(frmAvvio->isVisible());
}

TEST_F(FileProgramma, TheManualIsAPdfOfTheProgramsAreas) {
    QProcess pdftotext;
    pdftotext.start("pdftotext", {cartellaBuild + "Guida.pdf", "-"});
    ASSERT_TRUE(pdftotext.waitForFinished());
    ASSERT_EQ(pdftotext.exitCode(), 0);
    const QString testo = QString::fromUtf8(pdftotext.readAllStandardOutput());
    for (const char* sezione : {"Guida all'utilizzo del software", "Accesso e password",
                                "Ricevute e tagliandi", "Clienti abituali", "Riepilogo incassi"}) {
        EXPECT_TRUE(testo.contains(QString::fromUtf8(sezione))) << sezione;
    }
}

} // namespace
