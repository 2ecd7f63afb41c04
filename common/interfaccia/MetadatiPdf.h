// The subject of a PDF document, which QPdfWriter cannot set itself.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Adds the subject to the document information of the bytes of a PDF file,
// keeping the rest of it: an incremental update appended to the file
// redefines the information dictionary with the subject added. Nothing when
// the bytes are not a PDF file with a cross-reference table.
std::optional<QByteArray> ConSoggettoPdf(const QByteArray& pdf, const QString& soggetto);
