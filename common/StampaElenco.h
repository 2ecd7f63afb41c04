// The printed list report "Riepilogo dati" of the windows that show their
// results as a list of fixed-width lines.
#pragma once

#include "common/Report.h"

#include <QString>
#include <QStringList>

class QWidget;

// Fills the list report: the title, then one memo line for each list line
// and each extra line, in order; the memo is as tall as its lines and its
// band 10 units (1/96 inch) taller.
void CompilaElenco(Report& report, const QString& titolo, const QStringList& righe,
                   const QStringList& righeAggiunte);

// The list report "Riepilogo dati" filled and prepared into pages, ready to
// print. Throws ErroreReport like the report layer.
Report PreparaElenco(const QString& titolo, const QStringList& righe,
                     const QStringList& righeAggiunte);

// Fills, prepares and prints the list report through the print dialog. The
// title prints once on the first page, the lines across as many pages as
// they need, the footer with the date once after them. A failure of the
// report layer goes to the general error report; the window stays open.
void StampaElenco(QWidget* finestra, const QString& titolo, const QStringList& righe,
                  const QStringList& righeAggiunte);
