// The export of the customer archive: the grid's columns, the cells of a
// customer card and the export file "Contatti.xls". The sex, the postal code,
// the recontact flag and the attachments are not exported.
#pragma once

#include "common/nucleo/ModelloEsportazione.h"
#include "common/nucleo/Record.h"

#include <QString>
#include <array>

// The columns after "N.", from colCliente to colNote.
inline constexpr int ColonneEsportazioneClienti = 25;

// The sheet "Clienti abituali", the file "Contatti.xls" and the columns; the
// birthplace column is headed "Comune / Stato estero di nascita" on screen
// and "Comune di nascita" in the file.
extern const DefinizioneEsportazione EsportazioneClienti;

// The cells of a customer card, from the name to the notes, as views into it;
// the towns with their province after one blank ("Napoli NA").
std::array<CellaGriglia, ColonneEsportazioneClienti> CelleCliente(const TSchedaCliente& scheda);

// Fills the grid with every card of the customer archive at `percorso`,
// created empty when it is missing. False when the archive could not be
// read; the rows read until then stay.
bool CaricaClienti(ModelloEsportazione& modello, const QString& percorso);
