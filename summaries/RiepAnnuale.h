// The annual summary: every receipt of the year whose archive is open on the
// receipt card, listed when the window is shown.
#pragma once

#include "common/interfaccia/IstanzaFinestra.h"
#include "summaries/FinestraRiepilogo.h"

class TfrmRiepAnnuale : public FinestraRiepilogo {
    Q_OBJECT

public:
    explicit TfrmRiepAnnuale(QWidget* proprietario = nullptr);

    // Lists the receipts of the year.
    void FormShow() override;
};

extern IstanzaGlobale<TfrmRiepAnnuale> frmRiepAnnuale;
