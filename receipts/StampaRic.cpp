/*
 * Builds and runs the window that prints the receipt. CostruisciDisegno creates the controls and
 * links the print button, the cancel button and the company edit to the base window, and keeps the
 * default logo in a hidden picture. FormShow chooses the logo to print, and btnStampaClick prints
 * the card held in scheda_ with the company name and that logo.
 */
#include "receipts/StampaRic.h"

#include "ui_StampaRic.h"

#include "receipts/ImmagineLogo.h"
#include "receipts/StampeScheda.h"

TfrmStampaRic* frmStampaRic = nullptr;

TfrmStampaRic::TfrmStampaRic(QWidget* proprietario) : FinestraStampa(proprietario) {}

void TfrmStampaRic::CostruisciDisegno() {
    ui = Disegno<Ui::TfrmStampaRic>(this);
    collega(ui->btnStampa, ui->btnAnnulla, ui->txtDenominazioneDitta);
    ui->imgLogo->hide();
    ui->imgTemp->hide();
    // imgTemp keeps the default logo, which FormShow falls back to when reading fails.
    ui->imgTemp->setPixmap(QPixmap::fromImage(LogoPredefinito()));
    ui->imgLogo->setPixmap(ui->imgTemp->pixmap());
}

TfrmStampaRic::~TfrmStampaRic() = default;

// The company name, then the logo; when either cannot be read the logo is
// the default picture.
void TfrmStampaRic::FormShow() {
    ui->imgLogo->setPixmap(leggiDitta() ? QPixmap::fromImage(CaricaLogo()) : ui->imgTemp->pixmap());
}

void TfrmStampaRic::btnStampaClick() {
    const QString ditta = ui->txtDenominazioneDitta->text();
    // The logo printed is whichever picture FormShow set, default or loaded.
    const QImage logo = ui->imgLogo->pixmap().toImage();
    stampaModulo(QStringLiteral("Ricevuta Parcheggio"),
                 [&](Report& report) { CompilaRicevuta(report, scheda_, ditta, logo); });
}
