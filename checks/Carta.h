// The card number check window, which also names the card type.
// The caller creates it, presets txtNumero, shows it with exec() and deletes it.
#pragma once

#include "checks/FinestraControllo.h"

#include <memory>

class QLineEdit;

namespace Ui {
class TfrmCarta;
}

class TfrmCarta : public FinestraControllo {
    Q_OBJECT

public:
    explicit TfrmCarta(QWidget* parent = nullptr);
    ~TfrmCarta() override;

    // The edit the caller presets.
    QLineEdit* txtNumero() const;

    void FormCreate();
    bool txtNumeroKeyDown(QKeyEvent* evento);
    void txtNumeroTyping();
    void btnControllaClick() override;

private:
    std::unique_ptr<Ui::TfrmCarta> ui;
};

extern TfrmCarta* frmCarta;
