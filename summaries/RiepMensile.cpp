#include "summaries/RiepMensile.h"

TfrmRiepMensile* frmRiepMensile = nullptr;

TfrmRiepMensile::TfrmRiepMensile(QWidget* proprietario)
    : RiepilogoPeriodo(proprietario,
                       {TipoElenco::RiepMensile, Periodicita::Mensile,
                        QStringLiteral(" Quadrivello - Riepilogo mensile ricevute emesse"),
                        QStringLiteral("Ricevute emesse nel mese.")}) {}
