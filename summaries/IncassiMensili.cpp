#include "summaries/IncassiMensili.h"

#include "common/Archivio.h"
#include "common/Numeri.h"
#include "common/Testo.h"

namespace {

// Characters da to da + n - 1 (from 0) of a text followed by blanks, trimmed.
QStringView pezzo(QStringView testo, qsizetype da, qsizetype n) {
    return TagliaVista(da < testo.size() ? testo.mid(da, n) : QStringView());
}

// The month of a month piece "01" to "12", from 0; -1 for anything else.
int mese(QStringView testo) {
    const auto cifra = [](QChar c) {
        return c >= u'0' && c <= u'9';
    };
    if (testo.size() != 2 || !cifra(testo[0]) || !cifra(testo[1])) {
        return -1;
    }
    const int numero = (testo[0].unicode() - u'0') * 10 + (testo[1].unicode() - u'0');
    return numero >= 1 && numero <= 12 ? numero - 1 : -1;
}

} // namespace

const std::array<MeseIncassi, 12> MesiIncassi = {{
    {u"memGennaio", u"Gennaio", 0xFFFF0000},
    {u"memFebbraio", u"Febbraio", 0xFF0000FF},
    {u"memMarzo", u"Marzo", 0xFFFFE4C4},
    {u"memAprile", u"Aprile", 0xFFFF00FF},
    {u"memMaggio", u"Maggio", 0xFFC0DCC0},
    {u"memGiugno", u"Giugno", 0xFFFFFF00},
    {u"memLuglio", u"Luglio", 0xFF00FF00},
    {u"memAgosto", u"Agosto", 0xFFC0C0C0},
    {u"memSettembre", u"Settembre", 0xFFF0FBFF},
    {u"memOttobre", u"Ottobre", 0xFF87CEEB},
    {u"memNovembre", u"Novembre", 0xFF800000},
    {u"memDicembre", u"Dicembre", 0xFF008000},
}};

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
        const int m = mese(pezzo(data, 3, 2));
        if (m < 0 || pezzo(data, 6, 4) != annoTagliato) {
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
