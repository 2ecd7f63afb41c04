/*
 * Sets up the annual summary window, with no periodicity, and lists the year's receipts each time
 * it is shown.
 */
#include "summaries/RiepAnnuale.h"

IstanzaGlobale<TfrmRiepAnnuale> frmRiepAnnuale;

TfrmRiepAnnuale::TfrmRiepAnnuale(QWidget* proprietario)
    : FinestraRiepilogo(proprietario,
                        {TipoElenco::RiepAnnuale, std::nullopt,
                         QStringLiteral(" Quadrivello - Riepilogo annuale ricevute emesse"),
                         QStringLiteral("Ricevute emesse nell'anno solare.")}) {}

void TfrmRiepAnnuale::FormShow() {
    costruisci();
}
