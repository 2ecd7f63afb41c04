#include "common/nucleo/ChiaveCampo.h"

#include "common/nucleo/CodicePagina.h"

namespace {

char Minuscola(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

} // namespace

ChiaveCampo::ChiaveCampo(QStringView chiave) {
    chiave_.reserve(chiave.size());
    for (const QChar c : chiave) {
        const char b = CodicePagina::CarattereA1252(c);
        if (b == '?' && c != u'?') {
            // No stored text holds this character.
            chiave_.clear();
            return;
        }
        chiave_.append(Minuscola(b));
    }
}

bool ChiaveCampo::in(QByteArrayView testo) const {
    const qsizetype k = chiave_.size();
    if (k == 0) {
        return false;
    }
    const char* t = testo.data();
    const char* c = chiave_.constData();
    for (qsizetype i = 0; i + k <= testo.size(); ++i) {
        if (Minuscola(t[i]) != c[0]) {
            continue;
        }
        qsizetype j = 1;
        while (j < k && Minuscola(t[i + j]) == c[j]) {
            ++j;
        }
        if (j == k) {
            return true;
        }
    }
    return false;
}
