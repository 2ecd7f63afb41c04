#include "summaries/LetturaIncassi.h"

#include "common/Archivio.h"
#include "common/CriteriRicerca.h"
#include "common/Date.h"
#include "common/RigheElenco.h"
#include "common/Testo.h"
#include "summaries/SommaImporti.h"

#include <algorithm>
#include <span>

namespace {

struct RigaDatata {
    qint64 giorno; // Julian day of the issue date
    RigaIncasso riga;
};

// By the calendar day, then by what follows the date column, so that the
// way a date is written does not order the lines of one day.
void ordina(std::vector<RigaDatata>& righe) {
    std::stable_sort(righe.begin(), righe.end(), [](const RigaDatata& a, const RigaDatata& b) {
        if (a.giorno != b.giorno) {
            return a.giorno < b.giorno;
        }
        return ConfrontaSenzaMaiuscole(QStringView(a.riga.testo).sliced(FineDataRigaRicevuta),
                                       QStringView(b.riga.testo).sliced(FineDataRigaRicevuta)) < 0;
    });
}

} // namespace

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
    std::vector<RigaDatata> righe;
    SommaImporti somma;

    const auto ferma = [&esito](EsitoIncassi::Fine motivo, qint64 numero) {
        esito.fine = motivo;
        esito.recordArresto = numero;
        return false;
    };
    // One record serves every receipt, so its texts keep their buffers.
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
            // The other fields of the line, the amount among them.
            vista.leggi(std::span(CampiRigaRicevuta).subspan(1), r);
            righe.push_back({data->toJulianDay(), {RigaRicevuta(r), numero}});
            return somma.aggiungi(r) || ferma(EsitoIncassi::Fine::ImportoNonNumerico, numero);
        });
    esito.totale = somma.totale();
    if (!letto && esito.completa()) {
        esito.fine = EsitoIncassi::Fine::ErroreArchivio;
    }

    ordina(righe);
    esito.righe.reserve(righe.size());
    for (RigaDatata& riga : righe) {
        esito.righe.push_back(std::move(riga.riga));
    }

    esito.testoTotale = QStringLiteral("0,00");
    if (esito.completa()) {
        esito.intervallo = QStringLiteral("Dal   ") + Taglia(richiesta.dataInizio) +
                           QStringLiteral("   al   ") + Taglia(richiesta.dataFine);
        esito.testoTotale = somma.testoImporto();
    }
    return esito;
}
