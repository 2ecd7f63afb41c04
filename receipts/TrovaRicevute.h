// The receipt search window: the operator types words into one or more of
// ten criteria, the window lists every receipt of the open year that holds
// them, and then finds a text in the list, prints the list, or loads a
// receipt into the receipt card with a double-click. The card runs a fresh
// one for each use (EseguiDialogo) and presets the mode "ricevute".
#pragma once

#include "common/interfaccia/FinestraRicerca.h"

#include <memory>

namespace Ui {
class TfrmTrovaRicevute;
}

class TfrmTrovaRicevute : public FinestraRicerca {
    Q_OBJECT

public:
    explicit TfrmTrovaRicevute(QWidget* proprietario = nullptr);
    ~TfrmTrovaRicevute() override;

private:
    void CostruisciDisegno() override;
    // The archive of the year open on the receipt card.
    EsitoRicerca cerca() const override;
    // In mode "ricevute" the receipt is loaded into the card.
    void scegli(qint64 numero) override;

    std::unique_ptr<Ui::TfrmTrovaRicevute> ui;
};

extern TfrmTrovaRicevute* frmTrovaRicevute;
