/*
 * The VAT number check window: it builds its design, ties it to the shared check frame, lets only
 * digits be typed, and hands the edit's text to EsitoPartitaIva, whose outcome the frame shows.
 */
#include "checks/PartitaIVA.h"

#include "checks/ControlloPartitaIva.h"
#include "common/interfaccia/RegoleCampi.h"
#include "common/nucleo/Testo.h"
#include "ui_PartitaIVA.h"

TfrmPartitaIva* frmPartitaIva = nullptr;

TfrmPartitaIva::TfrmPartitaIva(QWidget* proprietario) : FinestraControllo(proprietario) {}

void TfrmPartitaIva::CostruisciDisegno() {
    ui = Disegno<Ui::TfrmPartitaIva>(this);
    collega(ui->txtPartitaIva, ui->btnControlla, ui->btnChiudi);
    // Digits only.
    ApplicaRegole(
        {{.campo = ui->txtPartitaIva, .invio = ui->btnControlla, .filtro = Filtro::Cifre}});
    // FormCreate needs ui already built, since it reaches the edit through it.
    FormCreate();
}

TfrmPartitaIva::~TfrmPartitaIva() = default;

void TfrmPartitaIva::FormCreate() {
    // At most 11 digits can be typed.
    ui->txtPartitaIva->setMaxLength(11);
}

void TfrmPartitaIva::btnControllaClick() {
    mostra(EsitoPartitaIva(ui->txtPartitaIva->text()));
}
