// The VAT number check window, which also names the office that issued the number.
// The caller creates it fresh, presets the value to check (ImpostaValore),
// runs it modally and frees it (EseguiDialogo).
#pragma once

#include "checks/FinestraControllo.h"

#include <memory>

namespace Ui {
class TfrmPartitaIva;
}

class TfrmPartitaIva : public FinestraControllo {
    Q_OBJECT

public:
    explicit TfrmPartitaIva(QWidget* proprietario = nullptr);
    ~TfrmPartitaIva() override;

    void FormCreate();
    void btnControllaClick() override;

private:
    void CostruisciDisegno() override;

    std::unique_ptr<Ui::TfrmPartitaIva> ui;
};

extern TfrmPartitaIva* frmPartitaIva;
