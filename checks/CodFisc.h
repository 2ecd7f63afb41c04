// The tax code check window.
// The caller creates it, presets txtCodFisc, shows it with exec() and deletes it.
#pragma once

#include "checks/FinestraControllo.h"

#include <memory>

class QLineEdit;

namespace Ui {
class TfrmCodFisc;
}

class TfrmCodFisc : public FinestraControllo {
    Q_OBJECT

public:
    explicit TfrmCodFisc(QWidget* parent = nullptr);
    ~TfrmCodFisc() override;

    // The edit the caller presets.
    QLineEdit* txtCodFisc() const;

    void FormCreate();
    bool txtCodFiscKeyDown(QKeyEvent* evento);
    void txtCodFiscTyping();
    void btnControllaClick() override;

private:
    std::unique_ptr<Ui::TfrmCodFisc> ui;
};

extern TfrmCodFisc* frmCodFisc;
