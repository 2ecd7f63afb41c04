#include "common/nucleo/VociElenco.h"

#include "common/nucleo/CodicePagina.h"
#include "common/nucleo/ScortaFilo.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>
#include <utility>
#include <vector>

namespace {

// The weight of each byte in the order of the sorted lists: the code of its
// character, the letters a to z as their capitals.
const std::array<char16_t, 256> pesi = [] {
    std::array<char16_t, 256> tabella{};
    for (std::size_t b = 0; b < tabella.size(); ++b) {
        const char16_t c = CodicePagina::CarattereDa1252(static_cast<char>(b)).unicode();
        tabella[b] = c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c;
    }
    return tabella;
}();

// The rank of each byte in that order, from 1: a byte of a smaller weight
// has a smaller rank, bytes of one weight (a letter and its capital) share
// theirs. 0 stands for the end of a line, before every character.
const std::array<quint8, 256> ranghi = [] {
    std::array<int, 256> byte{};
    std::iota(byte.begin(), byte.end(), 0);
    std::stable_sort(byte.begin(), byte.end(), [](int a, int b) { return pesi[a] < pesi[b]; });
    std::array<quint8, 256> tabella{};
    int rango = 0;
    for (std::size_t i = 0; i < byte.size(); ++i) {
        if (i == 0 || pesi[byte[i]] != pesi[byte[i - 1]]) {
            ++rango;
        }
        tabella[byte[i]] = static_cast<quint8>(rango);
    }
    return tabella;
}();

// Eight characters of a line from a place on as one number in the same
// order, 0 standing for each place past its end: of two lines equal before
// that place, the one with the smaller number comes first, and lines with
// equal numbers are equal up to eight characters further on. The last of
// the eight is 0 when the line ends within them.
quint64 Otto(QByteArrayView riga, qsizetype da) {
    quint64 numero = 0;
    for (qsizetype i = da; i < da + 8; ++i) {
        numero = numero << 8 | (i < riga.size() ? ranghi[static_cast<unsigned char>(riga[i])] : 0);
    }
    return numero;
}

// How much memory of a list, or of the places of a sort, a thread keeps
// for the next one: 64 MB hold the lines of some 200,000 receipts (a list's
// memory grows by doubling).
constexpr qsizetype memoriaTenuta = qsizetype{64} << 20;

// A line to sort: its key, eight of its characters (Otto) and its place in
// the list.
struct Posto {
    qint64 chiave;
    quint64 otto;
    qsizetype riga;
};

// Places [inizio, fine) of a sort whose lines are equal in all the sort
// compared before their character `da`, and go on past it.
struct Tratto {
    qsizetype inizio;
    qsizetype fine;
    qsizetype da;
};

struct Posti {
    std::vector<Posto> posti;
    std::vector<Tratto> tratti;
    qsizetype capienza() const {
        return static_cast<qsizetype>(posti.capacity() * sizeof(Posto) +
                                      tratti.capacity() * sizeof(Tratto));
    }
};

// The order of the places; a lambda, so that the sort inlines it.
constexpr auto PrimaDi = [](const Posto& a, const Posto& b) {
    if (a.chiave != b.chiave) {
        return a.chiave < b.chiave;
    }
    return a.otto != b.otto ? a.otto < b.otto : a.riga < b.riga;
};

// Of the sorted places [inizio, fine), whose eight characters were read from
// `da`, the runs of equal key and characters whose lines go on: they are
// still to be told apart from `da` + 8 on.
void AggiungiTratti(const std::vector<Posto>& posti, qsizetype inizio, qsizetype fine, qsizetype da,
                    std::vector<Tratto>& tratti) {
    for (qsizetype i = inizio; i < fine;) {
        qsizetype j = i + 1;
        while (j < fine && posti[j].chiave == posti[i].chiave && posti[j].otto == posti[i].otto) {
            ++j;
        }
        if (j - i > 1 && (posti[i].otto & 0xFF) != 0) {
            tratti.push_back({i, j, da + 8});
        }
        i = j;
    }
}

} // namespace

struct VociElenco::Memoria {
    QByteArray testo;
    QList<Voce> voci;
    qsizetype capienza() const {
        return testo.capacity() + voci.capacity() * static_cast<qsizetype>(sizeof(Voce));
    }
};

VociElenco& VociElenco::operator=(VociElenco&& altra) noexcept {
    if (this != &altra) {
        rendiMemoria();
        testo_ = std::move(altra.testo_);
        voci_ = std::move(altra.voci_);
    }
    return *this;
}

VociElenco::~VociElenco() {
    rendiMemoria();
}

void VociElenco::prendiMemoria() {
    Memoria memoria = ScortaFilo<Memoria, memoriaTenuta>::Prendi();
    testo_ = std::move(memoria.testo);
    voci_ = std::move(memoria.voci);
}

// The lines go, their memory stays: emptied, it keeps its capacity.
void VociElenco::rendiMemoria() {
    testo_.truncate(0);
    voci_.clear();
    ScortaFilo<Memoria, memoriaTenuta>::Rendi(
        {std::exchange(testo_, {}), std::exchange(voci_, {})});
}

char* VociElenco::accoda(qsizetype n, qint64 numero) {
    if (voci_.capacity() == 0) {
        prendiMemoria();
    }
    const qsizetype inizio = testo_.size();
    testo_.resize(inizio + n);
    voci_.append({static_cast<quint64>(inizio), static_cast<quint64>(std::min(n, lunghezzaMassima)),
                  numero});
    return testo_.data() + inizio;
}

void VociElenco::aggiungi(QByteArrayView riga, qint64 numero) {
    char* p = accoda(riga.size(), numero);
    if (!riga.isEmpty()) {
        std::memcpy(p, riga.data(), riga.size());
    }
}

QString VociElenco::riga(qsizetype i) const {
    QString testo;
    riga(i, testo);
    return testo;
}

void VociElenco::riga(qsizetype i, QString& testo) const {
    CodicePagina::DaWindows1252(byte(i), testo);
}

void VociElenco::ordina(std::span<const qint64> chiavi, qsizetype da) {
    // The places go into the memory of the thread's last sort.
    Posti memoria = ScortaFilo<Posti, memoriaTenuta>::Prendi();
    std::vector<Posto>& posti = memoria.posti;
    std::vector<Tratto>& tratti = memoria.tratti;
    posti.clear();
    tratti.clear();
    posti.reserve(static_cast<std::size_t>(size()));
    for (qsizetype i = 0; i < size(); ++i) {
        posti.push_back({chiavi.empty() ? 0 : chiavi[i], Otto(byte(i), da), i});
    }
    // By the key and the first eight characters; equal ones by the place
    // they had, so that the order is the one a stable sort gives, without
    // the memory a stable sort asks for. The places still equal are ordered
    // by their next eight characters, and so on until they differ or their
    // lines end: a line is read only as far as another one shares it, once
    // for every eight characters, however often it is compared.
    std::sort(posti.begin(), posti.end(), PrimaDi);
    AggiungiTratti(posti, 0, size(), da, tratti);
    while (!tratti.empty()) {
        const Tratto t = tratti.back();
        tratti.pop_back();
        bool uguali = true;
        for (qsizetype i = t.inizio; i < t.fine; ++i) {
            posti[i].otto = Otto(byte(posti[i].riga), t.da);
            uguali = uguali && posti[i].otto == posti[t.inizio].otto;
        }
        if (!uguali) {
            std::sort(posti.begin() + t.inizio, posti.begin() + t.fine, PrimaDi);
        }
        AggiungiTratti(posti, t.inizio, t.fine, t.da, tratti);
    }
    // Entry k becomes the one at posti[k].riga, in place: each cycle of that
    // permutation is followed once, and its places marked done with -1.
    Voce* voci = voci_.data();
    for (qsizetype inizio = 0; inizio < size(); ++inizio) {
        if (posti[inizio].riga < 0) {
            continue;
        }
        const Voce prima = voci[inizio];
        qsizetype k = inizio;
        while (posti[k].riga != inizio) {
            const qsizetype sorgente = posti[k].riga;
            voci[k] = voci[sorgente];
            posti[k].riga = -1;
            k = sorgente;
        }
        voci[k] = prima;
        posti[k].riga = -1;
    }
    ScortaFilo<Posti, memoriaTenuta>::Rendi(std::move(memoria));
}

int ConfrontaRighe(QByteArrayView a, QByteArrayView b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        // Lines of a sorted list share long beginnings: equal runs are
        // skipped eight bytes at a time.
        while (i + 8 <= n && std::memcmp(a.data() + i, b.data() + i, 8) == 0) {
            i += 8;
        }
        if (i == n) {
            break;
        }
        const int differenza = int(pesi[static_cast<unsigned char>(a[i])]) -
                               int(pesi[static_cast<unsigned char>(b[i])]);
        if (differenza != 0) {
            return differenza;
        }
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}
