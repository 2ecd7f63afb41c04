// The customer search window: the operator types words into one or more of
// ten filters, the window lists every customer card that holds them, and
// then finds a text in the list, prints the list, or copies a customer into
// the window that opened the search with a double-click. Its callers run a
// fresh one for each use (EseguiDialogo) and preset their mode: the customer
// card "clienti", the receipt card "ricevute", the income statement request
// "riepilogo".
#pragma once

#include "common/interfaccia/FinestraRicerca.h"

#include <memory>

namespace Ui {
class TfrmTrovaClienti;
}

class TfrmTrovaClienti : public FinestraRicerca {
    Q_OBJECT

public:
    explicit TfrmTrovaClienti(QWidget* proprietario = nullptr);
    ~TfrmTrovaClienti() override;

private:
    void CostruisciDisegno() override;
    // The customer archive "Contatti.qdv".
    EsitoRicerca cerca() const override;
    // Copies the customer into the caller that the mode names.
    void scegli(qint64 numero) override;

    std::unique_ptr<Ui::TfrmTrovaClienti> ui;
};

extern TfrmTrovaClienti* frmTrovaClienti;
