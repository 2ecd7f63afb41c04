// The customers to recontact: every card marked "Da ricontattare", one line
// each ending with the pending issues. The operator finds a text in the
// list, prints it, or chooses a customer with a double-click, which closes
// the window. The customer card runs a fresh one for each use
// (EseguiDialogo) and loads the customer chosen.
#pragma once

#include "common/interfaccia/FinestraElenco.h"
#include "customers/AperturaClienti.h"

#include <memory>
#include <optional>

namespace Ui {
class TfrmRicontatta;
}

class TfrmRicontatta : public FinestraElenco {
    Q_OBJECT

public:
    explicit TfrmRicontatta(QWidget* proprietario = nullptr);
    ~TfrmRicontatta() override;

    // Reads the archive and lists the customers to recontact.
    void FormShow() override;

    // The customer chosen, once the window has closed.
    std::optional<ClienteScelto> Risultato() const { return scelto_; }

private:
    void CostruisciDisegno() override;
    // Reads the card chosen.
    void scegli(qint64 numero) override;

    std::unique_ptr<Ui::TfrmRicontatta> ui;
    std::optional<ClienteScelto> scelto_;
};

extern TfrmRicontatta* frmRicontatta;
