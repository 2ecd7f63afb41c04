#include "receipts/Calendario.h"
#include "ui_Calendario.h"
#include "ui_Ricevute.h"

#include "common/Formati.h"
#include "common/Orologio.h"
#include "receipts/Ricevute.h"
#include "shell/Finestra.h"

TfrmCalendario* frmCalendario = nullptr;

TfrmCalendario::TfrmCalendario(QWidget* proprietario)
    : QDialog(proprietario), ui(new Ui::TfrmCalendario) {
    ui->setupUi(this);
    adjustSize();
    bordoFissoSenzaPulsanti(this);
    ui->calAppuntamenti->setSelectedDate(Orologio::oggi());
    connect(ui->btnImportaData, &QPushButton::clicked, this, &TfrmCalendario::btnImportaDataClick);
    connect(ui->btnAnnulla, &QPushButton::clicked, this, &TfrmCalendario::btnAnnullaClick);
}

TfrmCalendario::~TfrmCalendario() {
    delete ui;
}

void TfrmCalendario::btnImportaDataClick() {
    const std::pair<QString, QLineEdit*> modi[] = {
        {QStringLiteral("ricevute_data"), frmRicevute->ui->txtData},
        {QStringLiteral("ricevute_datainizio"), frmRicevute->ui->txtDataInizio},
        {QStringLiteral("ricevute_datafine"), frmRicevute->ui->txtDataFine},
    };
    for (const auto& [modo, campo] : modi) {
        if (ui->lblMemory->text() == modo) {
            campo->setText(Formati::scriviData(ui->calAppuntamenti->selectedDate()));
            accept();
            return;
        }
    }
}

void TfrmCalendario::btnAnnullaClick() {
    reject();
}
