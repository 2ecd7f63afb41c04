// The IBAN check window.
// The caller creates it fresh, presets the value to check (ImpostaValore),
// runs it modally and frees it (EseguiDialogo).
#pragma once

#include "checks/FinestraControllo.h"

#include <memory>

namespace Ui {
class TfrmIban;
}

class TfrmIban : public FinestraControllo {
    Q_OBJECT

public:
    explicit TfrmIban(QWidget* proprietario = nullptr);
    ~TfrmIban() override;

    void FormCreate();
    void btnControllaClick() override;

private:
    void CostruisciDisegno() override;

    std::unique_ptr<Ui::TfrmIban> ui;
};

extern TfrmIban* frmIban;
