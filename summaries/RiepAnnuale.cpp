#include "summaries/RiepAnnuale.h"

TfrmRiepAnnuale* frmRiepAnnuale = nullptr;

TfrmRiepAnnuale::TfrmRiepAnnuale(QWidget* proprietario)
    : FinestraRiepilogo(proprietario,
                        {TipoElenco::RiepAnnuale, std::nullopt,
                         QStringLiteral(" Quadrivello - Riepilogo annuale ricevute emesse"),
                         QStringLiteral("Ricevute emesse nell'anno solare.")}) {}

void TfrmRiepAnnuale::FormShow() {
    costruisci();
}
