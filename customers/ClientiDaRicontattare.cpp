/*
 * Lists the customers whose recontact flag is set, through the shared customer list reader, ending
 * each line with the pending issues.
 */
#include "customers/ClientiDaRicontattare.h"

#include "common/nucleo/CodicePagina.h"
#include "customers/ElencoClienti.h"

EsitoRicontatta LeggiClientiDaRicontattare(const QString& percorsoArchivio) {
    // The flag is compared as stored, trimmed, with the bytes of "Sì".
    const QByteArray si = CodicePagina::AWindows1252(TSchedaCliente::testoRicontatta(true));
    EsitoRicontatta esito;
    esito.accesso = ElencaClienti(
        percorsoArchivio, TSchedaCliente::Questioni,
        [&si](const VistaRecord<TSchedaCliente>& vista) {
            // The raw stored bytes are compared, trimmed, so only an exact "Sì" passes.
            return CodecRecord::Tagliato(vista.byteCampo(TSchedaCliente::Ricontatta)) == si;
        },
        esito.voci);
    return esito;
}
