/*
 * Reads the record number written in a position text.
 */
#include "common/SchedaArchivio.h"

#include "common/Testo.h"

qint64 NumeroScheda(const QString& posizione) {
    // Text that does not parse as a whole number gives 0.
    return Taglia(posizione).toLongLong();
}
