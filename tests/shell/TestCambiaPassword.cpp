/*
 * Tests the password change window reached from the access window. The fixture stores SEGRETO and
 * opens the change window in place of the access one. A table of cases checks the message, the
 * stored password and, while the window stays open, the edits' contents and the focus. Other tests
 * cover logging in with the new password, stores that cannot be written (read-only files,
 * simulated full disks), a damaged or missing store, OK's enabling, Enter moving the focus, and
 * closing back to an empty access window. The stored password is read through PasswordMemorizzata,
 * so an unreadable store compares as "<damaged>".
 */
#include "shell/ArchivioPassword.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/Password.h"
#include "tests/shell/Finestre.h"
#include "tests/support/Guasti.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

const QString vecchiaErrata = QStringLiteral("Attenzione: vecchia password errata.");
const QString nonConfermata =
    QStringLiteral("Attenzione: la nuova password non è stata confermata correttamente. "
                   "E' necessario reinserire entrambi i valori.");
const QString completata = QStringLiteral("Modifica della password completata con successo.");
const QString erroreModifica =
    QStringLiteral("Attenzione: si è verificato un errore durante la procedura di modifica "
                   "della password. Si consiglia di reinstallare il software.");

class Cambio : public Finestre {
protected:
    Cambio() {
        MemorizzaPassword(QStringLiteral("SEGRETO"));
        frmPassword->show();
        apri();
    }

    // The access window's button shows the change window in its place.
    void apri() const {
        QTest::mouseClick(ControlloDi<QPushButton>(frmPassword, "btnCambiaPassword"),
                          Qt::LeftButton);
        EXPECT_TRUE(frmCambiaPassword->isVisible());
        EXPECT_FALSE(frmPassword->isVisible());
        EXPECT_TRUE(QTest::qWaitForWindowActive(frmCambiaPassword));
    }

    QLineEdit* campo(const char* nome) const {
        return ControlloDi<QLineEdit>(frmCambiaPassword, nome);
    }
    QPushButton* cmdOK() const { return ControlloDi<QPushButton>(frmCambiaPassword, "cmdOK"); }

    void compila(const QString& vecchia, const QString& nuova, const QString& conferma) const {
        Digita(campo("txtPasswordOld"), vecchia);
        Digita(campo("txtPasswordNew"), nuova);
        Digita(campo("txtConferma"), conferma);
    }

    void cambia(const QString& vecchia, const QString& nuova, const QString& conferma) const {
        compila(vecchia, nuova, conferma);
        QTest::mouseClick(cmdOK(), Qt::LeftButton);
    }

    QStringList testiCampi() const {
        return {campo("txtPasswordOld")->text(), campo("txtPasswordNew")->text(),
                campo("txtConferma")->text()};
    }
};

// A null fuoco means the change succeeds and the window closes; restano and the focus are checked
// only when it is set.
struct CasoCambio {
    const char* nome;
    QString vecchia, nuova, conferma;
    QString messaggio;
    QString memorizzata; // the stored password afterwards
    // While the window stays open: what the three edits hold and where the focus is.
    QStringList restano;
    const char* fuoco;
};

TEST_F(Cambio, ChangesThePasswordOrSaysWhyNot) {
    // è lies within Latin-1, while the euro sign is above 255.
    const QString caffe = QStringLiteral("caff\u00E8");
    const QString euro = QStringLiteral("caff\u00E8\u20AC");
    // Stored passwords come back upper-cased: "  nuova parola " is trimmed, matches its
    // confirmation, and is stored as NUOVA PAROLA, while the accented è stays lower case in CAFFè.
    // A wrong old password clears only the old edit; a rejected new one clears both new edits.
    const CasoCambio casi[] = {
        {"wrong old password",
         "sbagliata",
         "nuova",
         "nuova",
         vecchiaErrata,
         "SEGRETO",
         {"", "nuova", "nuova"},
         "txtPasswordOld"},
        {"confirmation in another case",
         "segreto",
         "Nuova",
         "NUOVA",
         nonConfermata,
         "SEGRETO",
         {"segreto", "", ""},
         "txtPasswordNew"},
        {"character above 255",
         "segreto",
         euro,
         euro,
         QStringLiteral("Attenzione: la nuova password contiene un carattere non ammesso (per "
                        "esempio il simbolo dell'euro). Si possono usare le lettere, anche "
                        "accentate, le cifre e i simboli comuni. E' necessario reinserire "
                        "entrambi i valori."),
         "SEGRETO",
         {"segreto", "", ""},
         "txtPasswordNew"},
        {"blanks trimmed, case of the old one ignored",
         " SeGreto ",
         "  nuova parola ",
         "nuova parola",
         completata,
         "NUOVA PAROLA",
         {},
         nullptr},
        {"accented letters kept", "segreto", caffe, caffe, completata, "CAFF\u00E8", {}, nullptr},
    };
    for (const CasoCambio& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // Each case starts from the same stored password, since a successful case replaces it.
        MemorizzaPassword(QStringLiteral("SEGRETO"));
        // A successful case closes the window, so it is reopened from the access window's button.
        if (!frmCambiaPassword->isVisible()) {
            apri();
        }
        ui.svuota();

        cambia(caso.vecchia, caso.nuova, caso.conferma);

        EXPECT_EQ(ui.testi(), QStringList{caso.messaggio});
        EXPECT_EQ(ui.ultimo().tipo, InterazioneProva::Tipo::Messaggio);
        EXPECT_EQ(PasswordMemorizzata(), caso.memorizzata);
        EXPECT_EQ(frmCambiaPassword->isVisible(), caso.fuoco != nullptr);
        if (caso.fuoco != nullptr) {
            EXPECT_EQ(testiCampi(), caso.restano);
            EXPECT_EQ(Fuoco(), QString::fromLatin1(caso.fuoco));
            // Closing a window that stayed open brings back the access window, so the next apri
            // can click its button.
            frmCambiaPassword->close();
        }
    }
}

TEST_F(Cambio, TheNewPasswordOpensTheLauncherAndTheOldOneNoLonger) {
    // After a successful change the access window is shown again.
    cambia("segreto", "Nuova", "Nuova");
    ASSERT_TRUE(frmPassword->isVisible());
    ui.svuota();

    QLineEdit* txtPassword = ControlloDi<QLineEdit>(frmPassword, "txtPassword");
    QPushButton* ok = ControlloDi<QPushButton>(frmPassword, "cmdOK");
    // The old password is now rejected and the launcher stays hidden.
    Digita(txtPassword, "segreto");
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(ui.testi(), QStringList{"Attenzione: password errata."});
    EXPECT_FALSE(frmAvvio->isVisible());

    // The new password is accepted in any case, opening the launcher and hiding the access window.
    Digita(txtPassword, "nUOVA");
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_TRUE(frmAvvio->isVisible());
    EXPECT_FALSE(frmPassword->isVisible());
}

TEST_F(Cambio, AStoreThatCannotBeWrittenKeepsTheOldPassword) {
    // Both the store file and the program folder are made read-only, so the store can neither be
    // rewritten in place nor replaced by a new file.
    SolaLettura archivio(ArchivioPassword::Percorso());
    SolaLettura cartellaProgramma(cartella.path());
    SALTA_SE_SCRIVIBILE(archivio);
    SALTA_SE_SCRIVIBILE(cartellaProgramma);

    cambia("segreto", "nuova", "nuova");

    EXPECT_EQ(ui.testi(), QStringList{erroreModifica});
    EXPECT_EQ(PasswordMemorizzata(), QStringLiteral("SEGRETO"));
    EXPECT_TRUE(frmCambiaPassword->isVisible());
    // On failure the window stays open with all three edits as typed.
    EXPECT_EQ(testiCampi(), (QStringList{"segreto", "nuova", "nuova"}));
}

// guasto returns an object whose lifetime controls the disk fault. It is held through a
// shared_ptr<void> so the two fault types can share one table.
struct CasoDisco {
    const char* nome;
    QString nuova;
    std::function<std::shared_ptr<void>()> guasto;
};

// The store is written whole or not at all: on a full disk the old password
// keeps opening the program.
TEST_F(Cambio, AFullDiskKeepsTheOldPasswordWorking) {
    const CasoDisco casi[] = {
        {"disk full after 10 bytes", QStringLiteral("nuova"),
         [] {
             // Writes fail after 10 bytes, which would leave a store cut short if it were written
             // in place.
             return std::make_shared<GuastoDisco>(GuastoDisco::Chiamata::Scrittura, 10);
         }},
        {"file-size limit of 1024 bytes", QString(600, u'n'),
         [] {
             // The 1024-byte file-size limit is paired with a 600-character new password.
             return std::make_shared<LimiteDimensioneFile>(1024);
         }},
    };
    for (const CasoDisco& caso : casi) {
        SCOPED_TRACE(caso.nome);
        MemorizzaPassword(QStringLiteral("SEGRETO"));
        // The store's bytes before the change, compared byte for byte afterwards.
        const QByteArray store = leggiFile("unins000.dll");
        if (!frmCambiaPassword->isVisible()) {
            apri();
        }
        ui.svuota();
        {
            // The fault lasts only for this block, so the close and the login below run on a
            // working disk.
            const auto guasto = caso.guasto();
            cambia("segreto", caso.nuova, caso.nuova);
        }
        EXPECT_EQ(ui.testi(), QStringList{erroreModifica});
        EXPECT_EQ(leggiFile("unins000.dll"), store);

        // The old password must still open the launcher; afterwards the launcher is hidden and the
        // access window shown again for the next case.
        frmCambiaPassword->close();
        ASSERT_TRUE(frmPassword->isVisible());
        Digita(ControlloDi<QLineEdit>(frmPassword, "txtPassword"), "segreto");
        QTest::mouseClick(ControlloDi<QPushButton>(frmPassword, "cmdOK"), Qt::LeftButton);
        EXPECT_TRUE(frmAvvio->isVisible());
        frmAvvio->hide();
        frmPassword->show();
    }
}

TEST_F(Cambio, ADamagedOrMissingStoreAllowsNoChange) {
    // A store whose value cannot be deciphered makes the change fail with the general error, and
    // the window stays open.
    scriviFile("unins000.dll", "[Accesso]\r\nValore=ZZ\r\n");
    cambia("segreto", "nuova", "nuova");
    EXPECT_EQ(ui.testi(), QStringList{erroreModifica});
    EXPECT_TRUE(frmCambiaPassword->isVisible());

    // A missing store deciphers as the empty text, which no old password matches.
    QFile::remove(ArchivioPassword::Percorso());
    ui.svuota();
    // The edits still hold the values typed above, so OK is clicked again with them.
    QTest::mouseClick(cmdOK(), Qt::LeftButton);
    EXPECT_EQ(ui.testi(), QStringList{vecchiaErrata});
    // The refused change creates no new store.
    EXPECT_FALSE(QFile::exists(ArchivioPassword::Percorso()));
}

TEST_F(Cambio, OkStaysDisabledWhileAnyEditIsBlank) {
    const QStringList nomi{"txtPasswordOld", "txtPasswordNew", "txtConferma"};
    for (const QString& vuoto : nomi) {
        SCOPED_TRACE(vuoto.toStdString());
        for (const QString& nome : nomi) {
            QLineEdit* edit = campo(nome.toLatin1().constData());
            edit->clear();
            // Three blanks count as blank, so OK stays disabled until a single letter is typed
            // into that edit.
            Digita(edit, nome == vuoto ? QStringLiteral("   ") : QStringLiteral("x"));
        }
        EXPECT_FALSE(cmdOK()->isEnabled());
        Digita(campo(vuoto.toLatin1().constData()), QStringLiteral("y"));
        EXPECT_TRUE(cmdOK()->isEnabled());
    }
}

TEST_F(Cambio, EnterMovesTheFocusInARingAndNeverChanges) {
    compila("segreto", "nuova", "nuova");
    campo("txtPasswordOld")->setFocus();
    // Enter from the last edit returns to the first, so these three presses go round the ring
    // once.
    for (const char* prossimo : {"txtPasswordNew", "txtConferma", "txtPasswordOld"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(Fuoco(), QString::fromLatin1(prossimo));
        // Each edit has a companion widget named "eff" plus the edit's name without "txt"
        // (effPasswordNew for txtPasswordNew), which must be visible while its edit has the focus.
        EXPECT_TRUE(ControlloDi<QWidget>(frmCambiaPassword,
                                         ("eff" + QByteArray(prossimo).mid(3)).constData())
                        ->isVisible());
    }
    // Enter never submits: nothing is recorded and the stored password is unchanged.
    EXPECT_TRUE(ui.eventi().isEmpty());
    EXPECT_EQ(PasswordMemorizzata(), QStringLiteral("SEGRETO"));
}

TEST_F(Cambio, ClosingBringsBackAnEmptyAccessWindow) {
    frmCambiaPassword->close();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frmPassword));
    QLineEdit* txtPassword = ControlloDi<QLineEdit>(frmPassword, "txtPassword");
    // A failed attempt and then typed text leave state in the access window, which closing the
    // change window must clear.
    Digita(txtPassword, "sbagliata");
    QTest::mouseClick(ControlloDi<QPushButton>(frmPassword, "cmdOK"), Qt::LeftButton);
    Digita(txtPassword, "scritta");
    apri();
    compila("a", "b", "c");

    // cmdEsci closes the change window like the close above.
    QTest::mouseClick(ControlloDi<QPushButton>(frmCambiaPassword, "cmdEsci"), Qt::LeftButton);

    EXPECT_FALSE(frmCambiaPassword->isVisible());
    EXPECT_TRUE(frmPassword->isVisible());
    EXPECT_EQ(txtPassword->text(), QString());
    // The access window's message label must be empty as well.
    EXPECT_EQ(ControlloDi<QLabel>(frmPassword, "lblMemory")->text(), QString());
    EXPECT_TRUE(QTest::qWaitForWindowActive(frmPassword));
    EXPECT_EQ(Fuoco(), QStringLiteral("txtPassword"));

    // Shown again, the change window starts empty.
    apri();
    // The change window's edits were filled with a, b and c before closing, yet start empty when
    // it is shown again.
    EXPECT_EQ(testiCampi(), (QStringList{"", "", ""}));
    EXPECT_EQ(Fuoco(), QStringLiteral("txtPasswordOld"));
}

} // namespace
