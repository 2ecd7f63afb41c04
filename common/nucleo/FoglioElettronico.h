// The spreadsheet file of the archive exports: an HTML table in the Office
// HTML form that spreadsheet programs open as a worksheet. The document is a
// single line of Windows-1252 bytes without a byte-order mark; every cell is
// trimmed, and '&', '<', '>' and '"' are escaped in cells and titles alike, so
// that no value can break the table. A control character left inside a text
// is written as markup, so that no value breaks the line either: a line
// break (LF, CR LF or a CR alone) as a line break within the cell, any other
// as its character reference (FoglioElettronico.cpp says what LibreOffice
// makes of each). Every cell is marked as text for Excel and for LibreOffice
// alike, so it arrives as the text written.
#pragma once

#include <QString>
#include <QStringView>
#include <functional>
#include <span>

class QIODevice;

// A column of the sheet: its bold title in the header row and its width.
struct ColonnaFoglio {
    QStringView titolo;
    int larghezza;
};

// The text of one cell, by row (from 0) and column (from 0); the view must
// stay valid until the next call.
using CellaFoglio = std::function<QStringView(qsizetype riga, qsizetype colonna)>;

// Writes the whole sheet: the document's head with the sheet's name, the
// header row, `righe` rows of one cell per column, the end. Rows are written
// as they are asked for, in blocks. False when a write fails; what was
// written stays on the device.
bool ScriviFoglio(QIODevice& uscita, QStringView nomeFoglio, std::span<const ColonnaFoglio> colonne,
                  qsizetype righe, const CellaFoglio& cella);

// The same into a file of the program folder, written whole
// (ScriviFileIntero), so that a failed export leaves the earlier file as it
// was. False on any failure.
bool ScriviFoglioSuFile(const QString& percorso, QStringView nomeFoglio,
                        std::span<const ColonnaFoglio> colonne, qsizetype righe,
                        const CellaFoglio& cella);
