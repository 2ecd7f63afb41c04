/*
 * The tax code window, set up like the card window. Its edit and buttons are tied to
 * FinestraControllo, and Controlla shows the result of EsitoCodFisc on the edit text.
 */
#include "checks/CodFisc.h"

#include "checks/ControlloCodFisc.h"
#include "common/interfaccia/RegoleCampi.h"
#include "common/nucleo/Testo.h"
#include "ui_CodFisc.h"

TfrmCodFisc* frmCodFisc = nullptr;

TfrmCodFisc::TfrmCodFisc(QWidget* proprietario) : FinestraControllo(proprietario) {}

void TfrmCodFisc::CostruisciDisegno() {
    ui = Disegno<Ui::TfrmCodFisc>(this);
    collega(ui->txtCodFisc, ui->btnControlla, ui->btnChiudi);
    // No key is filtered; typed text is trimmed and upper-cased.
    ApplicaRegole(
        {{.campo = ui->txtCodFisc, .invio = ui->btnControlla, .digitando = TagliaMaiuscolo}});
    FormCreate();
}

TfrmCodFisc::~TfrmCodFisc() = default;

void TfrmCodFisc::FormCreate() {
    // 16 is the only length EsitoCodFisc accepts, so a longer code cannot be typed.
    ui->txtCodFisc->setMaxLength(16);
}

void TfrmCodFisc::btnControllaClick() {
    mostra(EsitoCodFisc(ui->txtCodFisc->text()));
}
