#include "customers/ClientiDaRicontattare.h"

#include "customers/ElencoClienti.h"

EsitoRicontatta LeggiClientiDaRicontattare(const QString& percorsoArchivio) {
    const QString si = TSchedaCliente::testoRicontatta(true);
    QString flag;
    EsitoRicontatta esito;
    esito.accesso = ElencaClienti(
        percorsoArchivio, TSchedaCliente::Questioni,
        [&si, &flag](const VistaRecord<TSchedaCliente>& vista) {
            vista.leggi(TSchedaCliente::Ricontatta, flag);
            return flag == si;
        },
        esito.voci);
    return esito;
}
