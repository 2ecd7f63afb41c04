// The Windows-1252 code page of the archives, settings and exports.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

namespace CodicePagina {

// Bytes in Windows-1252 to text.
QString daWindows1252(QByteArrayView byte);
// The same into a text, whose buffer is reused when it is its own and large enough.
void daWindows1252(QByteArrayView byte, QString& testo);

// Text to Windows-1252 bytes; a character the code page cannot hold becomes '?'.
QByteArray aWindows1252(const QString& testo);

// Text to Windows-1252 bytes when the code page holds every character of
// it; nothing when it does not.
std::optional<QByteArray> aWindows1252Esatto(QStringView testo);

// One character to its Windows-1252 byte, '?' when it has none.
char carattereA1252(QChar c);

// The character of one Windows-1252 byte.
QChar carattereDa1252(char byte);

} // namespace CodicePagina
