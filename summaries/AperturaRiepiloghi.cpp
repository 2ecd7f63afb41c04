/*
 * Opens the summaries for other areas. The annual, monthly and quarterly summaries each go through
 * Mostra, which runs a fresh dialog of that type through EseguiDialogo and hands it the archive
 * and year first. The income chart instead shows the one shared frmStatistiche window.
 */
#include "summaries/AperturaRiepiloghi.h"

#include "common/interfaccia/Dialogo.h"
#include "summaries/RiepAnnuale.h"
#include "summaries/RiepMensile.h"
#include "summaries/RiepTrimestrale.h"
#include "summaries/Statistiche.h"

namespace {

template <typename Riepilogo>
void Mostra(QWidget* proprietario, const QString& archivio, const QString& anno) {
    // ImpostaArchivio runs on the dialog before it is shown.
    EseguiDialogo<Riepilogo>(proprietario,
                             [&](Riepilogo& r) { r.ImpostaArchivio(archivio, anno); });
}

} // namespace

void MostraRiepilogoAnnuale(QWidget* proprietario, const QString& archivio, const QString& anno) {
    Mostra<TfrmRiepAnnuale>(proprietario, archivio, anno);
}

void MostraRiepilogoMensile(QWidget* proprietario, const QString& archivio, const QString& anno) {
    Mostra<TfrmRiepMensile>(proprietario, archivio, anno);
}

void MostraRiepilogoTrimestrale(QWidget* proprietario, const QString& archivio,
                                const QString& anno) {
    Mostra<TfrmRiepTrimestrale>(proprietario, archivio, anno);
}

// No archive or year goes in; the chart asks for its own year.
void MostraStatistiche() {
    frmStatistiche->show();
}
