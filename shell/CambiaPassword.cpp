/*
 * Runs the password change window. Each show clears the three edits and the hidden label and puts
 * the focus on the old password; OK is enabled only while all three edits hold non-blank text. OK
 * reads the store and checks the old password against it, then checks the new password against its
 * confirmation and the character rule. It then writes the new password upper-cased and enciphered.
 * Every way of closing goes through closeEvent, which brings back the access window.
 */
#include "shell/CambiaPassword.h"

#include "common/interfaccia/Finestra.h"
#include "common/interfaccia/FinestraBase.h"
#include "common/interfaccia/Interazione.h"
#include "common/interfaccia/Tasti.h"
#include "common/nucleo/Testo.h"
#include "shell/ArchivioPassword.h"
#include "shell/CampoPassword.h"
#include "shell/Crypt.h"
#include "shell/Password.h"
#include "ui_CambiaPassword.h"

#include <QCloseEvent>
#include <QKeyEvent>

TfrmCambiaPassword* frmCambiaPassword = nullptr;

namespace {
const QString erroreModifica =
    QStringLiteral("Attenzione: si è verificato un errore durante la procedura di modifica "
                   "della password. Si consiglia di reinstallare il software.");
const QString vecchiaErrata = QStringLiteral("Attenzione: vecchia password errata.");
const QString nonConfermata =
    QStringLiteral("Attenzione: la nuova password non è stata confermata correttamente. "
                   "E' necessario reinserire entrambi i valori.");
const QString carattereNonAmmesso =
    QStringLiteral("Attenzione: la nuova password contiene un carattere non ammesso (per "
                   "esempio il simbolo dell'euro). Si possono usare le lettere, anche "
                   "accentate, le cifre e i simboli comuni. E' necessario reinserire "
                   "entrambi i valori.");
const QString completata = QStringLiteral("Modifica della password completata con successo.");
} // namespace

TfrmCambiaPassword::TfrmCambiaPassword(QWidget* proprietario)
    : QWidget(proprietario), ui(Disegno<Ui::TfrmCambiaPassword>(this)) {
    BordoFissoSenzaPulsanti(this);
    CentraSulloSchermo(this);
    // The second member of each row is where Enter moves the focus, closing a ring from the
    // confirmation back to the old password.
    const struct {
        QLineEdit* campo;
        QLineEdit* prossimo;
    } campi[] = {
        {ui->txtPasswordOld, ui->txtPasswordNew},
        {ui->txtPasswordNew, ui->txtConferma},
        {ui->txtConferma, ui->txtPasswordOld},
    };
    for (const auto& c : campi) {
        // The same rule runs for all three edits on every text change and key release, so OK
        // follows whichever edit changed.
        PreparaCampoPassword(c.campo, [this] { txtPasswordChange(); });
        // prossimo is captured by value for each row, so each edit keeps its own target after the
        // loop ends.
        SuTasto(c.campo, [this, prossimo = c.prossimo](QKeyEvent* evento) {
            return txtKeyDown(evento, prossimo);
        });
    }
    connect(ui->cmdOK, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdOKClick);
    connect(ui->cmdEsci, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdEsciClick);
}

TfrmCambiaPassword::~TfrmCambiaPassword() = default;

void TfrmCambiaPassword::showEvent(QShowEvent* evento) {
    ui->txtPasswordOld->clear();
    ui->txtPasswordNew->clear();
    ui->txtConferma->clear();
    // lblMemory holds the stored value while OK runs; clearing it here carries nothing over from
    // an earlier use.
    ui->lblMemory->clear();
    ui->txtPasswordOld->setFocus();
    QWidget::showEvent(evento);
}

void TfrmCambiaPassword::closeEvent(QCloseEvent* evento) {
    QWidget::closeEvent(evento);
    FormClose();
}

void TfrmCambiaPassword::FormClose() {
    frmPassword->Riapri();
}

void TfrmCambiaPassword::txtPasswordChange() {
    // After Taglia, a field holding only spaces counts as empty, so "  " in any edit keeps OK
    // disabled.
    const bool compilati = !Taglia(ui->txtPasswordOld->text()).isEmpty() &&
                           !Taglia(ui->txtPasswordNew->text()).isEmpty() &&
                           !Taglia(ui->txtConferma->text()).isEmpty();
    ui->cmdOK->setEnabled(compilati);
}

bool TfrmCambiaPassword::txtKeyDown(QKeyEvent* evento, QLineEdit* prossimo) {
    // Only Enter is consumed: it returns true after moving the focus, and every other key returns
    // false.
    if (!Tasti::Invio(evento)) {
        return false;
    }
    prossimo->setFocus();
    return true;
}

void TfrmCambiaPassword::cmdOKClick() {
    const std::optional<QString> memorizzata = ArchivioPassword::Leggi();
    // An unreadable store or a damaged value stops here with the generic error, before any
    // comparison. A missing file, section or key instead yields the empty text and goes on.
    if (!memorizzata) {
        InterazioneCorrente().messaggio(this, erroreModifica);
        return;
    }
    ui->lblMemory->setText(*memorizzata);
    if (!PasswordCorrisponde(ui->txtPasswordOld->text(), ui->lblMemory->text())) {
        InterazioneCorrente().messaggio(this, vecchiaErrata);
        ui->txtPasswordOld->clear();
        ui->txtPasswordOld->setFocus();
        return;
    }
    const QString nuova = Taglia(ui->txtPasswordNew->text());
    QString rifiuto;
    // The confirmation check comes before the character rule. Either refusal clears the new
    // password and its confirmation but keeps the old one, which has already matched.
    if (nuova != Taglia(ui->txtConferma->text())) {
        rifiuto = nonConfermata;
    } else if (!PasswordCifrabile(nuova)) {
        rifiuto = carattereNonAmmesso;
    }
    if (!rifiuto.isEmpty()) {
        InterazioneCorrente().messaggio(this, rifiuto);
        ui->txtPasswordNew->clear();
        ui->txtConferma->clear();
        ui->txtPasswordNew->setFocus();
        return;
    }
    // The new password is upper-cased before enciphering because PasswordCorrisponde upper-cases
    // only the typed side: a typed "abc" must later meet a stored "ABC".
    ui->lblMemory->setText(Encrypt(Taglia(MaiuscoloAscii(nuova))));
    // On a failed write the window stays open with its fields filled, so OK can be pressed again.
    if (!ArchivioPassword::Scrivi(Taglia(ui->lblMemory->text()))) {
        InterazioneCorrente().messaggio(this, erroreModifica);
        return;
    }
    InterazioneCorrente().messaggio(this, completata);
    // close() runs closeEvent and so FormClose, which reopens the access window.
    close();
}

void TfrmCambiaPassword::cmdEsciClick() {
    close();
}
