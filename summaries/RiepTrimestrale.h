// The quarterly summary: the receipts of one quarter of the year whose
// archive is open on the receipt card.
#pragma once

#include "common/interfaccia/IstanzaFinestra.h"
#include "summaries/FinestraRiepilogo.h"

class TfrmRiepTrimestrale : public RiepilogoPeriodo {
    Q_OBJECT

public:
    explicit TfrmRiepTrimestrale(QWidget* proprietario = nullptr);
};

extern IstanzaGlobale<TfrmRiepTrimestrale> frmRiepTrimestrale;
