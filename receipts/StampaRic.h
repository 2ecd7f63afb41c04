// The receipt printing window: prints the two copies of the receipt of the
// receipt card on one sheet.
#pragma once

#include "receipts/FinestraStampa.h"

#include <memory>

namespace Ui {
class TfrmStampaRic;
}

class TfrmStampaRic : public FinestraStampa {
    Q_OBJECT

public:
    explicit TfrmStampaRic(QWidget* proprietario = nullptr);
    ~TfrmStampaRic() override;

    void FormShow() override;
    void btnStampaClick() override;

private:
    void CostruisciDisegno() override;

    std::unique_ptr<Ui::TfrmStampaRic> ui;
};

extern TfrmStampaRic* frmStampaRic;
