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
    // One record serves every line, so its texts keep their buffers; only
    // the fields of the line are decoded, and only for the receipts listed.
    TRicevuta campi;
    const ArchivioRicevute archivio(percorsoArchivio);
    esito.accesso = archivio.scorriViste([&](qint64 numero, const VistaRecord<TRicevuta>& vista) {
        if (usati.soddisfatti(vista)) {
            vista.leggi(CampiRigaRicevuta, campi);
            QString riga;
            riga.reserve(InizioImportoRigaRicevuta + 16);
            AccodaRigaRicevuta(riga, campi);
            esito.voci.aggiungi(std::move(riga), numero);
        }
        return true;
    });
    return esito;
}
