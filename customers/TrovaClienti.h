// The customer search window: the operator types words into one or more of
// ten filters, the window lists every customer card that holds them, and
// then finds a text in the list, prints the list, or chooses a customer with
// a double-click, which closes the window. Its callers run a fresh one for
// each use (ScegliCliente, customers/AperturaClienti.h) and receive the
// customer chosen.
#pragma once

#include "common/interfaccia/FinestraRicerca.h"
#include "customers/AperturaClienti.h"

#include <memory>
#include <optional>

namespace Ui {
class TfrmTrovaClienti;
}

class TfrmTrovaClienti : public FinestraRicerca {
    Q_OBJECT

public:
    explicit TfrmTrovaClienti(QWidget* proprietario = nullptr);
    ~TfrmTrovaClienti() override;

    // The customer chosen, once the window has closed.
    std::optional<ClienteScelto> Risultato() const { return scelto_; }

private:
    void CostruisciDisegno() override;
    // The customer archive "Contatti.qdv".
    EsitoRicerca cerca() const override;
    // Reads the card chosen.
    void scegli(qint64 numero) override;

    std::unique_ptr<Ui::TfrmTrovaClienti> ui;
    std::optional<ClienteScelto> scelto_;
};

extern TfrmTrovaClienti* frmTrovaClienti;
