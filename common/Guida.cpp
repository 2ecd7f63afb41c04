/*
 * A modal help window. MostraGuida builds one on the stack, fills in the title and the paragraphs,
 * runs it and destroys it on return. Its link opens the Guida.pdf file of the program folder with
 * the desktop.
 */
#include "common/Guida.h"

#include "common/CartellaProgramma.h"
#include "common/Finestra.h"
#include "common/OpenURL.h"
#include "ui_Guida.h"

TfrmGuida* frmGuida = nullptr;

TfrmGuida::TfrmGuida(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TfrmGuida>()) {
    ui->setupUi(this);
    // The frame is fixed before centring, so the window is centred at its final size.
    bordoFissoSenzaPulsanti(this);
    centraSulloSchermo(this);
    ui->lnkWeb->lega(ui->imgPDF);
    connect(ui->lnkWeb, &Collegamento::cliccato, this, &TfrmGuida::lnkWebClick);
    connect(ui->btnChiudi, &QPushButton::clicked, this, &TfrmGuida::btnChiudiClick);
}

TfrmGuida::~TfrmGuida() = default;

void TfrmGuida::btnChiudiClick() {
    close();
}

void TfrmGuida::lnkWebClick() {
    ui->lnkWeb->colora(Collegamento::bluScuro);
    TMisc::Open(CartellaProgramma::file(QStringLiteral("Guida.pdf")));
}

void MostraGuida(QWidget* proprietario, const QString& titolo, const QStringList& paragrafi) {
    TfrmGuida guida(proprietario);
    guida.ui->lblTitolo->setText(titolo);
    // The paragraphs are parted by a blank line made of Windows line breaks.
    guida.ui->txtGuida->setPlainText(paragrafi.join(QStringLiteral("\r\n\r\n")));
    guida.exec();
}
