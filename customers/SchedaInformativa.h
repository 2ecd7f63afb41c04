// The customer card on an A4 sheet, "Scheda informativa": printed through the
// print dialog, shown in the preview, or written to "Contatto.pdf" in the
// program folder. The values are the card's texts as they stand on screen
// (saved or not), each trimmed; nothing is checked first.
#pragma once

#include "common/nucleo/Record.h"

#include <QString>

class QWidget;
class Report;

enum class UscitaScheda {
    Carta, // print and preview: row 22 reads "Tariffa oraria:"
    Pdf,   // the PDF file: row 22 reads "Tariffa oraria: €"
};

inline const QString DomandaApriContattoPdf =
    QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi "
                   "vuole aprire il file?");

// Fills the layout: the title, the 24 caption and value rows and the footer
// with the date and time of the program's clock. The postal code, the
// recontact flag, the attachments and the record number are not printed.
void CompilaSchedaInformativa(Report& report, const TSchedaCliente& scheda, UscitaScheda uscita);

// The print dialog, then the sheet on the printer chosen; false when the
// dialog was cancelled or the report layer failed (its failure goes to the
// general error report).
bool StampaSchedaInformativa(QWidget* finestra, const TSchedaCliente& scheda);

// The modal preview of the sheet.
void AnteprimaSchedaInformativa(QWidget* finestra, const TSchedaCliente& scheda);

// "Contatto.pdf" in the program folder.
QString PercorsoContattoPdf();

// The PDF command: writes the sheet to "Contatto.pdf" with the title and
// subject "Scheda informativa", replacing the file without a question; on
// success asks DomandaApriContattoPdf and on Yes opens the file. A failure
// goes to the general error report, without the question, and leaves an
// earlier "Contatto.pdf" as it was. True when the file was written.
bool EsportaSchedaInformativa(QWidget* finestra, const TSchedaCliente& scheda);
