// The export of the open year's receipt archive to "Ricevute_e_Tagliandi.xls":
// the receipt card's export button opens a fresh one each time.
#pragma once

#include "common/interfaccia/FinestraEsportazione.h"

class TfrmExpRicevute : public FinestraEsportazione {
    Q_OBJECT

public:
    explicit TfrmExpRicevute(QWidget* proprietario = nullptr);

private:
    // The archive the receipt card has open.
    bool carica(ModelloEsportazione& modello) const override;
};

extern TfrmExpRicevute* frmExpRicevute;
