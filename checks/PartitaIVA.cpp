#include "checks/PartitaIVA.h"

#include "checks/ControlloPartitaIva.h"
#include "common/Tasti.h"
#include "ui_PartitaIVA.h"

#include <QKeyEvent>

TfrmPartitaIva* frmPartitaIva = nullptr;

TfrmPartitaIva::TfrmPartitaIva(QWidget* parent)
    : FinestraControllo(parent), ui(std::make_unique<Ui::TfrmPartitaIva>()) {
    ui->setupUi(this);
    collega(ui->txtPartitaIva, ui->btnControlla, ui->btnChiudi);
    suTasto(ui->txtPartitaIva, [this](QKeyEvent* evento) { return txtPartitaIvaKeyDown(evento); });
    FormCreate();
}

TfrmPartitaIva::~TfrmPartitaIva() = default;

QLineEdit* TfrmPartitaIva::txtPartitaIva() const {
    return ui->txtPartitaIva;
}

void TfrmPartitaIva::FormCreate() {
    ui->txtPartitaIva->setMaxLength(11);
}

bool TfrmPartitaIva::txtPartitaIvaKeyDown(QKeyEvent* evento) {
    // Only digits and the editing keys; every other key is swallowed.
    return invioAlControllo(evento) || !Tasti::ammessoNumerico(evento, false);
}

void TfrmPartitaIva::btnControllaClick() {
    mostra(EsitoPartitaIva(ui->txtPartitaIva->text()));
}
