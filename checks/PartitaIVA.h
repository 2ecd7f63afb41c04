// The VAT number check window, which also names the office that issued the number.
// The caller creates it, presets txtPartitaIva, shows it with exec() and deletes it.
#pragma once

#include "checks/FinestraControllo.h"

#include <memory>

class QLineEdit;

namespace Ui {
class TfrmPartitaIva;
}

class TfrmPartitaIva : public FinestraControllo {
    Q_OBJECT

public:
    explicit TfrmPartitaIva(QWidget* parent = nullptr);
    ~TfrmPartitaIva() override;

    // The edit the caller presets.
    QLineEdit* txtPartitaIva() const;

    void FormCreate();
    bool txtPartitaIvaKeyDown(QKeyEvent* evento);
    void btnControllaClick() override;

private:
    std::unique_ptr<Ui::TfrmPartitaIva> ui;
};

extern TfrmPartitaIva* frmPartitaIva;
