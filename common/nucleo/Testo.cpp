/*
 * Text helpers: cuts by position counted from 1, trimming of characters of code 32 or less, case
 * changes limited to ASCII letters, and a case-blind search and comparison that leave every other
 * character as it is.
 */
#include "common/nucleo/Testo.h"

#include <algorithm>
#include <cstring>

QString Sinistra(const QString& testo, std::uint16_t n) {
    return testo.left(n);
}

QString Destra(const QString& testo, std::uint16_t n) {
    const qsizetype quanti = std::min<qsizetype>(n, testo.size());
    return testo.right(quanti);
}

QString Estrai(const QString& testo, std::uint16_t inizio, std::uint16_t n) {
    // A start of 0 counts as 1: Estrai("abcdef", 3, 2) begins at index 2 and gives "cd"; a start
    // past the end gives an empty text.
    const qsizetype da = inizio == 0 ? 0 : inizio - 1;
    if (da >= testo.size()) {
        return {};
    }
    return testo.mid(da, n);
}

// An empty text counts as digits only.
bool SoloCifre(const QString& testo) {
    for (const QChar c : testo) {
        if (c < u'0' || c > u'9') {
            return false;
        }
    }
    return true;
}

QString Taglia(const QString& testo) {
    const QStringView tagliato = TagliaVista(testo);
    if (tagliato.size() == testo.size()) {
        return testo; // shares the text's buffer
    }
    return tagliato.toString();
}

QStringView TagliaVista(QStringView testo) {
    qsizetype inizio = 0;
    qsizetype fine = testo.size();
    while (inizio < fine && testo[inizio].unicode() <= 32) {
        ++inizio;
    }
    // The bound fine > inizio stops an all-blank text from being scanned twice; such a text yields
    // an empty view.
    while (fine > inizio && testo[fine - 1].unicode() <= 32) {
        --fine;
    }
    return testo.sliced(inizio, fine - inizio);
}

QString MaiuscoloAscii(const QString& testo) {
    QString risultato = testo;
    for (QChar& c : risultato) {
        if (c >= u'a' && c <= u'z') {
            c = QChar(c.unicode() - 32);
        }
    }
    return risultato;
}

QString MinuscoloAscii(const QString& testo) {
    QString risultato = testo;
    for (QChar& c : risultato) {
        if (c >= u'A' && c <= u'Z') {
            c = QChar(c.unicode() + 32);
        }
    }
    return risultato;
}

namespace {

// Only A to Z change case, so accented letters keep theirs.
char16_t Minuscola(QChar c) {
    const char16_t u = c.unicode();
    return u >= u'A' && u <= u'Z' ? u + 32 : u;
}

char16_t Maiuscola(QChar c) {
    const char16_t u = c.unicode();
    return u >= u'a' && u <= u'z' ? u - 32 : u;
}

} // namespace

// The key is compared as it stands, so it must already be lowercase: "ab" is found in "xAbY", "Ab"
// never is; an empty key is never found.
bool ContieneChiave(QStringView testo, QStringView chiave) {
    const qsizetype k = chiave.size();
    if (k == 0) {
        return false;
    }
    const char16_t prima = chiave[0].unicode();
    for (qsizetype i = 0; i + k <= testo.size(); ++i) {
        if (Minuscola(testo[i]) != prima) {
            continue;
        }
        qsizetype j = 1;
        while (j < k && Minuscola(testo[i + j]) == chiave[j].unicode()) {
            ++j;
        }
        if (j == k) {
            return true;
        }
    }
    return false;
}

// Gives the difference of the first differing characters once both are uppercased, so "a" and "A"
// compare equal; when one text begins the other, the shorter comes first.
int ConfrontaSenzaMaiuscole(QStringView a, QStringView b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        // Lines of a sorted list share long beginnings: equal runs are
        // skipped four characters at a time.
        while (i + 4 <= n && std::memcmp(a.data() + i, b.data() + i, 4 * sizeof(QChar)) == 0) {
            i += 4;
        }
        // The skip can use up the whole common length, and then only the sizes decide.
        if (i == n) {
            break;
        }
        if (a[i] == b[i]) {
            continue;
        }
        const int differenza = int(Maiuscola(a[i])) - int(Maiuscola(b[i]));
        if (differenza != 0) {
            return differenza;
        }
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

QString TagliaMaiuscolo(const QString& testo) {
    return MaiuscoloAscii(Taglia(testo));
}
