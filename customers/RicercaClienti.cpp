#include "customers/RicercaClienti.h"

#include "common/ChiaveCampo.h"
#include "common/Testo.h"
#include "customers/ElencoClienti.h"

#include <vector>

namespace {

struct FiltroInUso {
    TSchedaCliente::Campo campo;
    ChiaveCampo chiave;
};

std::vector<FiltroInUso> inUso(const FiltriClienti& filtri) {
    std::vector<FiltroInUso> usati;
    for (int i = 0; i < NumeroFiltriClienti; ++i) {
        // A filter of blanks only is not in use and is not sought.
        if (!TagliaVista(filtri[i]).isEmpty()) {
            usati.push_back({CampiFiltriClienti[i], ChiaveCampo(filtri[i])});
        }
    }
    return usati;
}

} // namespace

EsitoRicercaClienti CercaClienti(const QString& percorsoArchivio, const FiltriClienti& filtri) {
    const std::vector<FiltroInUso> usati = inUso(filtri);
    EsitoRicercaClienti esito;
    esito.criteriInUso = static_cast<int>(usati.size());
    esito.accesso = ElencaClienti(
        percorsoArchivio, TSchedaCliente::Note,
        [&usati](const VistaRecord<TSchedaCliente>& vista) {
            for (const FiltroInUso& f : usati) {
                if (!f.chiave.in(vista.byteCampo(f.campo))) {
                    return false;
                }
            }
            return true;
        },
        esito.voci);
    return esito;
}

QString TestoClientiTrovati(qsizetype quanti) {
    return QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(quanti);
}
