#include "receipts/RicercaRicevute.h"

#include "common/nucleo/Archivio.h"
#include "common/nucleo/CriteriRicerca.h"
#include "common/nucleo/RigheElenco.h"

EsitoRicercaRicevute CercaRicevute(const QString& percorsoArchivio,
                                   const CriteriRicevute& criteri) {
    CriteriRicerca<TRicevuta> usati;
    for (int i = 0; i < NumeroCriteriRicevute; ++i) {
        usati.aggiungi(CampiCriteriRicevute[i], criteri[i]);
    }
    EsitoRicercaRicevute esito;
    esito.criteriInUso = usati.inUso();
    // The criteria are sought in the fields as stored, and the line of a
    // receipt listed is written from them: nothing is decoded.
    const ArchivioRicevute archivio(percorsoArchivio);
    esito.accesso = archivio.scorriViste([&](qint64 numero, const VistaRecord<TRicevuta>& vista) {
        if (usati.soddisfatti(vista)) {
            AccodaRigaRicevuta(esito.voci, vista, numero);
        }
        return true;
    });
    return esito;
}
