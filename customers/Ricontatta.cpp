/*
 * Implements the recontact list window. On show it reads the contacts archive, lists the customers
 * marked for recontact and puts the focus on the search key. The record number of a chosen line is
 * read back from the same archive into scelto_.
 */
#include "customers/Ricontatta.h"
#include "ui_Ricontatta.h"

#include "common/nucleo/Archivio.h"
#include "customers/ClientiDaRicontattare.h"

TfrmRicontatta* frmRicontatta = nullptr;

TfrmRicontatta::TfrmRicontatta(QWidget* proprietario)
    : FinestraElenco(proprietario, TipoElenco::Ricontatta,
                     QStringLiteral("Riepilogo clienti da ricontattare")) {}

void TfrmRicontatta::CostruisciDisegno() {
    ui = Disegno<Ui::TfrmRicontatta>(this);
    // Runs after Disegno, so that the widgets of the built form exist when the list is connected.
    collegaElenco();
}

TfrmRicontatta::~TfrmRicontatta() = default;

// An archive that cannot be read ends the list silently: it shows the
// customers read before.
void TfrmRicontatta::FormShow() {
    FinestraElenco::FormShow();
    // Only the lines are used; the access outcome of the read is dropped here.
    mostraVoci(LeggiClientiDaRicontattare(PercorsoArchivioContatti()).voci);
    chiave()->setFocus();
}

void TfrmRicontatta::scegli(qint64 numero) {
    scelto_ = LeggiScelta(ArchivioContatti(PercorsoArchivioContatti()), numero);
}
