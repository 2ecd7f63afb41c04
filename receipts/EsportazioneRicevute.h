// The export of a year's receipt archive: the grid's columns, the cells of a
// receipt and the export file "Ricevute_e_Tagliandi.xls".
#pragma once

#include "common/nucleo/ModelloEsportazione.h"
#include "common/nucleo/Record.h"

#include <QString>
#include <array>

// The columns after "N.", from colData to colPagamento.
inline constexpr int ColonneEsportazioneRicevute = 13;

// The sheet "Ricevute e tagliandi", the file "Ricevute_e_Tagliandi.xls" and
// the columns.
extern const DefinizioneEsportazione EsportazioneRicevute;

// The cells of a receipt, from the date to the payment method, as views into
// it; the start and end times as hour, ':' and minute ("08:05", ':' alone
// when both are empty).
std::array<CellaGriglia, ColonneEsportazioneRicevute> CelleRicevuta(const TRicevuta& ricevuta);

// Fills the grid with every receipt of the archive at `percorso`, created
// empty when it is missing. False when the archive could not be read; the
// rows read until then stay.
bool CaricaRicevute(ModelloEsportazione& modello, const QString& percorso);
