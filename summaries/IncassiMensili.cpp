#include "summaries/IncassiMensili.h"

#include "common/nucleo/Archivio.h"
#include "common/nucleo/Numeri.h"
#include "common/nucleo/Testo.h"
#include "summaries/PeriodiRiepilogo.h"

namespace {

// Characters da to da + n - 1 (from 0) of a text followed by blanks, trimmed.
QStringView Pezzo(QStringView testo, qsizetype da, qsizetype n) {
    return TagliaVista(da < testo.size() ? testo.mid(da, n) : QStringView());
}

} // namespace

const std::array<QRgb, 12> ColoriMesi = {
    0xFFFF0000, 0xFF0000FF, 0xFFFFE4C4, 0xFFFF00FF, 0xFFC0DCC0, 0xFFFFFF00,
    0xFF00FF00, 0xFFC0C0C0, 0xFFF0FBFF, 0xFF87CEEB, 0xFF800000, 0xFF008000,
};

IncassiAnno LeggiIncassiMensili(const QString& anno) {
    IncassiAnno lettura;
    if (anno.size() != 4) {
        return lettura;
    }
    const QString annoTagliato = Taglia(anno);
    lettura.percorso = PercorsoArchivioRicevute(annoTagliato);
    lettura.titolo = QStringLiteral("Rappresentazione grafica degli incassi percepiti nell'anno ") +
                     annoTagliato + u'.';

    std::array<double, 12> somme{};
    bool numeri = true;
    // Only the date and the amount are decoded, each into a text that keeps
    // its buffer; the amount only for a receipt of the year.
    QString data;
    QString totale;
    const ArchivioRicevute archivio(lettura.percorso);
    const bool letto = archivio.scorriViste([&](qint64, const VistaRecord<TRicevuta>& ricevuta) {
        ricevuta.leggi(TRicevuta::Data, data);
        const int m = NumeroMesePezzo(Pezzo(data, 3, 2)) - 1;
        if (m < 0 || Pezzo(data, 6, 4) != annoTagliato) {
            return true;
        }
        ricevuta.leggi(TRicevuta::Totale, totale);
        const auto importo = LeggiDecimale(totale);
        numeri = importo.has_value();
        if (numeri) {
            somme[m] += *importo;
        }
        return numeri;
    });
    for (std::size_t m = 0; m < somme.size(); ++m) {
        lettura.totali[m] = ScriviNumero(somme[m]);
    }
    if (!letto || !numeri) {
        lettura.esito = IncassiAnno::Esito::Interrotta;
        return lettura;
    }
    // Each sum is rounded as the text it was written as.
    for (QString& totale : lettura.totali) {
        const auto somma = LeggiDecimale(totale);
        if (!somma) {
            lettura.esito = IncassiAnno::Esito::Interrotta;
            return lettura;
        }
        totale = ScriviNumero(Arrotonda(*somma, 0));
    }
    lettura.esito = IncassiAnno::Esito::Completa;
    return lettura;
}
