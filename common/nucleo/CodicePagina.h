// The Windows-1252 code page of the archives, settings and exports.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

namespace CodicePagina {

// Bytes in Windows-1252 to text.
QString DaWindows1252(QByteArrayView byte);
// The same into a text, whose buffer is reused when it is its own and large enough.
void DaWindows1252(QByteArrayView byte, QString& testo);

// Text to Windows-1252 bytes; a character the code page cannot hold becomes '?'.
QByteArray AWindows1252(const QString& testo);

// Text to Windows-1252 bytes when the code page holds every character of
// it; nothing when it does not.
std::optional<QByteArray> AWindows1252Esatto(QStringView testo);

// One character to its Windows-1252 byte, '?' when it has none.
char CarattereA1252(QChar c);

// The character of one Windows-1252 byte.
QChar CarattereDa1252(char byte);

} // namespace CodicePagina
