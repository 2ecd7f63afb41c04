// The Windows-1252 code page of the archives, settings and exports.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace CodicePagina {

// Bytes in Windows-1252 to text.
QString DaWindows1252(QByteArrayView byte);
// The same into a text, whose buffer is reused when it is its own and large enough.
void DaWindows1252(QByteArrayView byte, QString& testo);

// Text to Windows-1252 bytes; a character the code page cannot hold becomes '?'.
QByteArray AWindows1252(const QString& testo);

// One character to its Windows-1252 byte, '?' when it has none.
char CarattereA1252(QChar c);

} // namespace CodicePagina
