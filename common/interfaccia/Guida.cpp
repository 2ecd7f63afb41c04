/*
 * The help dialog: its design is built on demand, the caller fills in the title and text, and its
 * link opens the PDF manual from the program folder. MostraGuida runs one such dialog per call.
 */
#include "common/interfaccia/Guida.h"

#include "common/interfaccia/Dialogo.h"
#include "common/interfaccia/Finestra.h"
#include "common/interfaccia/OpenURL.h"
#include "common/nucleo/CartellaProgramma.h"
#include "ui_Guida.h"

TfrmGuida* frmGuida = nullptr;

TfrmGuida::TfrmGuida(QWidget* proprietario) : FinestraBase(proprietario) {}

void TfrmGuida::CostruisciDisegno() {
    ui = Disegno<Ui::TfrmGuida>(this);
    BordoFissoSenzaPulsanti(this);
    CentraSulloSchermo(this);
    ui->lnkWeb->lega(ui->imgPDF);
    connect(ui->lnkWeb, &Collegamento::cliccato, this, &TfrmGuida::lnkWebClick);
    connect(ui->btnChiudi, &QPushButton::clicked, this, &TfrmGuida::btnChiudiClick);
}

TfrmGuida::~TfrmGuida() = default;

void TfrmGuida::btnChiudiClick() {
    close();
}

void TfrmGuida::lnkWebClick() {
    // The link turns dark blue when clicked, before the manual is opened.
    ui->lnkWeb->colora(Collegamento::bluScuro);
    TMisc::Open(CartellaProgramma::File(QStringLiteral("Guida.pdf")));
}

void TfrmGuida::ImpostaGuida(const QString& titolo, const QString& testo) {
    // Comes before any use of ui, which is only set when the design is built.
    PreparaDisegno();
    ui->lblTitolo->setText(titolo);
    ui->txtGuida->setPlainText(testo);
}

void MostraGuida(QWidget* proprietario, const QString& titolo, const QStringList& paragrafi) {
    EseguiDialogo<TfrmGuida>(proprietario, [&](TfrmGuida& guida) {
        // Two CR LF pairs end each paragraph with an empty line in the plain text.
        guida.ImpostaGuida(titolo, paragrafi.join(QStringLiteral("\r\n\r\n")));
    });
}
