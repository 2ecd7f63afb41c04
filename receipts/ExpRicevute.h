// The export of the open year's receipt archive to "Ricevute_e_Tagliandi.xls":
// the receipt card's export button opens a fresh one each time and hands it
// the archive.
#pragma once

#include "common/interfaccia/FinestraEsportazione.h"

class TfrmExpRicevute : public FinestraEsportazione {
    Q_OBJECT

public:
    explicit TfrmExpRicevute(QWidget* proprietario = nullptr);

    // The archive to export (its full path), before the window is shown.
    void ImpostaArchivio(const QString& archivio) { archivio_ = archivio; }

private:
    bool carica(ModelloEsportazione& modello) const override;

    QString archivio_;
};

extern TfrmExpRicevute* frmExpRicevute;
