/*
 * Adapts the shared search window to receipts. The constructor passes the list type, the title and
 * the count text; the layout ties the ten criteria edits to the search. cerca searches the archive
 * path set before showing, and scegli stores the chosen receipt for Risultato.
 */
#include "receipts/TrovaRicevute.h"
#include "ui_TrovaRicevute.h"

#include "common/nucleo/Archivio.h"
#include "receipts/RicercaRicevute.h"

TfrmTrovaRicevute* frmTrovaRicevute = nullptr;

namespace {

// For 7 receipts found this gives "Il presente riepilogo contiene 7 schede."
QString TestoTrovate(qsizetype trovate) {
    return QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(trovate);
}

} // namespace

TfrmTrovaRicevute::TfrmTrovaRicevute(QWidget* proprietario)
    : FinestraRicerca(proprietario, TipoElenco::TrovaRicevute,
                      QStringLiteral("Riepilogo ricevute e tagliandi"), TestoTrovate) {}

void TfrmTrovaRicevute::CostruisciDisegno() {
    ui = Disegno<Ui::TfrmTrovaRicevute>(this);
    collegaRicerca({ui->txtData, ui->txtCliente, ui->txtVeicolo, ui->txtTarga, ui->txtDataInizio,
                    ui->txtDataFine, ui->txtTariffa, ui->txtSconto, ui->txtTotale,
                    ui->txtPagamento});
}

TfrmTrovaRicevute::~TfrmTrovaRicevute() = default;

EsitoRicerca TfrmTrovaRicevute::cerca() const {
    return CercaRicevute(archivio_, testiCriteri<NumeroCriteriRicevute>());
}

void TfrmTrovaRicevute::scegli(qint64 numero) {
    scelta_ = LeggiScelta(ArchivioRicevute(archivio_), numero);
}
