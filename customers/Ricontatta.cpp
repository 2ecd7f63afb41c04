#include "customers/Ricontatta.h"
#include "ui_Ricontatta.h"

#include "common/nucleo/Archivio.h"
#include "customers/Clienti.h"
#include "customers/ClientiDaRicontattare.h"

TfrmRicontatta* frmRicontatta = nullptr;

TfrmRicontatta::TfrmRicontatta(QWidget* proprietario)
    : FinestraElenco(proprietario, TipoElenco::Ricontatta,
                     QStringLiteral("Riepilogo clienti da ricontattare")) {}

void TfrmRicontatta::CostruisciDisegno() {
    ui = Disegno<Ui::TfrmRicontatta>(this);
    collegaElenco();
}

TfrmRicontatta::~TfrmRicontatta() = default;

// An archive that cannot be read ends the list silently: it shows the
// customers read before.
void TfrmRicontatta::FormShow() {
    FinestraElenco::FormShow();
    mostraVoci(LeggiClientiDaRicontattare(PercorsoArchivioContatti()).voci);
    chiave()->setFocus();
}

// The card shows the record's number, so a later save overwrites it.
void TfrmRicontatta::scegli(qint64 numero) {
    if (const auto scheda = ArchivioContatti(PercorsoArchivioContatti()).leggi(numero)) {
        frmClienti->CaricaScheda(*scheda, numero);
    }
}
