/*
 * Orders list lines by their text, treating ASCII capitals and small letters as equal, and keeps
 * each line's number beside it. ConfrontaTesto gives the order, and OrdinaVoci sorts positions
 * with it before rebuilding the list.
 */
#include "common/VociElenco.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace {
char16_t maiuscolo(char16_t c) {
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c;
}
} // namespace

int ConfrontaTesto(QStringView a, QStringView b) {
    const qsizetype n = std::min(a.size(), b.size());
    // Compares one code unit at a time after raising a–z to capitals. When one text is a prefix of
    // the other, the shorter comes first: "ab" sorts before "ABC", and "Ab" equals "aB".
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t ca = maiuscolo(a[i].unicode());
        const char16_t cb = maiuscolo(b[i].unicode());
        if (ca != cb) {
            return ca < cb ? -1 : 1;
        }
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

void OrdinaVoci(VociElenco& voci) {
    // Sorting positions lets righe and numeri move together. The stable sort keeps lines that
    // compare equal in their first order.
    std::vector<qsizetype> ordine(static_cast<std::size_t>(voci.righe.size()));
    std::iota(ordine.begin(), ordine.end(), qsizetype{0});
    const QStringList& righe = voci.righe;
    std::stable_sort(ordine.begin(), ordine.end(), [&righe](qsizetype a, qsizetype b) {
        return ConfrontaTesto(righe[a], righe[b]) < 0;
    });
    VociElenco ordinate;
    ordinate.righe.reserve(voci.righe.size());
    ordinate.numeri.reserve(voci.righe.size());
    for (const qsizetype i : ordine) {
        // value(i) gives a default number where numeri is shorter than righe.
        ordinate.aggiungi(std::move(voci.righe[i]), voci.numeri.value(i));
    }
    voci = std::move(ordinate);
}
