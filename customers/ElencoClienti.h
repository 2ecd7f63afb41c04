// The reading of the customer lists (the customer search and the customers
// to recontact): the customers picked, each as its customer line.
#pragma once

#include "common/nucleo/Record.h"
#include "common/nucleo/RigheElenco.h"
#include "common/nucleo/VistaRecord.h"
#include "common/nucleo/VociElenco.h"

#include <QString>
#include <functional>

// Reads the customer archive once, from the first record to the last (a
// missing archive is created empty), and lists the records that scelto
// picks: each one's line ending with coda and its record number, in the
// order of the sorted lists (VociElenco::ordina). The lines are written from
// the fields as stored, only for the records picked. False when the archive
// could not be opened or read to its end; the records read before are
// listed.
bool ElencaClienti(const QString& percorsoArchivio, TSchedaCliente::Campo coda,
                   const std::function<bool(const VistaRecord<TSchedaCliente>&)>& scelto,
                   VociElenco& voci);
