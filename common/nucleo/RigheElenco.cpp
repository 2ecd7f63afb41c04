#include "common/nucleo/RigheElenco.h"

#include "common/nucleo/Testo.h"

#include <algorithm>

namespace {

// The pieces are written straight into a line already as long as they
// need: one allocation for the whole line, no temporary texts.
QChar* Scrivi(QChar* p, QStringView testo) {
    return std::copy(testo.begin(), testo.end(), p);
}

// A column: the text trimmed, then cut to the width or filled with blanks.
QChar* ScriviColonna(QChar* p, QStringView testo, qsizetype larghezza) {
    const QStringView t = TagliaVista(testo);
    const qsizetype n = std::min(t.size(), larghezza);
    p = std::copy_n(t.begin(), n, p);
    return std::fill_n(p, larghezza - n, QChar(u' '));
}

// As much of the text as fits before the end.
QChar* ScriviFinoA(QChar* p, const QChar* fine, QStringView testo) {
    return std::copy_n(testo.begin(), std::min<qsizetype>(testo.size(), fine - p), p);
}

// "hh:mm" of two fields, as one column of 5.
QChar* ScriviOra(QChar* p, const QString& ore, const QString& minuti) {
    QChar* const fine = p + 5;
    p = ScriviFinoA(p, fine, TagliaVista(ore));
    p = ScriviFinoA(p, fine, u":");
    p = ScriviFinoA(p, fine, TagliaVista(minuti));
    std::fill(p, fine, QChar(u' '));
    return fine;
}

} // namespace

void AccodaColonna(QString& riga, QStringView testo, qsizetype larghezza) {
    const qsizetype inizio = riga.size();
    riga.resize(inizio + larghezza);
    ScriviColonna(riga.data() + inizio, testo, larghezza);
}

void AccodaTagliato(QString& riga, QStringView testo) {
    riga.append(TagliaVista(testo));
}

void AccodaRigaRicevuta(QString& riga, const TRicevuta& r) {
    const QStringView totale = TagliaVista(r[TRicevuta::Totale]);
    const qsizetype inizio = riga.size();
    riga.resize(inizio + InizioImportoRigaRicevuta + totale.size());
    QChar* p = riga.data() + inizio;
    p = Scrivi(p, u"Data: ");
    p = ScriviColonna(p, r[TRicevuta::Data], 10);
    p = Scrivi(p, u"  ");
    p = ScriviColonna(p, r[TRicevuta::Cliente], 45);
    p = Scrivi(p, u"  Auto: ");
    p = ScriviColonna(p, r[TRicevuta::Veicolo], 25);
    p = Scrivi(p, u"  Targa: ");
    p = ScriviColonna(p, r[TRicevuta::Targa], 10);
    p = Scrivi(p, u"  Da: ");
    p = ScriviOra(p, r[TRicevuta::DaOre], r[TRicevuta::DaMin]);
    p = Scrivi(p, u"  A: ");
    p = ScriviOra(p, r[TRicevuta::AOre], r[TRicevuta::AMin]);
    p = Scrivi(p, u"  Tot. € ");
    Scrivi(p, totale);
}

QString RigaRicevuta(const TRicevuta& ricevuta) {
    QString riga;
    AccodaRigaRicevuta(riga, ricevuta);
    return riga;
}

QString RigaElenco(const TSchedaCliente& s, TSchedaCliente::Campo coda) {
    const QStringView ultimo = TagliaVista(s[coda]);
    QString riga(InizioCodaRigaElenco + ultimo.size(), Qt::Uninitialized);
    QChar* p = riga.data();
    p = ScriviColonna(p, s[TSchedaCliente::Cliente], 26);
    p = Scrivi(p, u"  Tel. ");
    p = ScriviColonna(p, s[TSchedaCliente::Recapito], 15);
    p = Scrivi(p, u"  Veicolo: ");
    p = ScriviColonna(p, s[TSchedaCliente::Veicolo], 30);
    p = Scrivi(p, u"  Targa: ");
    p = ScriviColonna(p, s[TSchedaCliente::Targa], 12);
    p = Scrivi(p, u"  ");
    Scrivi(p, ultimo);
    return riga;
}
