/*
 * Information dialog. CostruisciDisegno builds its form with a fixed border, centres it on the
 * screen, sets the maker's mail address on a link tied to a picture, and wires the link and the
 * close button. Clicking the link opens a mail message with a prepared subject and body.
 */
#include "shell/Info.h"

#include "common/interfaccia/Finestra.h"
#include "common/interfaccia/OpenURL.h"
#include "shell/Produttore.h"
#include "ui_Info.h"

TfrmInfo* frmInfo = nullptr;

TfrmInfo::TfrmInfo(QWidget* proprietario) : FinestraBase(proprietario) {}

void TfrmInfo::CostruisciDisegno() {
    ui = Disegno<Ui::TfrmInfo>(this);
    BordoFissoSenzaPulsanti(this);
    CentraSulloSchermo(this);
    ui->lnkWeb->setText(Produttore::posta);
    ui->lnkWeb->lega(ui->imgEmail);
    connect(ui->lnkWeb, &Collegamento::cliccato, this, &TfrmInfo::lnkWebClick);
    connect(ui->btnChiudi, &QPushButton::clicked, this, &TfrmInfo::btnChiudiClick);
}

TfrmInfo::~TfrmInfo() = default;

void TfrmInfo::lnkWebClick() {
    // Darkens the link once it has been clicked.
    ui->lnkWeb->colora(Collegamento::bluScuro);
    // Subject and body go as they stand, blanks included.
    TMisc::Open(QStringLiteral("mailto:") + Produttore::posta + QStringLiteral("?subject=") +
                QStringLiteral("Software Quadrivello") + QStringLiteral("&body=") +
                QStringLiteral("Salve, desidererei avere le seguenti informazioni sul "
                               "software in oggetto:"));
}

void TfrmInfo::btnChiudiClick() {
    close();
}
