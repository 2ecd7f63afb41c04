// The monthly summary: the receipts of one month of the year whose archive
// is open on the receipt card.
#pragma once

#include "common/interfaccia/IstanzaFinestra.h"
#include "summaries/FinestraRiepilogo.h"

class TfrmRiepMensile : public RiepilogoPeriodo {
    Q_OBJECT

public:
    explicit TfrmRiepMensile(QWidget* proprietario = nullptr);
};

extern IstanzaGlobale<TfrmRiepMensile> frmRiepMensile;
