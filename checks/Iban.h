// The IBAN check window.
// The caller creates it, presets txtIban, shows it with exec() and deletes it.
#pragma once

#include "checks/FinestraControllo.h"

#include <memory>

class QLineEdit;

namespace Ui {
class TfrmIban;
}

class TfrmIban : public FinestraControllo {
    Q_OBJECT

public:
    explicit TfrmIban(QWidget* parent = nullptr);
    ~TfrmIban() override;

    // The edit the caller presets.
    QLineEdit* txtIban() const;

    void FormCreate();
    bool txtIbanKeyDown(QKeyEvent* evento);
    void txtIbanTyping();
    void btnControllaClick() override;

private:
    std::unique_ptr<Ui::TfrmIban> ui;
};

extern TfrmIban* frmIban;
