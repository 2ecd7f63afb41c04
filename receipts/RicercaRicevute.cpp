#include "receipts/RicercaRicevute.h"

#include "common/Archivio.h"
#include "common/RigheElenco.h"
#include "common/Testo.h"

#include <vector>

namespace {

struct CriterioInUso {
    TRicevuta::Campo campo;
    QString chiave; // lower-cased, as typed
};

std::vector<CriterioInUso> inUso(const CriteriRicevute& criteri) {
    std::vector<CriterioInUso> usati;
    for (int i = 0; i < NumeroCriteriRicevute; ++i) {
        // A criterion of blanks only is not in use and is not sought.
        if (!Taglia(criteri[i]).isEmpty()) {
            usati.push_back({CampiCriteriRicevute[i], MinuscoloAscii(criteri[i])});
        }
    }
    return usati;
}

bool corrisponde(const TRicevuta& ricevuta, const std::vector<CriterioInUso>& usati) {
    for (const CriterioInUso& c : usati) {
        if (!ContieneChiave(ricevuta[c.campo], c.chiave)) {
            return false;
        }
    }
    return true;
}

} // namespace

EsitoRicercaRicevute CercaRicevute(const QString& percorsoArchivio,
                                   const CriteriRicevute& criteri) {
    const std::vector<CriterioInUso> usati = inUso(criteri);
    EsitoRicercaRicevute esito;
    esito.criteriInUso = static_cast<int>(usati.size());
    const ArchivioRicevute archivio(percorsoArchivio);
    esito.accesso = archivio.scorri([&](qint64 numero, const TRicevuta& ricevuta) {
        if (corrisponde(ricevuta, usati)) {
            QString riga;
            riga.reserve(InizioImportoRigaRicevuta + 16);
            AccodaRigaRicevuta(riga, ricevuta);
            esito.voci.aggiungi(std::move(riga), numero);
        }
        return true;
    });
    return esito;
}
