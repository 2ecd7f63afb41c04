// The export of the customer archive to "Contatti.xls": the customer card's
// export button opens a fresh one each time.
#pragma once

#include "common/interfaccia/FinestraEsportazione.h"

class TfrmExpClienti : public FinestraEsportazione {
    Q_OBJECT

public:
    explicit TfrmExpClienti(QWidget* proprietario = nullptr);

private:
    // The customer archive "Contatti.qdv" of the program folder.
    bool carica(ModelloEsportazione& modello) const override;
};

extern TfrmExpClienti* frmExpClienti;
