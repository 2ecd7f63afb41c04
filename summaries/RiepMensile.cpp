/*
 * Sets up the monthly summary window on the period base, with monthly periods, its list kind,
 * title and caption.
 */
#include "summaries/RiepMensile.h"

IstanzaGlobale<TfrmRiepMensile> frmRiepMensile;

TfrmRiepMensile::TfrmRiepMensile(QWidget* proprietario)
    : RiepilogoPeriodo(proprietario,
                       {TipoElenco::RiepMensile, Periodicita::Mensile,
                        QStringLiteral(" Quadrivello - Riepilogo mensile ricevute emesse"),
                        QStringLiteral("Ricevute emesse nel mese.")}) {}
