// The printed list report "Riepilogo dati" of the windows that show their
// results as a list of fixed-width lines.
#pragma once

#include "common/interfaccia/Report.h"
#include "common/nucleo/VociElenco.h"

#include <QString>
#include <QStringList>

class ListaRisultati;
class QWidget;

// Fills the list report: the title, then one memo line for each list line
// and each extra line, in order; the memo is as tall as its lines and its
// band 10 units (1/96 inch) taller. The list's lines become text here, in
// the memo.
void CompilaElenco(Report& report, const QString& titolo, const VociElenco& righe,
                   const QStringList& righeAggiunte);

// The list report "Riepilogo dati" filled and prepared into pages, ready to
// print. Throws ErroreReport like the report layer.
Report PreparaElenco(const QString& titolo, const VociElenco& righe,
                     const QStringList& righeAggiunte);

// Fills, prepares and prints the list report through the print dialog. The
// title prints once on the first page, the lines across as many pages as
// they need, the footer with the date once after them. A failure of the
// report layer goes to the general error report; the window stays open.
void StampaElenco(QWidget* finestra, const QString& titolo, const VociElenco& righe,
                  const QStringList& righeAggiunte);

// What a list window does before it prints.
enum class PrimaDellaStampa {
    Niente,
    // Refuses an empty list with a warning, then asks whether to print.
    RifiutaVuotoEChiedi,
};

inline const QString AvvisoRiepilogoVuoto =
    QStringLiteral("Operazione di stampa non applicabile: il riepilogo non contiene nessuna voce.");
inline const QString DomandaStampaRiepilogo =
    QStringLiteral("Si vuole stampare il presente riepilogo?");

// The print command of a list window: the list report with the window's
// title, the control's lines in the order shown and the window's extra
// lines after them.
void StampaLista(const ListaRisultati& lista, const QString& titolo,
                 const QStringList& righeAggiunte = {},
                 PrimaDellaStampa prima = PrimaDellaStampa::Niente);
