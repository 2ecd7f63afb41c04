/*
 * Builds the date picker from its designer form and hands the chosen date back through data_,
 * which stays empty unless Importa is pressed. CostruisciDisegno sizes, fixes and centres the
 * window, selects today and wires the two buttons. Each button ends the dialog, with accept after
 * storing the date or with reject without one.
 */
#include "receipts/Calendario.h"
#include "ui_Calendario.h"

#include "common/interfaccia/Finestra.h"
#include "common/nucleo/Orologio.h"

TfrmCalendario* frmCalendario = nullptr;

TfrmCalendario::TfrmCalendario(QWidget* proprietario) : FinestraBase(proprietario) {}

void TfrmCalendario::CostruisciDisegno() {
    ui = Disegno<Ui::TfrmCalendario>(this);
    // The window takes the size its form asks for before the border is fixed and the window is
    // centred on its owner.
    adjustSize();
    BordoFissoSenzaPulsanti(this);
    CentraSulProprietario(this);
    ui->calAppuntamenti->setSelectedDate(Orologio::Oggi());
    connect(ui->btnImportaData, &QPushButton::clicked, this, &TfrmCalendario::btnImportaDataClick);
    connect(ui->btnAnnulla, &QPushButton::clicked, this, &TfrmCalendario::btnAnnullaClick);
}

TfrmCalendario::~TfrmCalendario() = default;

void TfrmCalendario::btnImportaDataClick() {
    // The date is stored before accept, so Risultato can read it as soon as the dialog returns.
    data_ = ui->calAppuntamenti->selectedDate();
    accept();
}

void TfrmCalendario::btnAnnullaClick() {
    reject();
}
