/*
 * Sets the income chart's fixed texts, fills its twelve monthly points from total texts, and turns
 * the copies box answer into a print count. RiempiGraficoIncassi empties the chart first, so it
 * can be run again on the same chart.
 */
#include "summaries/GraficoIncassi.h"

#include "common/nucleo/Numeri.h"
#include "common/nucleo/Testo.h"
#include "summaries/PeriodiRiepilogo.h"

#include <algorithm>

namespace {

// Every chart text uses the same bold Verdana font; only the point size and the ARGB colour
// change.
Grafico::Testo Testo(const QString& testo, int punti, QRgb colore) {
    QFont font(QStringLiteral("Verdana"));
    font.setPointSize(punti);
    font.setBold(true);
    return {testo, font, QColor::fromRgba(colore)};
}

} // namespace

void PreparaGraficoIncassi(Grafico& grafico) {
    grafico.impostaTitolo(Testo(QStringLiteral("Statistiche incassi percepiti"), 20, 0xFFD04498));
    grafico.impostaPiede(
        Testo(QStringLiteral("Tutti gli importi sono arrotondati all'euro"), 11, 0xFF7294F9));
    grafico.impostaTitoloLegenda(QStringLiteral("Incassi:"));
}

void RiempiGraficoIncassi(Grafico& grafico, const std::array<QString, 12>& totali) {
    grafico.svuota();
    for (std::size_t m = 0; m < ColoriMesi.size(); ++m) {
        // A total that does not read as a decimal is charted as 0 rather than skipped, so every
        // month keeps its point, name and colour.
        grafico.aggiungi(LeggiDecimale(totali[m]).value_or(0), NomiMesi[m].toString(),
                         QColor::fromRgba(ColoriMesi[m]));
    }
}

int CopieDaStampare(const QString& risposta) {
    if (Taglia(risposta).isEmpty() || !SoloCifre(risposta)) {
        return 1;
    }
    bool numero = false;
    // toInt fails on a digit string too long for an int, which gives 1; "0" converts but is raised
    // to 1, while "03" gives 3.
    const int copie = risposta.toInt(&numero);
    return numero ? std::max(copie, 1) : 1;
}
