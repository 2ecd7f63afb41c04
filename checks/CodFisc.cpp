#include "checks/CodFisc.h"

#include "checks/ControlloCodFisc.h"
#include "common/Tasti.h"
#include "ui_CodFisc.h"

#include <QKeyEvent>

TfrmCodFisc* frmCodFisc = nullptr;

TfrmCodFisc::TfrmCodFisc(QWidget* parent)
    : FinestraControllo(parent), ui(std::make_unique<Ui::TfrmCodFisc>()) {
    ui->setupUi(this);
    collega(ui->txtCodFisc, ui->btnControlla, ui->btnChiudi);
    suTasto(ui->txtCodFisc, [this](QKeyEvent* evento) { return txtCodFiscKeyDown(evento); });
    connect(ui->txtCodFisc, &QLineEdit::textEdited, this, &TfrmCodFisc::txtCodFiscTyping);
    FormCreate();
}

TfrmCodFisc::~TfrmCodFisc() = default;

QLineEdit* TfrmCodFisc::txtCodFisc() const {
    return ui->txtCodFisc;
}

void TfrmCodFisc::FormCreate() {
    ui->txtCodFisc->setMaxLength(16);
}

bool TfrmCodFisc::txtCodFiscKeyDown(QKeyEvent* evento) {
    return invioAlControllo(evento);
}

void TfrmCodFisc::txtCodFiscTyping() {
    regolaTestoDigitato();
}

void TfrmCodFisc::btnControllaClick() {
    mostra(EsitoCodFisc(ui->txtCodFisc->text()));
}
