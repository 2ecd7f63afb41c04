#include "common/nucleo/RigheElenco.h"

#include <algorithm>

namespace {

// The pieces are written straight into a line already as long as they
// need: no temporary texts.
char* Scrivi(char* p, QByteArrayView testo) {
    return std::copy(testo.begin(), testo.end(), p);
}

// A column: the text trimmed, then cut to the width or filled with blanks.
char* ScriviColonna(char* p, QByteArrayView testo, qsizetype larghezza) {
    const QByteArrayView t = CodecRecord::Tagliato(testo);
    const qsizetype n = std::min(t.size(), larghezza);
    p = std::copy_n(t.begin(), n, p);
    return std::fill_n(p, larghezza - n, ' ');
}

// As much of the text as fits before the end.
char* ScriviFinoA(char* p, const char* fine, QByteArrayView testo) {
    return std::copy_n(testo.begin(), std::min<qsizetype>(testo.size(), fine - p), p);
}

// "hh:mm" of two fields, as one column of 5.
char* ScriviOra(char* p, QByteArrayView ore, QByteArrayView minuti) {
    char* const fine = p + 5;
    p = ScriviFinoA(p, fine, CodecRecord::Tagliato(ore));
    p = ScriviFinoA(p, fine, ":");
    p = ScriviFinoA(p, fine, CodecRecord::Tagliato(minuti));
    std::fill(p, fine, ' ');
    return fine;
}

} // namespace

void AccodaColonna(QByteArray& riga, QByteArrayView testo, qsizetype larghezza) {
    const qsizetype inizio = riga.size();
    riga.resize(inizio + larghezza);
    ScriviColonna(riga.data() + inizio, testo, larghezza);
}

void AccodaRigaRicevuta(VociElenco& voci, const VistaRecord<TRicevuta>& r, qint64 numero) {
    using R = TRicevuta;
    const QByteArrayView totale = CodecRecord::Tagliato(r.byteCampo(R::Totale));
    char* p = voci.accoda(InizioImportoRigaRicevuta + totale.size(), numero);
    p = Scrivi(p, "Data: ");
    p = ScriviColonna(p, r.byteCampo(R::Data), 10);
    p = Scrivi(p, "  ");
    p = ScriviColonna(p, r.byteCampo(R::Cliente), 45);
    p = Scrivi(p, "  Auto: ");
    p = ScriviColonna(p, r.byteCampo(R::Veicolo), 25);
    p = Scrivi(p, "  Targa: ");
    p = ScriviColonna(p, r.byteCampo(R::Targa), 10);
    p = Scrivi(p, "  Da: ");
    p = ScriviOra(p, r.byteCampo(R::DaOre), r.byteCampo(R::DaMin));
    p = Scrivi(p, "  A: ");
    p = ScriviOra(p, r.byteCampo(R::AOre), r.byteCampo(R::AMin));
    p = Scrivi(p, "  Tot. \x80 "); // the euro sign of the code page
    Scrivi(p, totale);
}

QString RigaRicevuta(const TRicevuta& ricevuta) {
    const QByteArray byte = Codifica(ricevuta);
    VociElenco voci;
    AccodaRigaRicevuta(voci, VistaRecord<TRicevuta>(byte), 0);
    return voci.riga(0);
}

void AccodaRigaElenco(VociElenco& voci, const VistaRecord<TSchedaCliente>& s,
                      TSchedaCliente::Campo coda, qint64 numero) {
    using S = TSchedaCliente;
    const QByteArrayView ultimo = CodecRecord::Tagliato(s.byteCampo(coda));
    char* p = voci.accoda(InizioCodaRigaElenco + ultimo.size(), numero);
    p = ScriviColonna(p, s.byteCampo(S::Cliente), 26);
    p = Scrivi(p, "  Tel. ");
    p = ScriviColonna(p, s.byteCampo(S::Recapito), 15);
    p = Scrivi(p, "  Veicolo: ");
    p = ScriviColonna(p, s.byteCampo(S::Veicolo), 30);
    p = Scrivi(p, "  Targa: ");
    p = ScriviColonna(p, s.byteCampo(S::Targa), 12);
    p = Scrivi(p, "  ");
    Scrivi(p, ultimo);
}

QString RigaElenco(const TSchedaCliente& scheda, TSchedaCliente::Campo coda) {
    const QByteArray byte = Codifica(scheda);
    VociElenco voci;
    AccodaRigaElenco(voci, VistaRecord<TSchedaCliente>(byte), coda, 0);
    return voci.riga(0);
}
