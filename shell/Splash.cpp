/*
 * Credits dialog. It builds its form with a fixed border, centred on its owner. Its link shows the
 * maker's site text and is tied to a picture. Clicking the link opens the maker's web page.
 */
#include "shell/Splash.h"

#include "common/interfaccia/Finestra.h"
#include "common/interfaccia/OpenURL.h"
#include "shell/Produttore.h"
#include "ui_Splash.h"

TfrmSplash* frmSplash = nullptr;

TfrmSplash::TfrmSplash(QWidget* proprietario) : FinestraBase(proprietario) {}

void TfrmSplash::CostruisciDisegno() {
    ui = Disegno<Ui::TfrmSplash>(this);
    BordoFissoSenzaPulsanti(this);
    CentraSulProprietario(this);
    ui->lnkWeb->setText(Produttore::testoSitoWeb);
    ui->lnkWeb->lega(ui->imgWeb);
    connect(ui->lnkWeb, &Collegamento::cliccato, this, &TfrmSplash::lnkWebClick);
    connect(ui->btnChiudi, &QPushButton::clicked, this, &TfrmSplash::btnChiudiClick);
}

TfrmSplash::~TfrmSplash() = default;

void TfrmSplash::lnkWebClick() {
    ui->lnkWeb->colora(Collegamento::bluScuro);
    // Opens the full address, not the shorter text shown on the link.
    TMisc::Open(Produttore::sitoWeb);
}

void TfrmSplash::btnChiudiClick() {
    close();
}
