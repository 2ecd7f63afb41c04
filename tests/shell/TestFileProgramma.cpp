// The files the build places beside the program: the password store and the
// manual.
#include "Configurazione.h"
#include "common/nucleo/Testo.h"
#include "shell/ArchivioPassword.h"
#include "shell/Avvio.h"
#include "shell/Password.h"
#include "tests/shell/Finestre.h"

#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QtTest>

namespace {

// The build folder with a trailing slash, so the store names and "Guida.pdf" can be appended
// directly.
const QString cartellaBuild = QStringLiteral(QUADRIVELLO_CARTELLA_BUILD "/");

class FileProgramma : public Finestre {};

// The store that ships and the build folder's own store, which a build
// configured again with another first password replaces.
TEST_F(FileProgramma, TheStoresOfTheBuildOpenWithTheFirstPasswordTheHelpNames) {
    const QString prima = QString::fromUtf8(configurazione::primaPassword);
    for (const char* store : {"spedizione/unins000.dll", "unins000.dll"}) {
        SCOPED_TRACE(store);
        // The old store is removed first because QFile::copy does not overwrite an existing file.
        QFile::remove(ArchivioPassword::Percorso());
        ASSERT_TRUE(QFile::copy(cartellaBuild + store, ArchivioPassword::Percorso()));
        // The copied store holds the configured first password as it comes out of MaiuscoloAscii
        // and Taglia.
        EXPECT_EQ(PasswordMemorizzata(), Taglia(MaiuscoloAscii(prima)));

        frmPassword->show();
        auto* campo = ControlloDi<QLineEdit>(frmPassword, "txtPassword");
        campo->clear();
        // Typing the first password in lower case still opens the launcher, so the check ignores
        // ASCII case.
        Digita(campo, MinuscoloAscii(prima));
        QTest::mouseClick(ControlloDi<QWidget>(frmPassword, "cmdOK"), Qt::LeftButton);
        EXPECT_TRUE(frmAvvio->isVisible());
        frmAvvio->hide();
    }
}

TEST_F(FileProgramma, TheManualIsAPdfOfTheProgramsAreas) {
    QProcess pdftotext;
    // With "-" as its output, pdftotext writes the extracted text to standard output, which is
    // read below; the tool must be on the PATH.
    pdftotext.start("pdftotext", {cartellaBuild + "Guida.pdf", "-"});
    ASSERT_TRUE(pdftotext.waitForFinished());
    ASSERT_EQ(pdftotext.exitCode(), 0);
    const QString testo = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // Each of these section headings must appear somewhere in the manual's text.
    for (const char* sezione : {"Guida all'utilizzo del software", "Accesso e password",
                                "Ricevute e tagliandi", "Clienti abituali", "Riepilogo incassi"}) {
        EXPECT_TRUE(testo.contains(QString::fromUtf8(sezione))) << sezione;
    }
}

} // namespace
