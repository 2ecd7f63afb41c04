/*
 * Sets up the quarterly summary window on the period base, choosing by quarter, with its own list
 * kind, title and caption.
 */
#include "summaries/RiepTrimestrale.h"

IstanzaGlobale<TfrmRiepTrimestrale> frmRiepTrimestrale;

TfrmRiepTrimestrale::TfrmRiepTrimestrale(QWidget* proprietario)
    : RiepilogoPeriodo(proprietario,
                       {TipoElenco::RiepTrimestrale, Periodicita::Trimestrale,
                        QStringLiteral(" Quadrivello - Riepilogo trimestrale ricevute emesse"),
                        QStringLiteral("Ricevute emesse nel trimestre.")}) {}
