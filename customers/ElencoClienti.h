// The lines of the customer lists (the customer search and the customers to
// recontact): name, telephone, vehicle and plate in fixed columns, then one
// more field whole, the notes or the pending issues.
#pragma once

#include "common/Record.h"
#include "common/VistaRecord.h"
#include "common/VociElenco.h"

#include <QString>
#include <functional>

// The line of a customer: the name in 26 characters, "  Tel. ", the
// preferred telephone in 15, "  Veicolo: ", the vehicle in 30, "  Targa: ",
// the plate in 12, two blanks and the last field trimmed, whole.
QString RigaElenco(const TSchedaCliente& scheda, TSchedaCliente::Campo coda);

// Where the last field starts in a customer line, counted from 0.
inline constexpr qsizetype InizioCodaRigaElenco = 112;

// Reads the customer archive once, from the first record to the last (a
// missing archive is created empty), and lists the records that scelto
// picks: each one's line ending with coda and its record number, in the
// order of the sorted lists (OrdinaVoci). Only the fields of the line are
// decoded, and only for the records picked. False when the archive could
// not be opened or read to its end; the records read before are listed.
bool ElencaClienti(const QString& percorsoArchivio, TSchedaCliente::Campo coda,
                   const std::function<bool(const VistaRecord<TSchedaCliente>&)>& scelto,
                   VociElenco& voci);
