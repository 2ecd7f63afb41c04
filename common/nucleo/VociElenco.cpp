#include "common/nucleo/VociElenco.h"

#include "common/nucleo/Testo.h"

#include <algorithm>
#include <numeric>
#include <vector>

void OrdinaVoci(VociElenco& voci) {
    std::vector<qsizetype> ordine(static_cast<std::size_t>(voci.righe.size()));
    std::iota(ordine.begin(), ordine.end(), qsizetype{0});
    const QStringList& righe = voci.righe;
    std::stable_sort(ordine.begin(), ordine.end(), [&righe](qsizetype a, qsizetype b) {
        return ConfrontaSenzaMaiuscole(righe[a], righe[b]) < 0;
    });
    VociElenco ordinate;
    ordinate.righe.reserve(voci.righe.size());
    ordinate.numeri.reserve(voci.righe.size());
    for (const qsizetype i : ordine) {
        ordinate.aggiungi(std::move(voci.righe[i]), voci.numeri.value(i));
    }
    voci = std::move(ordinate);
}
