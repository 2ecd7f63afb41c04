// The card number check window, which also names the card type.
// The caller creates it fresh, presets the value to check (ImpostaValore),
// runs it modally and frees it (EseguiDialogo).
#pragma once

#include "checks/FinestraControllo.h"

#include <memory>

namespace Ui {
class TfrmCarta;
}

class TfrmCarta : public FinestraControllo {
    Q_OBJECT

public:
    explicit TfrmCarta(QWidget* proprietario = nullptr);
    ~TfrmCarta() override;

    void FormCreate();
    void btnControllaClick() override;

private:
    void CostruisciDisegno() override;

    std::unique_ptr<Ui::TfrmCarta> ui;
};

extern TfrmCarta* frmCarta;
