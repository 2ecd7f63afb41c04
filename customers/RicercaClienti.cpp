/*
 * Turns the ten filter texts into search criteria and lists the contacts archive through
 * ElencaClienti. Each text is paired with its field in the order of CampiFiltriClienti. Lines end
 * with the notes, and only the cards the criteria accept are kept.
 */
#include "customers/RicercaClienti.h"

#include "common/nucleo/CriteriRicerca.h"
#include "customers/ElencoClienti.h"

EsitoRicercaClienti CercaClienti(const QString& percorsoArchivio, const FiltriClienti& filtri) {
    CriteriRicerca<TSchedaCliente> criteri;
    for (int i = 0; i < NumeroFiltriClienti; ++i) {
        criteri.aggiungi(CampiFiltriClienti[i], filtri[i]);
    }
    EsitoRicercaClienti esito;
    // Recorded before the archive is read, so the result reports whether any filter was in use
    // even when reading fails.
    esito.criteriInUso = criteri.inUso();
    esito.accesso = ElencaClienti(
        percorsoArchivio, TSchedaCliente::Note,
        [&criteri](const VistaRecord<TSchedaCliente>& vista) { return criteri.soddisfatti(vista); },
        esito.voci);
    return esito;
}

QString TestoClientiTrovati(qsizetype quanti) {
    return QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(quanti);
}
