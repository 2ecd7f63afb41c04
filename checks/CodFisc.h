// The tax code check window.
// The caller creates it fresh, presets the value to check (ImpostaValore),
// runs it modally and frees it (EseguiDialogo).
#pragma once

#include "checks/FinestraControllo.h"

#include <memory>

namespace Ui {
class TfrmCodFisc;
}

class TfrmCodFisc : public FinestraControllo {
    Q_OBJECT

public:
    explicit TfrmCodFisc(QWidget* proprietario = nullptr);
    ~TfrmCodFisc() override;

    void FormCreate();
    void btnControllaClick() override;

private:
    void CostruisciDisegno() override;

    std::unique_ptr<Ui::TfrmCodFisc> ui;
};

extern TfrmCodFisc* frmCodFisc;
