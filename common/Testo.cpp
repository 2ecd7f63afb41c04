/*
 * Text helpers with one-based positions and ASCII-only rules: cutting from the left, the right or
 * the middle, checking for digits, trimming blanks and control codes, and changing case. Trimming
 * and case changes ignore every character outside the ASCII range, so accented letters and Unicode
 * spaces pass through unchanged.
 */
#include "common/Testo.h"

QString Sinistra(const QString& testo, std::uint16_t n) {
    return testo.left(n);
}

QString Destra(const QString& testo, std::uint16_t n) {
    // The count is capped at the text's length, so Destra("abc", 5) gives "abc".
    const qsizetype quanti = std::min<qsizetype>(n, testo.size());
    return testo.right(quanti);
}

QString Estrai(const QString& testo, std::uint16_t inizio, std::uint16_t n) {
    // Positions are one-based: Estrai("abcdef", 2, 3) starts at index 1 and gives "bcd". A start
    // of 0 is read as 1, and a start past the end gives the empty text.
    const qsizetype da = inizio == 0 ? 0 : inizio - 1;
    if (da >= testo.size()) {
        return {};
    }
    return testo.mid(da, n);
}

bool SoloCifre(const QString& testo) {
    // Only the ASCII digits 0 to 9 pass. The empty text counts as all digits, because no character
    // fails the test.
    for (const QChar c : testo) {
        if (c < u'0' || c > u'9') {
            return false;
        }
    }
    return true;
}

QStringView TagliaVista(QStringView testo) {
    qsizetype inizio = 0;
    qsizetype fine = testo.size();
    // Every code up to 32 (the space, tab, newline and the other control codes) is cut from both
    // ends. A no-break space (code 160) stays.
    while (inizio < fine && testo[inizio].unicode() <= 32) {
        ++inizio;
    }
    while (fine > inizio && testo[fine - 1].unicode() <= 32) {
        --fine;
    }
    return testo.sliced(inizio, fine - inizio);
}

QString Taglia(const QString& testo) {
    const QStringView tagliato = TagliaVista(testo);
    // The text itself, its buffer shared, when there is nothing to cut.
    return tagliato.size() == testo.size() ? testo : tagliato.toString();
}

QString MaiuscoloAscii(const QString& testo) {
    QString risultato = testo;
    for (QChar& c : risultato) {
        if (c >= u'a' && c <= u'z') {
            // Moves the character by 32, the distance between the ASCII cases.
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
