// The run command's install step into a program folder outside the build,
// done twice around the operator's work.
#include "common/nucleo/Archivio.h"
#include "common/nucleo/CartellaProgramma.h"
#include "shell/Avvio.h"
#include "shell/Password.h"
#include "tests/common/nucleo/RicevutaProva.h"
#include "tests/shell/Finestre.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include <map>

namespace {

// No trailing slash here, unlike the other test files; the paths below add their own "/".
const QString cartellaBuild = QStringLiteral(QUADRIVELLO_CARTELLA_BUILD);
const QString storeSpedito = cartellaBuild + QStringLiteral("/spedizione/unins000.dll");

class Installazione : public Finestre {
protected:
    // A fresh folder for each test, removed when the fixture ends; it is declared before programma
    // so it exists when that path is built.
    QTemporaryDir casa;
    const QString programma = casa.filePath(QStringLiteral("Quadrivello"));

    static void esegui(const QStringList& argomenti) {
        QProcess cmake;
        cmake.start(QStringLiteral(QUADRIVELLO_CMAKE), argomenti);
        // Waits up to two minutes; a timeout or a non-zero exit fails the test and prints cmake's
        // standard error.
        ASSERT_TRUE(cmake.waitForFinished(120000));
        ASSERT_EQ(cmake.exitCode(), 0) << cmake.readAllStandardError().toStdString();
    }

    // The install step of the run command.
    void installa() const {
        // Installs only the "programma" component of the build into the temporary folder.
        esegui({"--install", cartellaBuild, "--component", "programma", "--prefix", programma});
    }

    static QByteArray contenuto(const QString& percorso) {
        QFile file(percorso);
        // A file that cannot be opened reads as "<missing>", which then shows up in the failing
        // comparison's message.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
};

TEST_F(Installazione, InstallingAgainKeepsTheChangedPasswordAndTheSavedReceipt) {
    installa();
    EXPECT_TRUE(QFileInfo(programma + "/quadrivello").isExecutable());
    EXPECT_TRUE(QFileInfo::exists(programma + "/Guida.pdf"));
    // The first install puts the shipped store in place byte for byte.
    EXPECT_EQ(contenuto(programma + "/unins000.dll"), contenuto(storeSpedito));

    // The operator's work in the program folder.
    CartellaProgramma::Imposta(programma);
    MemorizzaPassword(QStringLiteral("NUOVA"));
    ASSERT_EQ(ArchivioRicevute(PercorsoArchivioRicevute("2026")).aggiungi(RicevutaProva("a", 1)),
              1);
    // Settings and logo files as an operator might leave them; the bitmap need not be a real
    // picture because only its bytes are compared.
    const std::map<QString, QByteArray> dati = {
        {"Quadrivello.ini", "[Tariffa Oraria]\r\nRicevuta=2,00\r\n"},
        {"Logo.ini", "[Ditta Emittente]\r\nDenominazione=Rossi\r\n"},
        {"Logo.bmp", "BM not really a picture"},
    };
    for (const auto& [nome, byte] : dati) {
        QFile file(programma + '/' + nome);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(byte) == byte.size());
    }
    // Snapshot of every file the operator's work touched, taken before the second install.
    std::map<QString, QByteArray> prima;
    for (const QString nome :
         {"unins000.dll", "2026.ric", "Quadrivello.ini", "Logo.ini", "Logo.bmp"}) {
        prima[nome] = contenuto(programma + '/' + nome);
    }

    installa();

    // Each file must come through the second install byte for byte unchanged.
    for (const auto& [nome, byte] : prima) {
        EXPECT_EQ(contenuto(programma + '/' + nome), byte) << nome.toStdString();
    }
    frmPassword->show();
    // The changed password typed in lower case opens the launcher, so the store kept "NUOVA".
    Digita(ControlloDi<QLineEdit>(frmPassword, "txtPassword"), QStringLiteral("nuova"));
    QTest::mouseClick(ControlloDi<QPushButton>(frmPassword, "cmdOK"), Qt::LeftButton);
    EXPECT_TRUE(frmAvvio->isVisible());
    // Receipt 1 of the 2026 archive is still there and still holds the values it was saved with.
    const auto ricevuta = ArchivioRicevute(PercorsoArchivioRicevute("2026")).leggi(1);
    ASSERT_TRUE(ricevuta);
    EXPECT_EQ(ricevuta->valori, RicevutaProva("a", 1).valori);
}

} // namespace
