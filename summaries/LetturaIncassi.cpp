#include "summaries/LetturaIncassi.h"

#include "common/nucleo/Archivio.h"
#include "common/nucleo/CriteriRicerca.h"
#include "common/nucleo/Date.h"
#include "common/nucleo/RigheElenco.h"
#include "common/nucleo/Testo.h"
#include "summaries/SommaImporti.h"

#include <vector>

EsitoIncassi LeggiIncassi(const RichiestaIncassi& richiesta) {
    EsitoIncassi esito;
    CriteriRicerca<TRicevuta> chiavi;
    chiavi.aggiungi(TRicevuta::Cliente, richiesta.cliente);
    chiavi.aggiungi(TRicevuta::Targa, richiesta.targa);
    esito.criteri = chiavi.inUso();
    const QString cliente = Taglia(richiesta.cliente);
    esito.titolo = cliente.isEmpty() ? QStringLiteral("- - -") : cliente;

    const std::optional<QDate> inizio = LeggiData(richiesta.dataInizio, u'/');
    const std::optional<QDate> fine = LeggiData(richiesta.dataFine, u'/');
    std::vector<qint64> giorni; // the Julian day of each line's issue date
    SommaImporti somma;

    const auto ferma = [&esito](EsitoIncassi::Fine motivo, qint64 numero) {
        esito.fine = motivo;
        esito.recordArresto = numero;
        return false;
    };
    // One record serves every receipt, so its texts keep their buffers: the
    // date and the amount, the only fields decoded.
    TRicevuta r;
    const ArchivioRicevute archivio(Taglia(richiesta.archivio));
    const bool letto =
        archivio.scorriViste([&](qint64 numero, const VistaRecord<TRicevuta>& vista) {
            if (!chiavi.soddisfatti(vista)) {
                return true;
            }
            // Only a receipt that matched the keys has its date read; the end of
            // the interval counts only for a date not before its start.
            vista.leggi(TRicevuta::Data, r[TRicevuta::Data]);
            const std::optional<QDate> data = LeggiData(r[TRicevuta::Data]);
            if (!inizio || !data) {
                return ferma(EsitoIncassi::Fine::DataNonValida, numero);
            }
            if (*inizio > *data) {
                return true;
            }
            if (!fine) {
                return ferma(EsitoIncassi::Fine::DataNonValida, numero);
            }
            if (*fine < *data) {
                return true;
            }
            // The line is written from the fields as stored; the amount is
            // decoded to be summed.
            AccodaRigaRicevuta(esito.voci, vista, numero);
            giorni.push_back(data->toJulianDay());
            vista.leggi(TRicevuta::Totale, r[TRicevuta::Totale]);
            return somma.aggiungi(r) || ferma(EsitoIncassi::Fine::ImportoNonNumerico, numero);
        });
    esito.totale = somma.totale();
    if (!letto && esito.completa()) {
        esito.fine = EsitoIncassi::Fine::ErroreArchivio;
    }

    // By the calendar day, then by what follows the date column, so that
    // the way a date is written does not order the lines of one day.
    esito.voci.ordina(giorni, FineDataRigaRicevuta);

    esito.testoTotale = QStringLiteral("0,00");
    if (esito.completa()) {
        esito.intervallo = QStringLiteral("Dal   ") + Taglia(richiesta.dataInizio) +
                           QStringLiteral("   al   ") + Taglia(richiesta.dataFine);
        esito.testoTotale = somma.testoImporto();
    }
    return esito;
}
