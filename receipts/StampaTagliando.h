// The ticket printing window: prints the parking ticket of the receipt card.
#pragma once

#include "receipts/FinestraStampa.h"

#include <memory>

namespace Ui {
class TfrmStampaTagliando;
}

class TfrmStampaTagliando : public FinestraStampa {
    Q_OBJECT

public:
    explicit TfrmStampaTagliando(QWidget* proprietario = nullptr);
    ~TfrmStampaTagliando() override;

    void FormShow() override;
    void btnStampaClick() override;

private:
    void CostruisciDisegno() override;

    std::unique_ptr<Ui::TfrmStampaTagliando> ui;
};

extern TfrmStampaTagliando* frmStampaTagliando;
