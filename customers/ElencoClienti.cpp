#include "customers/ElencoClienti.h"

#include "common/nucleo/Archivio.h"

#include <array>

bool ElencaClienti(const QString& percorsoArchivio, TSchedaCliente::Campo coda,
                   const std::function<bool(const VistaRecord<TSchedaCliente>&)>& scelto,
                   VociElenco& voci) {
    const std::array<TSchedaCliente::Campo, 5> campiRiga{
        TSchedaCliente::Cliente, TSchedaCliente::Recapito, TSchedaCliente::Veicolo,
        TSchedaCliente::Targa, coda};
    // One record serves every line, so its texts keep their buffers.
    TSchedaCliente campi;
    const ArchivioContatti archivio(percorsoArchivio);
    const bool letto =
        archivio.scorriViste([&](qint64 numero, const VistaRecord<TSchedaCliente>& vista) {
            if (scelto(vista)) {
                vista.leggi(campiRiga, campi);
                voci.aggiungi(RigaElenco(campi, coda), numero);
            }
            return true;
        });
    OrdinaVoci(voci);
    return letto;
}
