/*
 * Access window. It enables OK only when the typed text is not blank per Taglia. Enter or OK reads
 * the stored password through ArchivioPassword and compares it with the typed one. A match shows
 * frmAvvio and hides this window; a mismatch warns and clears the entry. The change-password
 * button hands over to frmCambiaPassword, Riapri brings the window back, and closing it ends the
 * message loop.
 */
#include "shell/Password.h"

#include "common/interfaccia/Finestra.h"
#include "common/interfaccia/FinestraBase.h"
#include "common/interfaccia/Interazione.h"
#include "common/interfaccia/Tasti.h"
#include "common/nucleo/Testo.h"
#include "shell/ArchivioPassword.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/CampoPassword.h"
#include "shell/Programma.h"
#include "ui_Password.h"

#include <QCloseEvent>
#include <QKeyEvent>

TfrmPassword* frmPassword = nullptr;

namespace {
const QString passwordErrata = QStringLiteral("Attenzione: password errata.");
const QString erroreLettura =
    QStringLiteral("Attenzione: si è verificato un errore durante la procedura di lettura "
                   "della password. Si consiglia di reinstallare il software.");
} // namespace

TfrmPassword::TfrmPassword(QWidget* proprietario)
    : QWidget(proprietario), ui(Disegno<Ui::TfrmPassword>(this)) {
    BordoFissoSenzaPulsanti(this);
    CentraSulloSchermo(this);
    PreparaCampoPassword(ui->txtPassword, [this] { txtPasswordChange(); });
    SuTasto(ui->txtPassword, [this](QKeyEvent* evento) { return txtPasswordKeyDown(evento); });
    connect(ui->cmdOK, &QPushButton::clicked, this, &TfrmPassword::cmdOKClick);
    connect(ui->cmdEsci, &QPushButton::clicked, this, &TfrmPassword::cmdEsciClick);
    connect(ui->btnCambiaPassword, &QPushButton::clicked, this,
            &TfrmPassword::btnCambiaPasswordClick);
}

TfrmPassword::~TfrmPassword() = default;

void TfrmPassword::showEvent(QShowEvent* evento) {
    ui->txtPassword->setFocus();
    QWidget::showEvent(evento);
}

void TfrmPassword::closeEvent(QCloseEvent* evento) {
    QWidget::closeEvent(evento);
    // The application does not quit when its last window closes, so the loop is ended here.
    TerminaProgramma();
}

void TfrmPassword::txtPasswordChange() {
    ui->cmdOK->setEnabled(!Taglia(ui->txtPassword->text()).isEmpty());
}

bool TfrmPassword::txtPasswordKeyDown(QKeyEvent* evento) {
    // False for any other key or a blank entry; true once the OK step has run.
    if (!Tasti::Invio(evento) || Taglia(ui->txtPassword->text()).isEmpty()) {
        return false;
    }
    cmdOKClick();
    return true;
}

void TfrmPassword::cmdOKClick() {
    const std::optional<QString> memorizzata = ArchivioPassword::Leggi();
    // An unreadable store only warns; the typed text stays.
    if (!memorizzata) {
        InterazioneCorrente().messaggio(this, erroreLettura);
        return;
    }
    // The stored password goes through lblMemory, and the comparison reads it back from there.
    ui->lblMemory->setText(*memorizzata);
    if (PasswordCorrisponde(ui->txtPassword->text(), ui->lblMemory->text())) {
        frmAvvio->show();
        hide();
        return;
    }
    InterazioneCorrente().messaggio(this, passwordErrata);
    // Empties the entry and refocuses it for another try.
    ui->txtPassword->clear();
    ui->txtPassword->setFocus();
}

void TfrmPassword::cmdEsciClick() {
    close();
    TerminaProgramma();
}

void TfrmPassword::btnCambiaPasswordClick() {
    frmCambiaPassword->show();
    hide();
}

void TfrmPassword::Riapri() {
    ui->txtPassword->clear();
    // Also empties the stored password held in lblMemory.
    ui->lblMemory->clear();
    show();
    ui->txtPassword->setFocus();
}
