/*
 * Builds and runs the window that prints the ticket. CostruisciDisegno creates the controls and
 * links them to the base window, FormShow fills in the company name, and printing fills a report
 * from the card in scheda_ and that name, with no logo.
 */
#include "receipts/StampaTagliando.h"

#include "ui_StampaTagliando.h"

#include "receipts/StampeScheda.h"

TfrmStampaTagliando* frmStampaTagliando = nullptr;

TfrmStampaTagliando::TfrmStampaTagliando(QWidget* proprietario) : FinestraStampa(proprietario) {}

void TfrmStampaTagliando::CostruisciDisegno() {
    ui = Disegno<Ui::TfrmStampaTagliando>(this);
    collega(ui->btnStampa, ui->btnAnnulla, ui->txtDenominazioneDitta);
}

TfrmStampaTagliando::~TfrmStampaTagliando() = default;

void TfrmStampaTagliando::FormShow() {
    leggiDitta();
}

void TfrmStampaTagliando::btnStampaClick() {
    const QString ditta = ui->txtDenominazioneDitta->text();
    stampaModulo(QStringLiteral("Tagliando Parcheggio"),
                 [&](Report& report) { CompilaTagliando(report, scheda_, ditta); });
}
