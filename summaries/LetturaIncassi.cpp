#include "summaries/LetturaIncassi.h"

#include "common/Archivio.h"
#include "common/Date.h"
#include "common/RigheElenco.h"
#include "common/Testo.h"
#include "summaries/SommaImporti.h"

#include <algorithm>

namespace {

// A key of the statement over one field of the receipt.
struct Chiave {
    QString testo;
    TRicevuta::Campo campo;

    bool inUso() const { return !TagliaVista(testo).isEmpty(); }
};

struct RigaDatata {
    qint64 giorno; // Julian day of the issue date
    RigaIncasso riga;
};

void ordina(std::vector<RigaDatata>& righe) {
    std::stable_sort(righe.begin(), righe.end(), [](const RigaDatata& a, const RigaDatata& b) {
        if (a.giorno != b.giorno) {
            return a.giorno < b.giorno;
        }
        return ConfrontaSenzaMaiuscole(a.riga.testo, b.riga.testo) < 0;
    });
}

} // namespace

EsitoIncassi LeggiIncassi(const RichiestaIncassi& richiesta) {
    EsitoIncassi esito;
    std::vector<Chiave> chiavi;
    for (Chiave chiave : {Chiave{richiesta.cliente, TRicevuta::Cliente},
                          Chiave{richiesta.targa, TRicevuta::Targa}}) {
        if (chiave.inUso()) {
            chiave.testo = MinuscoloAscii(chiave.testo);
            chiavi.push_back(std::move(chiave));
        }
    }
    esito.criteri = static_cast<int>(chiavi.size());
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
    const ArchivioRicevute archivio(Taglia(richiesta.archivio));
    const bool letto = archivio.scorri([&](qint64 numero, const TRicevuta& r) {
        for (const Chiave& chiave : chiavi) {
            if (!ContieneChiave(r[chiave.campo], chiave.testo)) {
                return true;
            }
        }
        // Only a receipt that matched the keys has its date read; the end of
        // the interval counts only for a date not before its start.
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
