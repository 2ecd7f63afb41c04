#include "common/nucleo/RigheElenco.h"

#include "common/nucleo/CodicePagina.h"
#include "common/nucleo/Testo.h"

#include <algorithm>

namespace {

// The lines are laid out once, below, for two kinds of line: Windows-1252
// bytes written from the fields as stored (char), and text written from the
// decoded fields of a record (QChar). Each piece is written straight into a
// line already as long as it needs: no temporary texts.

// A character of the fixed texts, which are Windows-1252 bytes.
template <typename Car> Car DaByte(char b);
template <> char DaByte<char>(char b) {
    return b;
}
template <> QChar DaByte<QChar>(char b) {
    return CodicePagina::CarattereDa1252(b);
}

// A field without the characters of code 32 or less at both ends.
QByteArrayView TagliaCampo(QByteArrayView testo) {
    return CodecRecord::Tagliato(testo);
}
QStringView TagliaCampo(QStringView testo) {
    return TagliaVista(testo);
}

template <typename Car> Car* ScriviFisso(Car* p, QByteArrayView testo) {
    for (const char b : testo) {
        *p++ = DaByte<Car>(b);
    }
    return p;
}

template <typename Car, typename Vista> Car* Scrivi(Car* p, Vista testo) {
    return std::copy(testo.begin(), testo.end(), p);
}

// A column: the text trimmed, then cut to the width or filled with blanks.
template <typename Car, typename Vista>
Car* ScriviColonna(Car* p, Vista testo, qsizetype larghezza) {
    const Vista t = TagliaCampo(testo);
    const qsizetype n = std::min(t.size(), larghezza);
    p = std::copy_n(t.begin(), n, p);
    return std::fill_n(p, larghezza - n, DaByte<Car>(' '));
}

// As much of the text as fits before the end.
template <typename Car, typename Vista> Car* ScriviFinoA(Car* p, const Car* fine, Vista testo) {
    return std::copy_n(testo.begin(), std::min<qsizetype>(testo.size(), fine - p), p);
}

// "hh:mm" of two fields, as one column of 5.
template <typename Car, typename Vista> Car* ScriviOra(Car* p, Vista ore, Vista minuti) {
    Car* const fine = p + 5;
    p = ScriviFinoA(p, fine, TagliaCampo(ore));
    if (p < fine) {
        *p++ = DaByte<Car>(':');
    }
    p = ScriviFinoA(p, fine, TagliaCampo(minuti));
    std::fill(p, fine, DaByte<Car>(' '));
    return fine;
}

// The receipt line into InizioImportoRigaRicevuta + totale.size()
// characters; campo(c) gives field c, totale is the amount trimmed.
template <typename Car, typename Campo, typename Vista>
void ScriviRigaRicevuta(Car* p, const Campo& campo, Vista totale) {
    using R = TRicevuta;
    p = ScriviFisso(p, "Data: ");
    p = ScriviColonna(p, campo(R::Data), 10);
    p = ScriviFisso(p, "  ");
    p = ScriviColonna(p, campo(R::Cliente), 45);
    p = ScriviFisso(p, "  Auto: ");
    p = ScriviColonna(p, campo(R::Veicolo), 25);
    p = ScriviFisso(p, "  Targa: ");
    p = ScriviColonna(p, campo(R::Targa), 10);
    p = ScriviFisso(p, "  Da: ");
    p = ScriviOra(p, campo(R::DaOre), campo(R::DaMin));
    p = ScriviFisso(p, "  A: ");
    p = ScriviOra(p, campo(R::AOre), campo(R::AMin));
    p = ScriviFisso(p, "  Tot. \x80 "); // the euro sign of the code page
    Scrivi(p, totale);
}

// The customer line into InizioCodaRigaElenco + ultimo.size() characters;
// campo(c) gives field c, ultimo is the last field trimmed.
template <typename Car, typename Campo, typename Vista>
void ScriviRigaElenco(Car* p, const Campo& campo, Vista ultimo) {
    using S = TSchedaCliente;
    p = ScriviColonna(p, campo(S::Cliente), 26);
    p = ScriviFisso(p, "  Tel. ");
    p = ScriviColonna(p, campo(S::Recapito), 15);
    p = ScriviFisso(p, "  Veicolo: ");
    p = ScriviColonna(p, campo(S::Veicolo), 30);
    p = ScriviFisso(p, "  Targa: ");
    p = ScriviColonna(p, campo(S::Targa), 12);
    p = ScriviFisso(p, "  ");
    Scrivi(p, ultimo);
}

} // namespace

void AccodaColonna(QByteArray& riga, QByteArrayView testo, qsizetype larghezza) {
    const qsizetype inizio = riga.size();
    riga.resize(inizio + larghezza);
    ScriviColonna(riga.data() + inizio, testo, larghezza);
}

void AccodaRigaRicevuta(VociElenco& voci, const VistaRecord<TRicevuta>& r, qint64 numero) {
    const auto campo = [&r](TRicevuta::Campo c) {
        return r.byteCampo(c);
    };
    const QByteArrayView totale = TagliaCampo(campo(TRicevuta::Totale));
    ScriviRigaRicevuta(voci.accoda(InizioImportoRigaRicevuta + totale.size(), numero), campo,
                       totale);
}

QString RigaRicevuta(const TRicevuta& r) {
    const auto campo = [&r](TRicevuta::Campo c) {
        return QStringView(r[c]);
    };
    const QStringView totale = TagliaCampo(campo(TRicevuta::Totale));
    QString riga(InizioImportoRigaRicevuta + totale.size(), Qt::Uninitialized);
    ScriviRigaRicevuta(riga.data(), campo, totale);
    return riga;
}

void AccodaRigaElenco(VociElenco& voci, const VistaRecord<TSchedaCliente>& s,
                      TSchedaCliente::Campo coda, qint64 numero) {
    const auto campo = [&s](TSchedaCliente::Campo c) {
        return s.byteCampo(c);
    };
    const QByteArrayView ultimo = TagliaCampo(campo(coda));
    ScriviRigaElenco(voci.accoda(InizioCodaRigaElenco + ultimo.size(), numero), campo, ultimo);
}

QString RigaElenco(const TSchedaCliente& s, TSchedaCliente::Campo coda) {
    const auto campo = [&s](TSchedaCliente::Campo c) {
        return QStringView(s[c]);
    };
    const QStringView ultimo = TagliaCampo(campo(coda));
    QString riga(InizioCodaRigaElenco + ultimo.size(), Qt::Uninitialized);
    ScriviRigaElenco(riga.data(), campo, ultimo);
    return riga;
}
