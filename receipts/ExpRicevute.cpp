/*
 * Fills the shared export window with the receipt definition and its three captions, and loads the
 * rows from the archive path set through ImpostaArchivio, so that path must be set before loading
 * runs.
 */
#include "receipts/ExpRicevute.h"

#include "receipts/EsportazioneRicevute.h"

TfrmExpRicevute* frmExpRicevute = nullptr;

TfrmExpRicevute::TfrmExpRicevute(QWidget* proprietario)
    : FinestraEsportazione(
          proprietario, EsportazioneRicevute,
          {QStringLiteral(" Esporta archivio ricevute e tagliandi in Microsoft Excel"),
           QStringLiteral("Esportazione archivio ricevute e tagliandi in Microsoft Excel."),
           QStringLiteral("tutte le ricevute e tutti i tagliandi emessi nell'anno solare")}) {}

bool TfrmExpRicevute::carica(ModelloEsportazione& modello) const {
    return CaricaRicevute(modello, archivio_);
}
