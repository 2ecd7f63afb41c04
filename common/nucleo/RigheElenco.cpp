#include "common/nucleo/RigheElenco.h"

#include "common/nucleo/Testo.h"

#include <algorithm>

namespace {

// The pieces are written straight into a line already as long as they
// need: one allocation for the whole line, no temporary texts.
QChar* scrivi(QChar* p, QStringView testo) {
    return std::copy(testo.begin(), testo.end(), p);
}

// A column: the text trimmed, then cut to the width or filled with blanks.
QChar* scriviColonna(QChar* p, QStringView testo, qsizetype larghezza) {
    const QStringView t = TagliaVista(testo);
    const qsizetype n = std::min(t.size(), larghezza);
    p = std::copy_n(t.begin(), n, p);
    return std::fill_n(p, larghezza - n, QChar(u' '));
}

// As much of the text as fits before the end.
QChar* scriviFinoA(QChar* p, const QChar* fine, QStringView testo) {
    return std::copy_n(testo.begin(), std::min<qsizetype>(testo.size(), fine - p), p);
}

// "hh:mm" of two fields, as one column of 5.
QChar* scriviOra(QChar* p, const QString& ore, const QString& minuti) {
    QChar* const fine = p + 5;
    p = scriviFinoA(p, fine, TagliaVista(ore));
    p = scriviFinoA(p, fine, u":");
    p = scriviFinoA(p, fine, TagliaVista(minuti));
    std::fill(p, fine, QChar(u' '));
    return fine;
}

} // namespace

void AccodaColonna(QString& riga, QStringView testo, qsizetype larghezza) {
    const qsizetype inizio = riga.size();
    riga.resize(inizio + larghezza);
    scriviColonna(riga.data() + inizio, testo, larghezza);
}

void AccodaTagliato(QString& riga, QStringView testo) {
    riga.append(TagliaVista(testo));
}

void AccodaRigaRicevuta(QString& riga, const TRicevuta& r) {
    const QStringView totale = TagliaVista(r[TRicevuta::Totale]);
    const qsizetype inizio = riga.size();
    riga.resize(inizio + InizioImportoRigaRicevuta + totale.size());
    QChar* p = riga.data() + inizio;
    p = scrivi(p, u"Data: ");
    p = scriviColonna(p, r[TRicevuta::Data], 10);
    p = scrivi(p, u"  ");
    p = scriviColonna(p, r[TRicevuta::Cliente], 45);
    p = scrivi(p, u"  Auto: ");
    p = scriviColonna(p, r[TRicevuta::Veicolo], 25);
    p = scrivi(p, u"  Targa: ");
    p = scriviColonna(p, r[TRicevuta::Targa], 10);
    p = scrivi(p, u"  Da: ");
    p = scriviOra(p, r[TRicevuta::DaOre], r[TRicevuta::DaMin]);
    p = scrivi(p, u"  A: ");
    p = scriviOra(p, r[TRicevuta::AOre], r[TRicevuta::AMin]);
    p = scrivi(p, u"  Tot. € ");
    scrivi(p, totale);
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
    p = scriviColonna(p, s[TSchedaCliente::Cliente], 26);
    p = scrivi(p, u"  Tel. ");
    p = scriviColonna(p, s[TSchedaCliente::Recapito], 15);
    p = scrivi(p, u"  Veicolo: ");
    p = scriviColonna(p, s[TSchedaCliente::Veicolo], 30);
    p = scrivi(p, u"  Targa: ");
    p = scriviColonna(p, s[TSchedaCliente::Targa], 12);
    p = scrivi(p, u"  ");
    scrivi(p, ultimo);
    return riga;
}
