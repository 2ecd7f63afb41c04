// The ticket and the receipt of the receipt card: filling their layouts.
#pragma once

#include "receipts/DatiScheda.h"

#include <QImage>
#include <QString>

class Report;

// Fills the ticket layout "Tagliando Parcheggio" with the card's values and
// the company name, each trimmed.
void CompilaTagliando(Report& report, const DatiScheda& dati, const QString& ditta);

// Fills both copies of the receipt layout "Ricevuta Parcheggio" with the
// same values: the logo, the company name and the card's values, trimmed.
void CompilaRicevuta(Report& report, const DatiScheda& dati, const QString& ditta,
                     const QImage& logo);
