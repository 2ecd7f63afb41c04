/*
 * Drives the access window through the Finestre fixture: it types a password, confirms with OK or
 * Enter, and checks whether the launcher opens and which boxes the recording ui shows. Before each
 * attempt the store at ArchivioPassword::Percorso() is set up one of four ways: as a cipher of
 * SEGRETO, left absent, holding a value with a pair that is not hexadecimal, or replaced by a
 * folder so it cannot be read. riparti then rebuilds the windows before typing. Other tests cover
 * repeated wrong tries, OK's enabling on blank text, the yellow focus frame, the hidden label
 * holding the deciphered password, and a log line for a damaged store that leaves out its value.
 */
#include "shell/ArchivioPassword.h"
#include "shell/Avvio.h"
#include "shell/Password.h"
#include "shell/Programma.h"
#include "tests/shell/Finestre.h"
#include "tests/support/RegistroProva.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// The exact texts of the two boxes the access window may show.
const QString passwordErrata = QStringLiteral("Attenzione: password errata.");
const QString erroreLettura =
    QStringLiteral("Attenzione: si è verificato un errore durante la procedura di lettura "
                   "della password. Si consiglia di reinstallare il software.");

class Accesso : public Finestre {
protected:
    // Every test starts with the access window shown and active.
    Accesso() { mostra(); }

    void mostra() const {
        frmPassword->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(frmPassword));
    }
    // A fresh start: new windows, the access window shown, no box recorded.
    void riparti() {
        // New windows for each case, and ui is cleared, so only the boxes of the coming attempt
        // are checked.
        DistruggiFinestre();
        CreaFinestre();
        mostra();
        ui.svuota();
    }
    QLineEdit* txtPassword() const { return ControlloDi<QLineEdit>(frmPassword, "txtPassword"); }
    QPushButton* cmdOK() const { return ControlloDi<QPushButton>(frmPassword, "cmdOK"); }

    // Types a password and runs the check with OK or with Enter.
    void accedi(const QString& password, bool conInvio = false) const {
        // Cleared first, so text left by an earlier attempt is not added to.
        txtPassword()->clear();
        Digita(txtPassword(), password);
        if (conInvio) {
            QTest::keyClick(txtPassword(), Qt::Key_Return);
        } else {
            QTest::mouseClick(cmdOK(), Qt::LeftButton);
        }
    }
    // Being in the launcher needs both the launcher shown and the access window hidden.
    bool nelLauncher() const { return frmAvvio->isVisible() && !frmPassword->isVisible(); }
};

// How the store is prepared for a case: a cipher of SEGRETO, absent, damaged, or a folder in its
// place.
enum class Archivio { Segreto, Mancante, Danneggiato, Illeggibile };
// Niente: nothing happens at all, as for Enter on a blank password.
enum class Esito { Launcher, Errata, ErroreLettura, Niente };

struct CasoAccesso {
    const char* nome;
    Archivio archivio;
    QString digitata;
    bool conInvio;
    Esito esito;
};

TEST_F(Accesso, ChecksTheTypedPasswordAgainstTheStore) {
    // Case and blanks at the ends are ignored but not blanks inside; a missing store is a wrong
    // password, while a damaged or unreadable one is a reading error.
    const CasoAccesso casi[] = {
        {"lower case", Archivio::Segreto, QStringLiteral("segreto"), false, Esito::Launcher},
        {"mixed case, Enter", Archivio::Segreto, QStringLiteral("SeGrEtO"), true, Esito::Launcher},
        {"blanks around", Archivio::Segreto, QStringLiteral("  segreto  "), false, Esito::Launcher},
        {"blank inside", Archivio::Segreto, QStringLiteral("seg reto"), false, Esito::Errata},
        {"longer", Archivio::Segreto, QStringLiteral("segreto1"), true, Esito::Errata},
        {"missing store", Archivio::Mancante, QStringLiteral("segreto"), false, Esito::Errata},
        {"damaged store", Archivio::Danneggiato, QStringLiteral("segreto"), false,
         Esito::ErroreLettura},
        {"unreadable store", Archivio::Illeggibile, QStringLiteral("segreto"), true,
         Esito::ErroreLettura},
        {"Enter on blanks", Archivio::Segreto, QStringLiteral("   "), true, Esito::Niente},
    };
    for (const CasoAccesso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // rmdir clears a folder left by an unreadable-store case and remove clears a file, so the
        // store path starts empty whatever the previous case left.
        QDir(cartella.path()).rmdir(QStringLiteral("unins000.dll"));
        QFile::remove(ArchivioPassword::Percorso());
        switch (caso.archivio) {
        case Archivio::Segreto:
            MemorizzaPassword(QStringLiteral("SEGRETO"));
            break;
        case Archivio::Mancante:
            break;
        case Archivio::Danneggiato:
            // The second pair of the stored value is not hexadecimal, so the value cannot be
            // deciphered.
            scriviFile(QStringLiteral("unins000.dll"), "[Accesso]\r\nValore=0A5G32\r\n");
            break;
        case Archivio::Illeggibile:
            // A folder at the store's path: something is there, but it cannot be read as a file.
            QDir(cartella.path()).mkdir(QStringLiteral("unins000.dll"));
            break;
        }
        riparti();

        accedi(caso.digitata, caso.conInvio);

        EXPECT_EQ(nelLauncher(), caso.esito == Esito::Launcher);
        switch (caso.esito) {
        case Esito::Launcher:
        case Esito::Niente:
            EXPECT_TRUE(ui.eventi().isEmpty());
            break;
        case Esito::Errata:
            EXPECT_EQ(ui.testi(), QStringList{passwordErrata});
            EXPECT_EQ(ui.ultimo().tipo, InterazioneProva::Tipo::Messaggio);
            // A wrong password empties the field and puts the focus back on it; a reading error
            // leaves the typed text in place.
            EXPECT_EQ(txtPassword()->text(), QString());
            EXPECT_EQ(Fuoco(), QStringLiteral("txtPassword"));
            break;
        case Esito::ErroreLettura:
            EXPECT_EQ(ui.testi(), QStringList{erroreLettura});
            EXPECT_EQ(ui.ultimo().tipo, InterazioneProva::Tipo::Messaggio);
            EXPECT_EQ(txtPassword()->text(), caso.digitata);
            break;
        }
        if (caso.esito == Esito::Niente) {
            // OK stays disabled while the text is all blanks.
            EXPECT_FALSE(cmdOK()->isEnabled());
        }
    }
}

TEST_F(Accesso, AWrongPasswordCanBeFollowedByTheRightOne) {
    MemorizzaPassword(QStringLiteral("SEGRETO"));
    for (const char* sbagliata : {"uno", "due", "tre"}) {
        accedi(QString::fromLatin1(sbagliata));
        ASSERT_FALSE(nelLauncher());
    }
    accedi(QStringLiteral("segreto"));

    EXPECT_TRUE(nelLauncher());
    // One box for each wrong try and nothing else.
    EXPECT_EQ(ui.testi(), QStringList(3, passwordErrata));
}

TEST_F(Accesso, OkIsEnabledOnlyForANonBlankPassword) {
    EXPECT_FALSE(cmdOK()->isEnabled());
    EXPECT_EQ(Fuoco(), QStringLiteral("txtPassword"));

    // " a" enables OK; Backspace leaves just " ", which disables it again, and Enter then shows
    // nothing.
    QTest::keyClicks(txtPassword(), QStringLiteral(" a"));
    EXPECT_TRUE(cmdOK()->isEnabled());
    QTest::keyClick(txtPassword(), Qt::Key_Backspace);
    EXPECT_FALSE(cmdOK()->isEnabled());
    QTest::keyClick(txtPassword(), Qt::Key_Return);
    EXPECT_TRUE(ui.eventi().isEmpty());
}

TEST_F(Accesso, TheYellowFrameMarksTheFocusedPasswordEdit) {
    const QWidget* cornice = ControlloDi<QWidget>(frmPassword, "effPassword");
    // The frame sits 4 pixels outside the edit on every side.
    EXPECT_EQ(cornice->geometry(), txtPassword()->geometry().adjusted(-4, -4, 4, 4));
    EXPECT_TRUE(cornice->isVisible());

    // Moving the focus away hides the frame, and focusing the edit again shows it.
    ControlloDi<QPushButton>(frmPassword, "cmdEsci")->setFocus();
    EXPECT_FALSE(cornice->isVisible());
    txtPassword()->setFocus();
    EXPECT_TRUE(cornice->isVisible());
}

TEST_F(Accesso, TheDecipheredPasswordStaysInAHiddenLabel) {
    MemorizzaPassword(QStringLiteral("SEGRETO"));
    accedi(QStringLiteral("sbagliata"));

    // Even after a wrong attempt, the hidden label holds the deciphered "SEGRETO".
    const QLabel* memoria = ControlloDi<QLabel>(frmPassword, "lblMemory");
    EXPECT_EQ(memoria->text(), QStringLiteral("SEGRETO"));
    EXPECT_FALSE(memoria->isVisible());
}

// A damaged store is logged by its path alone: neither its value nor a
// typed password ever reaches the log.
TEST_F(Accesso, ADamagedStoreIsLoggedWithoutItsValue) {
    scriviFile(QStringLiteral("unins000.dll"), "[Accesso]\r\nValore=0A5G32\r\n");
    // Collects the log lines written during the attempt; the only line expected names the store's
    // path and the reason.
    const RegistroProva registro;
    accedi(QStringLiteral("segreto"));
    EXPECT_EQ(ui.testi(), QStringList{erroreLettura});
    EXPECT_EQ(registro.righe(), QStringList{"lettura \"" + ArchivioPassword::Percorso() +
                                            "\": il valore memorizzato è danneggiato"});
}

} // namespace
