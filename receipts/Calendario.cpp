#include "receipts/Calendario.h"
#include "ui_Calendario.h"

#include "common/interfaccia/Finestra.h"
#include "common/nucleo/Formati.h"
#include "common/nucleo/Orologio.h"
#include "receipts/Ricevute.h"

TfrmCalendario* frmCalendario = nullptr;

TfrmCalendario::TfrmCalendario(QWidget* proprietario) : FinestraBase(proprietario) {}

void TfrmCalendario::CostruisciDisegno() {
    ui = Disegno<Ui::TfrmCalendario>(this);
    adjustSize();
    bordoFissoSenzaPulsanti(this);
    centraSulProprietario(this);
    ui->calAppuntamenti->setSelectedDate(Orologio::oggi());
    connect(ui->btnImportaData, &QPushButton::clicked, this, &TfrmCalendario::btnImportaDataClick);
    connect(ui->btnAnnulla, &QPushButton::clicked, this, &TfrmCalendario::btnAnnullaClick);
}

TfrmCalendario::~TfrmCalendario() = default;

void TfrmCalendario::ImpostaModo(const QString& modo) {
    PreparaDisegno();
    ui->lblMemory->setText(modo);
}

void TfrmCalendario::btnImportaDataClick() {
    const std::pair<QString, TRicevuta::Campo> modi[] = {
        {QStringLiteral("ricevute_data"), TRicevuta::Data},
        {QStringLiteral("ricevute_datainizio"), TRicevuta::DataInizio},
        {QStringLiteral("ricevute_datafine"), TRicevuta::DataFine},
    };
    for (const auto& [modo, campo] : modi) {
        if (ui->lblMemory->text() == modo) {
            frmRicevute->ImpostaCampo(campo,
                                      Formati::scriviData(ui->calAppuntamenti->selectedDate()));
            accept();
            return;
        }
    }
}

void TfrmCalendario::btnAnnullaClick() {
    reject();
}
