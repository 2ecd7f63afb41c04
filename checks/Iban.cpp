#include "checks/Iban.h"

#include "checks/ControlloIban.h"
#include "common/Tasti.h"
#include "ui_Iban.h"

#include <QKeyEvent>

TfrmIban* frmIban = nullptr;

TfrmIban::TfrmIban(QWidget* parent)
    : FinestraControllo(parent), ui(std::make_unique<Ui::TfrmIban>()) {
    ui->setupUi(this);
    collega(ui->txtIban, ui->btnControlla, ui->btnChiudi);
    suTasto(ui->txtIban, [this](QKeyEvent* evento) { return txtIbanKeyDown(evento); });
    connect(ui->txtIban, &QLineEdit::textEdited, this, &TfrmIban::txtIbanTyping);
    FormCreate();
}

TfrmIban::~TfrmIban() = default;

QLineEdit* TfrmIban::txtIban() const {
    return ui->txtIban;
}

void TfrmIban::FormCreate() {
    ui->txtIban->setMaxLength(27);
}

bool TfrmIban::txtIbanKeyDown(QKeyEvent* evento) {
    return invioAlControllo(evento);
}

void TfrmIban::txtIbanTyping() {
    regolaTestoDigitato();
}

void TfrmIban::btnControllaClick() {
    mostra(EsitoIban(ui->txtIban->text()));
}
