/*
 * The IBAN check window: it builds its design, ties it to the shared check frame, trims and
 * upper-cases typed text, and hands the edit's text to EsitoIban, whose outcome the frame shows.
 */
#include "checks/Iban.h"

#include "checks/ControlloIban.h"
#include "common/interfaccia/RegoleCampi.h"
#include "common/nucleo/Testo.h"
#include "ui_Iban.h"

TfrmIban* frmIban = nullptr;

TfrmIban::TfrmIban(QWidget* proprietario) : FinestraControllo(proprietario) {}

void TfrmIban::CostruisciDisegno() {
    ui = Disegno<Ui::TfrmIban>(this);
    collega(ui->txtIban, ui->btnControlla, ui->btnChiudi);
    // No key is filtered; typed text is trimmed and upper-cased.
    ApplicaRegole(
        {{.campo = ui->txtIban, .invio = ui->btnControlla, .digitando = TagliaMaiuscolo}});
    // FormCreate runs last because it reaches the edit through ui, which exists only once the
    // design is built.
    FormCreate();
}

TfrmIban::~TfrmIban() = default;

void TfrmIban::FormCreate() {
    // At most 27 characters can be typed.
    ui->txtIban->setMaxLength(27);
}

void TfrmIban::btnControllaClick() {
    mostra(EsitoIban(ui->txtIban->text()));
}
