#include "common/RigheElenco.h"

namespace {

QStringView tagliato(QStringView testo) {
    qsizetype inizio = 0;
    qsizetype fine = testo.size();
    while (inizio < fine && testo[inizio].unicode() <= 32) {
        ++inizio;
    }
    while (fine > inizio && testo[fine - 1].unicode() <= 32) {
        --fine;
    }
    return testo.sliced(inizio, fine - inizio);
}

// "hh:mm" of two fields, as one column of 5.
void accodaOra(QString& riga, const QString& ore, const QString& minuti) {
    const QStringView o = tagliato(ore);
    const QStringView m = tagliato(minuti);
    const qsizetype inizio = riga.size();
    riga.append(o);
    riga.append(u':');
    riga.append(m);
    const qsizetype scritti = riga.size() - inizio;
    if (scritti > 5) {
        riga.truncate(inizio + 5);
    } else {
        riga.append(QString(5 - scritti, u' '));
    }
}

} // namespace

void AccodaColonna(QString& riga, QStringView testo, qsizetype larghezza) {
    const QStringView t = tagliato(testo);
    if (t.size() >= larghezza) {
        riga.append(t.first(larghezza));
        return;
    }
    riga.append(t);
    riga.append(QString(larghezza - t.size(), u' '));
}

void AccodaTagliato(QString& riga, QStringView testo) {
    riga.append(tagliato(testo));
}

void AccodaRigaRicevuta(QString& riga, const TRicevuta& r) {
    riga.append(u"Data: ");
    AccodaColonna(riga, r[TRicevuta::Data], 10);
    riga.append(u"  ");
    AccodaColonna(riga, r[TRicevuta::Cliente], 45);
    riga.append(u"  Auto: ");
    AccodaColonna(riga, r[TRicevuta::Veicolo], 25);
    riga.append(u"  Targa: ");
    AccodaColonna(riga, r[TRicevuta::Targa], 10);
    riga.append(u"  Da: ");
    accodaOra(riga, r[TRicevuta::DaOre], r[TRicevuta::DaMin]);
    riga.append(u"  A: ");
    accodaOra(riga, r[TRicevuta::AOre], r[TRicevuta::AMin]);
    riga.append(u"  Tot. € ");
    AccodaTagliato(riga, r[TRicevuta::Totale]);
}

QString RigaRicevuta(const TRicevuta& ricevuta) {
    QString riga;
    riga.reserve(InizioImportoRigaRicevuta + 16);
    AccodaRigaRicevuta(riga, ricevuta);
    return riga;
}
