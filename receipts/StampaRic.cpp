#include "receipts/StampaRic.h"

#include "ui_StampaRic.h"

#include "common/CartellaProgramma.h"
#include "receipts/StampeScheda.h"

TfrmStampaRic* frmStampaRic = nullptr;

TfrmStampaRic::TfrmStampaRic(QWidget* parent)
    : FinestraStampa(parent), ui(std::make_unique<Ui::TfrmStampaRic>()) {
    ui->setupUi(this);
    collega(ui->btnStampa, ui->btnAnnulla, ui->txtDenominazioneDitta);
    ui->imgLogo->hide();
    ui->imgTemp->hide();
}

TfrmStampaRic::~TfrmStampaRic() = default;

// The company name, then the logo; when either cannot be read the logo is
// the default picture.
void TfrmStampaRic::FormShow() {
    QImage logo;
    if (leggiDitta()) {
        logo.load(CartellaProgramma::file(QStringLiteral("Logo.bmp")));
    }
    ui->imgLogo->setPixmap(logo.isNull() ? ui->imgTemp->pixmap() : QPixmap::fromImage(logo));
}

void TfrmStampaRic::btnStampaClick() {
    const QString ditta = ui->txtDenominazioneDitta->text();
    const QImage logo = ui->imgLogo->pixmap().toImage();
    stampaModulo(QStringLiteral("Ricevuta Parcheggio"),
                 [&](Report& report) { CompilaRicevuta(report, scheda_, ditta, logo); });
}
