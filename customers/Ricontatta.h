// The customers to recontact: every card marked "Da ricontattare", one line
// each ending with the pending issues. The operator finds a text in the
// list, prints it, or loads a customer into the customer card with a
// double-click. The customer card runs a fresh one for each use
// (EseguiDialogo).
#pragma once

#include "common/interfaccia/FinestraElenco.h"

#include <memory>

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

private:
    void CostruisciDisegno() override;
    // Loads the customer into the customer card.
    void scegli(qint64 numero) override;

    std::unique_ptr<Ui::TfrmRicontatta> ui;
};

extern TfrmRicontatta* frmRicontatta;
