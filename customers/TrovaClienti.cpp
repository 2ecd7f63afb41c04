/*
 * Implements the customer search window. The form's ten filter edits are handed to the generic
 * search, each search reads the contacts archive through CercaClienti, and a chosen record number
 * is read back from that archive into scelto_ for Risultato.
 */
#include "customers/TrovaClienti.h"
#include "ui_TrovaClienti.h"

#include "common/nucleo/Archivio.h"
#include "customers/RicercaClienti.h"

TfrmTrovaClienti* frmTrovaClienti = nullptr;

TfrmTrovaClienti::TfrmTrovaClienti(QWidget* proprietario)
    : FinestraRicerca(proprietario, TipoElenco::TrovaClienti, QStringLiteral("Riepilogo contatti"),
                      TestoClientiTrovati) {}

void TfrmTrovaClienti::CostruisciDisegno() {
    ui = Disegno<Ui::TfrmTrovaClienti>(this);
    // The edit order must match CampiFiltriClienti, because each filter text is matched against
    // the field at the same index.
    collegaRicerca({ui->txtCliente, ui->txtComuneRes, ui->txtPartitaIva, ui->txtCodFisc,
                    ui->txtDocumento, ui->txtEnteRil, ui->txtVeicolo, ui->txtTarga,
                    ui->txtQuestioni, ui->txtNote});
}

TfrmTrovaClienti::~TfrmTrovaClienti() = default;

EsitoRicerca TfrmTrovaClienti::cerca() const {
    // Collects the texts of the ten edits given to collegaRicerca, in that order.
    return CercaClienti(PercorsoArchivioContatti(), testiCriteri<NumeroFiltriClienti>());
}

void TfrmTrovaClienti::scegli(qint64 numero) {
    scelto_ = LeggiScelta(ArchivioContatti(PercorsoArchivioContatti()), numero);
}
