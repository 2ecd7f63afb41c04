/*
 * Connects the generic export window to the customer archive. The constructor supplies the
 * customer export definition and three window texts, and the grid is filled from the contacts
 * archive path.
 */
#include "customers/ExpClienti.h"

#include "common/nucleo/Archivio.h"
#include "customers/EsportazioneClienti.h"

TfrmExpClienti* frmExpClienti = nullptr;

TfrmExpClienti::TfrmExpClienti(QWidget* proprietario)
    : FinestraEsportazione(proprietario, EsportazioneClienti,
                           {QStringLiteral(" Esporta archivio clienti in Microsoft Excel"),
                            QStringLiteral("Esportazione archivio clienti in Microsoft Excel."),
                            QStringLiteral("i dati anagrafici di tutti i clienti")}) {}

bool TfrmExpClienti::carica(ModelloEsportazione& modello) const {
    return CaricaClienti(modello, PercorsoArchivioContatti());
}
