#include "common/nucleo/ChiaveCampo.h"

#include "common/nucleo/CodicePagina.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

char Minuscola(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

// Whether the key, lower-cased, stands at p, p holding at least its length.
bool Qui(const char* p, const QByteArray& chiave) {
    for (qsizetype j = 0; j < chiave.size(); ++j) {
        if (Minuscola(p[j]) != chiave[j]) {
            return false;
        }
    }
    return true;
}

} // namespace

ChiaveCampo::ChiaveCampo(QStringView chiave) {
    // A key with a character the code page cannot hold is in no stored text.
    if (std::optional<QByteArray> byte = CodicePagina::AWindows1252Esatto(chiave)) {
        chiave_ = std::move(*byte);
        for (char& c : chiave_) {
            c = Minuscola(c);
        }
    }
}

bool ChiaveCampo::in(QByteArrayView testo) const {
    const qsizetype k = chiave_.size();
    if (k == 0 || testo.size() < k) {
        return false;
    }
    const char* t = testo.data();
    const qsizetype ultimo = testo.size() - k; // the last place the key can start
    const char prima = chiave_[0];
    // The places where the key can start are the bytes that lower-case to its
    // first byte: for a letter a to z, the bytes that equal it once the bit
    // of 32 is set, which picks exactly the letter and its capital.
    const bool lettera = prima >= 'a' && prima <= 'z';
    const char maiuscola = lettera ? static_cast<char>(prima - 32) : prima;
    qsizetype i = 0;
#if defined(__SSE2__)
    // Sixteen places at a time: the texts sought are mostly a few dozen
    // bytes, and most places hold no first byte.
    const __m128i primaX16 = _mm_set1_epi8(prima);
    const __m128i bitX16 = _mm_set1_epi8(lettera ? 32 : 0);
    const auto posti = [&](qsizetype da) -> unsigned {
        const __m128i pezzo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + da));
        return _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(pezzo, bitX16), primaX16));
    };
    const auto trovataTra = [&](qsizetype da, unsigned scelti) {
        for (; scelti != 0; scelti &= scelti - 1) {
            if (Qui(t + da + __builtin_ctz(scelti), chiave_)) {
                return true;
            }
        }
        return false;
    };
    for (; i + 15 <= ultimo; i += 16) {
        if (trovataTra(i, posti(i))) {
            return true;
        }
    }
    if (i <= ultimo && ultimo >= 15) {
        // The last sixteen places, without those already seen.
        const qsizetype da = ultimo - 15;
        return trovataTra(da, posti(da) & (0xFFFFu << (i - da)));
    }
#endif
    for (; i <= ultimo; ++i) {
        if ((t[i] == prima || t[i] == maiuscola) && Qui(t + i, chiave_)) {
            return true;
        }
    }
    return false;
}
