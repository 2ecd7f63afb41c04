/*
 * Converts between Windows-1252 bytes and Qt text through one 256-entry table built at compile
 * time: bytes 0x80 to 0x9F take their code point from `alti`, and every other byte is the code
 * point of the same value. Decoding looks up each byte in that table. Encoding goes the other way:
 * a code point below 0x80 or from 0xA0 to 0xFF is its own byte, and any other is searched among
 * the 32 entries of `alti`, giving '?' when it is not there. The exact encoder tells a real '?'
 * from a substitute by looking at the input character.
 */
#include "common/nucleo/CodicePagina.h"

#include <array>

namespace {

// Code points of the bytes 0x80 to 0x9F; the five bytes that Windows leaves
// undefined map to the C1 control of the same value, as Windows does.
constexpr std::array<char16_t, 32> alti = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The character of every byte.
constexpr std::array<char16_t, 256> caratteri = [] {
    std::array<char16_t, 256> tabella{};
    for (std::size_t b = 0; b < tabella.size(); ++b) {
        // For example, byte 0x41 maps to U+0041 and byte 0x85 takes alti[5].
        tabella[b] = (b >= 0x80 && b <= 0x9F) ? alti[b - 0x80] : static_cast<char16_t>(b);
    }
    return tabella;
}();

} // namespace

namespace CodicePagina {

QString DaWindows1252(QByteArrayView byte) {
    QString testo;
    DaWindows1252(byte, testo);
    return testo;
}

void DaWindows1252(QByteArrayView byte, QString& testo) {
    // Every table entry is a single UTF-16 unit, so the text always has exactly one character per
    // byte.
    testo.resize(byte.size());
    QChar* uscita = testo.data();
    for (qsizetype i = 0; i < byte.size(); ++i) {
        // The cast to unsigned char makes bytes above 0x7F index entries 128 to 255 rather than a
        // negative position.
        uscita[i] = QChar(caratteri[static_cast<unsigned char>(byte[i])]);
    }
}

char CarattereA1252(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
        return static_cast<char>(u);
    }
    // The position of the match gives the byte: a match at i = 5 yields 0x85.
    for (std::size_t i = 0; i < alti.size(); ++i) {
        if (alti[i] == u) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

QChar CarattereDa1252(char byte) {
    return QChar(caratteri[static_cast<unsigned char>(byte)]);
}

std::optional<QByteArray> AWindows1252Esatto(QStringView testo) {
    QByteArray byte(testo.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < testo.size(); ++i) {
        byte[i] = CarattereA1252(testo[i]);
        // A '?' typed in the input is kept as it is; any other character that came out as '?' has
        // no byte, so the whole conversion fails.
        if (byte[i] == '?' && testo[i] != u'?') {
            return std::nullopt;
        }
    }
    return byte;
}

// Each UTF-16 unit becomes one byte, so a character outside the BMP comes out as two '?'.
QByteArray AWindows1252(const QString& testo) {
    QByteArray byte(testo.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < testo.size(); ++i) {
        byte[i] = CarattereA1252(testo[i]);
    }
    return byte;
}

} // namespace CodicePagina
