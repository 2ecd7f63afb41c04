#include "summaries/LetturaRiepilogo.h"

#include "common/nucleo/Archivio.h"
#include "common/nucleo/RigheElenco.h"
#include "common/nucleo/Testo.h"
#include "summaries/SommaImporti.h"

#include <array>

namespace {

// A character of a date text as if ten blanks followed it.
QChar Carattere(QStringView data, qsizetype posizione) {
    return posizione < data.size() ? data[posizione] : QChar(u' ');
}

// Whether a record's month piece falls in the chosen period. The names of
// the twelve months are looked up once; any other piece goes by its own
// characters.
class FiltroPeriodo {
public:
    FiltroPeriodo(Periodicita periodicita, const QString& selezione)
        : periodicita_(periodicita), scelto_(PeriodoScelto(selezione)) {
        for (int mese = 1; mese <= 12; ++mese) {
            const QString pezzo = QStringLiteral("%1").arg(mese, 2, 10, QChar(u'0'));
            mesi_[mese] = passa(pezzo);
        }
    }

    bool ammette(QStringView data) const {
        const std::array<QChar, 2> pezzo = {Carattere(data, 3), Carattere(data, 4)};
        const QStringView vista(pezzo.data(), pezzo.size());
        const int mese = NumeroMesePezzo(vista);
        return mese > 0 ? mesi_[mese] : passa(vista);
    }

private:
    bool passa(QStringView pezzo) const {
        return Taglia(NomePeriodo(periodicita_, pezzo)) == scelto_;
    }

    Periodicita periodicita_;
    QString scelto_;
    std::array<bool, 13> mesi_{};
};

} // namespace

QString EsitoRiepilogo::testoConteggio() const {
    return QStringLiteral("Il presente riepilogo contiene %1 ricevute.").arg(voci.size());
}

QString TitoloRiepilogo(const RichiestaRiepilogo& richiesta) {
    const QString anno = Taglia(richiesta.anno);
    if (!richiesta.periodicita) {
        return QStringLiteral("Ricevute emesse nell'anno ") + anno;
    }
    const QString inizio = *richiesta.periodicita == Periodicita::Mensile
                               ? QStringLiteral("Ricevute emesse nel mese di ")
                               : QStringLiteral("Ricevute emesse nel trimestre di ");
    return inizio + PeriodoScelto(richiesta.selezione) + u' ' + anno;
}

EsitoRiepilogo LeggiRiepilogo(const RichiestaRiepilogo& richiesta) {
    EsitoRiepilogo esito;
    esito.titolo = richiesta.titoloIniziale;
    const QString anno = Taglia(richiesta.anno);
    std::optional<FiltroPeriodo> periodo;
    if (richiesta.periodicita) {
        periodo.emplace(*richiesta.periodicita, richiesta.selezione);
    }
    bool datato = false;
    SommaImporti somma;

    // One record serves every receipt, so its texts keep their buffers. Only
    // the date is decoded, and the amount of a receipt listed; its line is
    // written from the fields as stored.
    TRicevuta r;
    const ArchivioRicevute archivio(Taglia(richiesta.archivio));
    const bool letto =
        archivio.scorriViste([&](qint64 numero, const VistaRecord<TRicevuta>& vista) {
            vista.leggi(TRicevuta::Data, r[TRicevuta::Data]);
            const QStringView data = r[TRicevuta::Data];
            if (data.isEmpty()) {
                return true;
            }
            datato = true;
            // The year is characters 7 to 10 of the date, the month 4 and 5;
            // the separators are not looked at.
            if (TagliaVista(data.mid(6, 4)) != anno || (periodo && !periodo->ammette(data))) {
                return true;
            }
            AccodaRigaRicevuta(esito.voci, vista, numero);
            vista.leggi(TRicevuta::Totale, r[TRicevuta::Totale]);
            if (!somma.aggiungi(r)) {
                // The line stays; its amount is not in the total.
                esito.fine = EsitoRiepilogo::Fine::ImportoNonNumerico;
                esito.recordArresto = numero;
                return false;
            }
            return true;
        });
    esito.totale = somma.totale();

    if (datato) {
        esito.titolo = TitoloRiepilogo(richiesta);
    }
    if (!letto && esito.completa()) {
        esito.fine = EsitoRiepilogo::Fine::ErroreArchivio;
    }
    // The running total is written as text only now: the list shows it
    // once the reading has ended or stopped.
    esito.testoTotale =
        esito.completa() ? QStringLiteral("€ ") + somma.testoImporto() : somma.testo();
    return esito;
}
