// What the other areas open of the summaries: the annual, monthly and
// quarterly summaries of a year's archive, handed the archive and its year,
// and the monthly income chart.
#pragma once

class QString;
class QWidget;

// Each runs a fresh summary window owned by proprietario over the archive
// (its full path) of the year anno.
void MostraRiepilogoAnnuale(QWidget* proprietario, const QString& archivio, const QString& anno);
void MostraRiepilogoMensile(QWidget* proprietario, const QString& archivio, const QString& anno);
void MostraRiepilogoTrimestrale(QWidget* proprietario, const QString& archivio,
                                const QString& anno);

// Shows the monthly income chart, one of the big windows; it asks for its
// own year.
void MostraStatistiche();
