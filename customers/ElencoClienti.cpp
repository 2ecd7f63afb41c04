/*
 * Runs one pass over the customer archive, adds a line for each record the predicate picks, and
 * sorts the list afterwards.
 */
#include "customers/ElencoClienti.h"

#include "common/nucleo/Archivio.h"

bool ElencaClienti(const QString& percorsoArchivio, TSchedaCliente::Campo coda,
                   const std::function<bool(const VistaRecord<TSchedaCliente>&)>& scelto,
                   VociElenco& voci) {
    const ArchivioContatti archivio(percorsoArchivio);
    const bool letto =
        archivio.scorriViste([&](qint64 numero, const VistaRecord<TSchedaCliente>& vista) {
            // Records that scelto rejects never get a line built.
            if (scelto(vista)) {
                AccodaRigaElenco(voci, vista, coda, numero);
            }
            // True keeps the scan going, so every record is visited.
            return true;
        });
    // The list is sorted even after a failed read, so the partial list keeps the same order.
    voci.ordina();
    return letto;
}
