/*
 * Builds the month and quarter tables that the summaries pick their period from, and maps a
 * two-digit month piece to the lower-case name of its period. Periodi hands out spans into one
 * static Tabelle whose Periodo entries point at strings held by that same object, so the spans
 * stay valid once it is built. PeriodoScelto puts a chosen item into the form the names are
 * compared in.
 */
#include "summaries/PeriodiRiepilogo.h"

#include "common/nucleo/Testo.h"

namespace {

// The periods with the texts they point at: a month's item is its name in
// capitals ("MARZO"), its name in small letters ("marzo"); a quarter's are
// its three months' joined by ", ".
class Tabelle {
public:
    Tabelle() {
        for (int m = 0; m < 12; ++m) {
            nomiMesi_[m] = MinuscoloAscii(NomiMesi[m].toString());
            vociMesi_[m] = MaiuscoloAscii(NomiMesi[m].toString());
            // Each month is a period from m + 1 to m + 1, and it points at the texts just stored
            // in this object's arrays.
            mesi_[m] = {vociMesi_[m], nomiMesi_[m], m + 1, m + 1};
        }
        const QString separatore = QStringLiteral(", ");
        for (int t = 0; t < 4; ++t) {
            const auto tre = [t, &separatore](const std::array<QString, 12>& testi) {
                // Example: t = 1 joins months 3, 4 and 5, giving "aprile, maggio, giugno", which
                // covers months 4 to 6.
                return testi[3 * t] + separatore + testi[3 * t + 1] + separatore + testi[3 * t + 2];
            };
            nomiTrimestri_[t] = tre(nomiMesi_);
            vociTrimestri_[t] = tre(vociMesi_);
            trimestri_[t] = {vociTrimestri_[t], nomiTrimestri_[t], 3 * t + 1, 3 * t + 3};
        }
    }
    // Copying is deleted because the periods point at this object's own strings, so a copy would
    // keep pointing at the original.
    Tabelle(const Tabelle&) = delete;
    Tabelle& operator=(const Tabelle&) = delete;

    std::span<const Periodo> mesi() const { return mesi_; }
    std::span<const Periodo> trimestri() const { return trimestri_; }

private:
    std::array<QString, 12> vociMesi_, nomiMesi_;
    std::array<QString, 4> vociTrimestri_, nomiTrimestri_;
    std::array<Periodo, 12> mesi_;
    std::array<Periodo, 4> trimestri_;
};

const Tabelle& TabellePeriodi() {
    // A local static is built on first use, and C++ makes that first build thread-safe.
    static const Tabelle tabelle;
    return tabelle;
}

} // namespace

std::span<const Periodo> Periodi(Periodicita periodicita) {
    if (periodicita == Periodicita::Mensile) {
        return TabellePeriodi().mesi();
    }
    // Any periodicity other than Mensile gives the quarters.
    return TabellePeriodi().trimestri();
}

QStringList VociSelezione(Periodicita periodicita) {
    QStringList voci;
    for (const Periodo& p : Periodi(periodicita)) {
        voci.append(p.voce.toString());
    }
    return voci;
}

int NumeroMesePezzo(QStringView pezzo) {
    // Only "01" to "12" give a month; "00", "13" to "19", blanks or a piece that is not two
    // characters long give 0.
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
    // A piece that names no month is given back unchanged, so it can match a choice only by being
    // the same text.
    return pezzoMese.toString();
}

QString PeriodoScelto(const QString& voce) {
    // Trimming and lower-casing make "MARZO " equal to the period name "marzo".
    return MinuscoloAscii(Taglia(voce));
}
