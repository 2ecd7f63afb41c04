#include "customers/ElencoClienti.h"

#include "common/Archivio.h"
#include "common/RigheElenco.h"

#include <array>

QString RigaElenco(const TSchedaCliente& scheda, TSchedaCliente::Campo coda) {
    QString riga;
    riga.reserve(InizioCodaRigaElenco + scheda[coda].size());
    AccodaColonna(riga, scheda[TSchedaCliente::Cliente], 26);
    riga.append(u"  Tel. ");
    AccodaColonna(riga, scheda[TSchedaCliente::Recapito], 15);
    riga.append(u"  Veicolo: ");
    AccodaColonna(riga, scheda[TSchedaCliente::Veicolo], 30);
    riga.append(u"  Targa: ");
    AccodaColonna(riga, scheda[TSchedaCliente::Targa], 12);
    riga.append(u"  ");
    AccodaTagliato(riga, scheda[coda]);
    return riga;
}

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
