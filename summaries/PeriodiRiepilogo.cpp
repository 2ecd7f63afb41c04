#include "summaries/PeriodiRiepilogo.h"

#include "common/nucleo/Testo.h"

#include <array>

namespace {

constexpr std::array<Periodo, 12> mesi = {{
    {u"GENNAIO", u"gennaio", 1, 1},
    {u"FEBBRAIO", u"febbraio", 2, 2},
    {u"MARZO", u"marzo", 3, 3},
    {u"APRILE", u"aprile", 4, 4},
    {u"MAGGIO", u"maggio", 5, 5},
    {u"GIUGNO", u"giugno", 6, 6},
    {u"LUGLIO", u"luglio", 7, 7},
    {u"AGOSTO", u"agosto", 8, 8},
    {u"SETTEMBRE", u"settembre", 9, 9},
    {u"OTTOBRE", u"ottobre", 10, 10},
    {u"NOVEMBRE", u"novembre", 11, 11},
    {u"DICEMBRE", u"dicembre", 12, 12},
}};

constexpr std::array<Periodo, 4> trimestri = {{
    {u"GENNAIO, FEBBRAIO, MARZO", u"gennaio, febbraio, marzo", 1, 3},
    {u"APRILE, MAGGIO, GIUGNO", u"aprile, maggio, giugno", 4, 6},
    {u"LUGLIO, AGOSTO, SETTEMBRE", u"luglio, agosto, settembre", 7, 9},
    {u"OTTOBRE, NOVEMBRE, DICEMBRE", u"ottobre, novembre, dicembre", 10, 12},
}};

} // namespace

std::span<const Periodo> Periodi(Periodicita periodicita) {
    if (periodicita == Periodicita::Mensile) {
        return mesi;
    }
    return trimestri;
}

QStringList VociSelezione(Periodicita periodicita) {
    QStringList voci;
    for (const Periodo& p : Periodi(periodicita)) {
        voci.append(p.voce.toString());
    }
    return voci;
}

int NumeroMesePezzo(QStringView pezzo) {
    if (pezzo.size() != 2 || pezzo[0] < u'0' || pezzo[0] > u'1' || pezzo[1] < u'0' ||
        pezzo[1] > u'9') {
        return 0;
    }
    const int mese = (pezzo[0].unicode() - u'0') * 10 + (pezzo[1].unicode() - u'0');
    return mese >= 1 && mese <= 12 ? mese : 0;
}

QString NomePeriodo(Periodicita periodicita, QStringView pezzoMese) {
    const int mese = NumeroMesePezzo(pezzoMese);
    for (const Periodo& p : Periodi(periodicita)) {
        if (mese >= p.primoMese && mese <= p.ultimoMese) {
            return p.nome.toString();
        }
    }
    return pezzoMese.toString();
}

QString PeriodoScelto(const QString& voce) {
    return MinuscoloAscii(Taglia(voce));
}
