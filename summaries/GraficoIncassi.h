// The income chart: the chart as the window shows it, and its twelve points.
#pragma once

#include "summaries/Grafico.h"
#include "summaries/IncassiMensili.h"

// Gives the chart its title, foot and legend title.
void PreparaGraficoIncassi(Grafico& grafico);

// Empties the chart and adds the twelve months in order, each with its total,
// its name and its colour.
void RiempiGraficoIncassi(Grafico& grafico, const std::array<QString, 12>& totali);

// The number of copies that the answer of the copies box asks for: 1 when it
// is blank after trimming, holds anything but the digits 0 to 9 (blanks
// included) or does not convert to a whole number; at least 1, since the
// print dialog offers no fewer.
int CopieDaStampare(const QString& risposta);
