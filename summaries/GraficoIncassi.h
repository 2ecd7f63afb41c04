// The income chart: the chart as the window shows it, and its twelve points.
#pragma once

#include "summaries/Grafico.h"
#include "summaries/IncassiMensili.h"

// Gives the chart its title, foot and legend title.
void PreparaGraficoIncassi(Grafico& grafico);

// Empties the chart and adds the twelve months in order, each with its total,
// its name and its colour.
void RiempiGraficoIncassi(Grafico& grafico, const std::array<QString, 12>& totali);
