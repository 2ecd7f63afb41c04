#include "checks/Carta.h"

#include "checks/ControlloCarta.h"
#include "common/Tasti.h"
#include "ui_Carta.h"

#include <QKeyEvent>

TfrmCarta* frmCarta = nullptr;

TfrmCarta::TfrmCarta(QWidget* parent)
    : FinestraControllo(parent), ui(std::make_unique<Ui::TfrmCarta>()) {
    ui->setupUi(this);
    collega(ui->txtNumero, ui->btnControlla, ui->btnChiudi);
    suTasto(ui->txtNumero, [this](QKeyEvent* evento) { return txtNumeroKeyDown(evento); });
    connect(ui->txtNumero, &QLineEdit::textEdited, this, &TfrmCarta::txtNumeroTyping);
    FormCreate();
}

TfrmCarta::~TfrmCarta() = default;

QLineEdit* TfrmCarta::txtNumero() const {
    return ui->txtNumero;
}

void TfrmCarta::FormCreate() {
    ui->txtNumero->setMaxLength(30);
}

bool TfrmCarta::txtNumeroKeyDown(QKeyEvent* evento) {
    // Only digits and the editing keys; every other key is swallowed.
    return invioAlControllo(evento) || !Tasti::ammessoNumerico(evento, false);
}

void TfrmCarta::txtNumeroTyping() {
    regolaTestoDigitato();
}

void TfrmCarta::btnControllaClick() {
    mostra(EsitoCarta(ui->txtNumero->text()));
}
