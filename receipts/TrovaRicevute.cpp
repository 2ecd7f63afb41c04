#include "receipts/TrovaRicevute.h"
#include "ui_TrovaRicevute.h"

#include "common/Archivio.h"
#include "common/Finestra.h"
#include "common/Interazione.h"
#include "common/RegoleCampi.h"
#include "common/StampaElenco.h"
#include "common/Testo.h"
#include "common/TrovaElenco.h"
#include "receipts/RicercaRicevute.h"
#include "receipts/Ricevute.h"

TfrmTrovaRicevute* frmTrovaRicevute = nullptr;

namespace {

const QString modoRicevute = QStringLiteral("ricevute");
constexpr TipoElenco tipo = TipoElenco::TrovaRicevute;

} // namespace

TfrmTrovaRicevute::TfrmTrovaRicevute(QWidget* proprietario)
    : FinestraBase(proprietario), ui(Disegno<Ui::TfrmTrovaRicevute>(this)) {
    bordoFissoSenzaPulsanti(this);
    centraSulloSchermo(this);

    // The criteria in the order of the search; Enter goes round them.
    ApplicaRegole({
        {.campo = ui->txtData, .invio = ui->txtCliente, .cornice = ui->effData},
        {.campo = ui->txtCliente, .invio = ui->txtVeicolo, .cornice = ui->effCliente},
        {.campo = ui->txtVeicolo, .invio = ui->txtTarga, .cornice = ui->effVeicolo},
        {.campo = ui->txtTarga, .invio = ui->txtDataInizio, .cornice = ui->effTarga},
        {.campo = ui->txtDataInizio, .invio = ui->txtDataFine, .cornice = ui->effDataInizio},
        {.campo = ui->txtDataFine, .invio = ui->txtTariffa, .cornice = ui->effDataFine},
        {.campo = ui->txtTariffa, .invio = ui->txtSconto, .cornice = ui->effTariffa},
        {.campo = ui->txtSconto, .invio = ui->txtTotale, .cornice = ui->effSconto},
        {.campo = ui->txtTotale, .invio = ui->txtPagamento, .cornice = ui->effTotale},
        {.campo = ui->txtPagamento, .invio = ui->txtData, .cornice = ui->effPagamento},
        // Enter in the key to find only moves to "Trova".
        {.campo = ui->txtTrova, .invio = ui->btnTrova},
    });

    // Pressing the button, by mouse or key, shows the notice before the
    // search starts.
    connect(ui->btnCerca, &QPushButton::pressed, this, &TfrmTrovaRicevute::btnCercaMouseDown);
    connect(ui->btnCerca, &QPushButton::clicked, this, &TfrmTrovaRicevute::btnCercaClick);
    connect(ui->btnAnnulla, &QPushButton::clicked, this, &TfrmTrovaRicevute::btnAnnullaClick);
    connect(ui->btnTrova, &QPushButton::clicked, this, &TfrmTrovaRicevute::btnTrovaClick);
    connect(ui->btnStampa, &QPushButton::clicked, this, &TfrmTrovaRicevute::btnStampaClick);
    connect(ui->btnChiudi, &QPushButton::clicked, this, &TfrmTrovaRicevute::btnChiudiClick);
    connect(ui->lstRecords, &ListaRisultati::doppioClic, this,
            &TfrmTrovaRicevute::lstRecordsDblClick);
}

TfrmTrovaRicevute::~TfrmTrovaRicevute() = default;

void TfrmTrovaRicevute::ImpostaModo(const QString& modo) {
    ui->lblMemory->setText(modo);
}

void TfrmTrovaRicevute::FormShow() {
    SvuotaUltimaChiave(tipo, Svuotamento::AllaVisualizzazione);
    ui->txtTrova->clear();
    ui->txtData->setFocus();
}

void TfrmTrovaRicevute::FormClose() {
    ui->lstRecords->svuota();
    ui->lblAttendere->hide();
}

// Painted at once: the search that follows keeps the event loop busy.
void TfrmTrovaRicevute::btnCercaMouseDown() {
    ui->lblAttendere->show();
    ui->lblAttendere->repaint();
}

void TfrmTrovaRicevute::btnCercaClick() {
    const QLineEdit* const campi[] = {
        ui->txtData,     ui->txtCliente, ui->txtVeicolo, ui->txtTarga,  ui->txtDataInizio,
        ui->txtDataFine, ui->txtTariffa, ui->txtSconto,  ui->txtTotale, ui->txtPagamento,
    };
    static_assert(std::size(campi) == NumeroCriteriRicevute);
    CriteriRicevute criteri;
    for (int i = 0; i < NumeroCriteriRicevute; ++i) {
        criteri[i] = campi[i]->text();
    }

    ui->lstRecords->svuota();
    EsitoRicercaRicevute esito = CercaRicevute(frmRicevute->Archivio(), criteri);
    ui->lblConta->setText(QString::number(esito.criteriInUso));
    if (!esito.accesso) {
        // The criteria stay, and the search can run again.
        interazione().messaggio(this, MessaggioAccessoArchivio);
        return;
    }
    const qsizetype trovate = esito.voci.size();
    ui->lstRecords->impostaVoci(std::move(esito.voci));
    ui->lstRecords->impostaLarghezzaVoce(Regole(tipo).larghezzaVoce);
    ui->lblTrovate->setText(
        QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(trovate));

    ui->panContainer->show();
    ui->panAvvio->hide();
    ui->txtTrova->clear();
    ui->txtTrova->setFocus();
}

// The line keeps the number of the record it was built from: that record,
// and only that one, is read again and loaded into the card.
void TfrmTrovaRicevute::lstRecordsDblClick(qsizetype riga) {
    const qint64 numero = ui->lstRecords->numeroRecord(riga);
    if (Taglia(ui->lblMemory->text()) == modoRicevute && numero > 0) {
        if (const auto ricevuta = ArchivioRicevute(frmRicevute->Archivio()).leggi(numero)) {
            frmRicevute->CaricaScheda(*ricevuta, numero);
        }
    }
    accept();
}

void TfrmTrovaRicevute::btnTrovaClick() {
    TrovaInLista(*ui->lstRecords, ui->txtTrova->text(), tipo);
}

void TfrmTrovaRicevute::btnStampaClick() {
    StampaLista(*ui->lstRecords, QStringLiteral("Riepilogo ricevute e tagliandi"));
}

void TfrmTrovaRicevute::btnAnnullaClick() {
    reject();
}

void TfrmTrovaRicevute::btnChiudiClick() {
    reject();
}
