/*
 * A key lowered once to Windows-1252 bytes, then looked for anywhere inside stored text with a
 * plain scan from every start position, ignoring ASCII case.
 */
#include "common/ChiaveCampo.h"

#include "common/CodicePagina.h"

namespace {

// Only A to Z are folded, by adding 32; accented bytes must match exactly.
char minuscola(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

} // namespace

ChiaveCampo::ChiaveCampo(QStringView chiave) {
    // A key with a character the code page cannot hold is in no stored text.
    if (std::optional<QByteArray> byte = CodicePagina::aWindows1252Esatto(chiave)) {
        chiave_ = std::move(*byte);
        for (char& c : chiave_) {
            c = minuscola(c);
        }
    }
}

bool ChiaveCampo::in(QByteArrayView testo) const {
    const qsizetype k = chiave_.size();
    // An empty key matches nothing, and so does a key the code page could not hold, since it stays
    // empty.
    if (k == 0) {
        return false;
    }
    const char* t = testo.data();
    const char* c = chiave_.constData();
    // Stopping at i + k <= size keeps every compared byte inside the text; for example, key "ross"
    // in "ROSSI" is tried at 0 and 1 and matches at 0.
    for (qsizetype i = 0; i + k <= testo.size(); ++i) {
        if (minuscola(t[i]) != c[0]) {
            continue;
        }
        qsizetype j = 1;
        while (j < k && minuscola(t[i + j]) == c[j]) {
            ++j;
        }
        if (j == k) {
            return true;
        }
    }
    return false;
}
