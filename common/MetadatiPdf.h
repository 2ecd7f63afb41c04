// The subject of a PDF document, which QPdfWriter cannot set itself.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Adds the subject to the document information of a PDF file, keeping the
// rest of it: an incremental update appended to the file redefines the
// information dictionary with the subject added. False when the file cannot
// be read or written, or is not a PDF file with a cross-reference table.
bool AggiungiSoggettoPdf(const QString& percorso, const QString& soggetto);

// The same on the bytes of a PDF file; nothing when they are not one.
std::optional<QByteArray> ConSoggettoPdf(const QByteArray& pdf, const QString& soggetto);
