/*
 * Builds the fixed-width lines of receipts and customers straight into VociElenco buffers. Each
 * line's length is known before writing, so accoda reserves it once and the pieces are copied in
 * place, with columns trimmed and then cut or padded. RigaRicevuta and RigaElenco encode one
 * record and reuse the same builders for a single line.
 */
#include "common/RigheElenco.h"

#include <algorithm>
#include <cstring>

namespace {

// The pieces are written straight into a line already as long as they
// need: no temporary texts.
char* scrivi(char* p, QByteArrayView testo) {
    return std::copy(testo.begin(), testo.end(), p);
}

// A column: the text trimmed, then cut to the width or filled with blanks.
char* scriviColonna(char* p, QByteArrayView testo, qsizetype larghezza) {
    const QByteArrayView t = CodecRecord::tagliato(testo);
    const qsizetype n = std::min(t.size(), larghezza);
    p = std::copy_n(t.begin(), n, p);
    // larghezza - n is never negative, because n is at most larghezza.
    return std::fill_n(p, larghezza - n, ' ');
}

// As much of the text as fits before the end.
char* scriviFinoA(char* p, const char* fine, QByteArrayView testo) {
    // Copies at most fine - p bytes, so a long field never runs past its column.
    return std::copy_n(testo.begin(), std::min<qsizetype>(testo.size(), fine - p), p);
}

// "hh:mm" of two fields, as one column of 5.
char* scriviOra(char* p, QByteArrayView ore, QByteArrayView minuti) {
    // For example, hours "9" and minutes "30" give "9:30" plus one blank, while "123" and "45"
    // give "123:4".
    char* const fine = p + 5;
    p = scriviFinoA(p, fine, CodecRecord::tagliato(ore));
    p = scriviFinoA(p, fine, ":");
    p = scriviFinoA(p, fine, CodecRecord::tagliato(minuti));
    std::fill(p, fine, ' ');
    return fine;
}

} // namespace

void AccodaColonna(QByteArray& riga, QByteArrayView testo, qsizetype larghezza) {
    const qsizetype inizio = riga.size();
    // The line is grown first, then exactly larghezza bytes are written into its new tail.
    riga.resize(inizio + larghezza);
    scriviColonna(riga.data() + inizio, testo, larghezza);
}

void AccodaRigaRicevuta(VociElenco& voci, const VistaRecord<TRicevuta>& r, qint64 numero) {
    using R = TRicevuta;
    const QByteArrayView totale = CodecRecord::tagliato(r.byteCampo(R::Totale));
    // The fixed parts add up to 145: 6+10, 2+45, 8+25, 9+10, 6+5, 5+5 and 9 for "  Tot. \x80 ".
    // This is why the total starts at InizioImportoRigaRicevuta.
    char* p = voci.accoda(InizioImportoRigaRicevuta + totale.size(), numero);
    p = scrivi(p, "Data: ");
    p = scriviColonna(p, r.byteCampo(R::Data), 10);
    p = scrivi(p, "  ");
    p = scriviColonna(p, r.byteCampo(R::Cliente), 45);
    p = scrivi(p, "  Auto: ");
    p = scriviColonna(p, r.byteCampo(R::Veicolo), 25);
    p = scrivi(p, "  Targa: ");
    p = scriviColonna(p, r.byteCampo(R::Targa), 10);
    p = scrivi(p, "  Da: ");
    p = scriviOra(p, r.byteCampo(R::DaOre), r.byteCampo(R::DaMin));
    p = scrivi(p, "  A: ");
    p = scriviOra(p, r.byteCampo(R::AOre), r.byteCampo(R::AMin));
    p = scrivi(p, "  Tot. \x80 "); // the euro sign of the code page
    scrivi(p, totale);
}

QString RigaRicevuta(const TRicevuta& ricevuta) {
    // Encoding first lets the byte-field builder serve one receipt held in memory.
    const QByteArray byte = Codifica(ricevuta);
    VociElenco voci;
    AccodaRigaRicevuta(voci, VistaRecord<TRicevuta>(byte), 0);
    return voci.riga(0);
}

void AccodaRigaElenco(VociElenco& voci, const VistaRecord<TSchedaCliente>& s,
                      TSchedaCliente::Campo coda, qint64 numero) {
    using S = TSchedaCliente;
    const QByteArrayView ultimo = CodecRecord::tagliato(s.byteCampo(coda));
    // The fixed parts add up to 112: 26, 7+15, 11+30, 9+12 and 2. The trimmed last field follows
    // them whole.
    char* p = voci.accoda(InizioCodaRigaElenco + ultimo.size(), numero);
    p = scriviColonna(p, s.byteCampo(S::Cliente), 26);
    p = scrivi(p, "  Tel. ");
    p = scriviColonna(p, s.byteCampo(S::Recapito), 15);
    p = scrivi(p, "  Veicolo: ");
    p = scriviColonna(p, s.byteCampo(S::Veicolo), 30);
    p = scrivi(p, "  Targa: ");
    p = scriviColonna(p, s.byteCampo(S::Targa), 12);
    p = scrivi(p, "  ");
    scrivi(p, ultimo);
}

QString RigaElenco(const TSchedaCliente& scheda, TSchedaCliente::Campo coda) {
    const QByteArray byte = Codifica(scheda);
    VociElenco voci;
    AccodaRigaElenco(voci, VistaRecord<TSchedaCliente>(byte), coda, 0);
    return voci.riga(0);
}
