#include "common/RigheElenco.h"

#include "common/Testo.h"

namespace {

// "hh:mm" of two fields, as one column of 5.
void accodaOra(QString& riga, const QString& ore, const QString& minuti) {
    const QStringView o = TagliaVista(ore);
    const QStringView m = TagliaVista(minuti);
    const qsizetype inizio = riga.size();
    riga.append(o);
    riga.append(u':');
    riga.append(m);
    riga.resize(inizio + 5, u' '); // cut or filled in place
}

} // namespace

void AccodaColonna(QString& riga, QStringView testo, qsizetype larghezza) {
    const QStringView t = TagliaVista(testo);
    if (t.size() >= larghezza) {
        riga.append(t.first(larghezza));
        return;
    }
    // Filled in place: no text of blanks is made for it.
    const qsizetype inizio = riga.size();
    riga.append(t);
    riga.resize(inizio + larghezza, u' ');
}

void AccodaTagliato(QString& riga, QStringView testo) {
    riga.append(TagliaVista(testo));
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
