// The year chooser, the entrance to the receipts area: it points the receipt
// card at the archive of a year and shows it. lblMemory remembers which
// window to show when the chooser closes.
#pragma once

#include "common/interfaccia/FinestraBase.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TfrmMenuRicevute;
}

class TfrmMenuRicevute : public FinestraBase<QWidget> {
    Q_OBJECT

public:
    explicit TfrmMenuRicevute(QWidget* proprietario = nullptr);
    ~TfrmMenuRicevute() override;
    TfrmMenuRicevute(const TfrmMenuRicevute&) = delete;
    TfrmMenuRicevute& operator=(const TfrmMenuRicevute&) = delete;

    void FormShow() override;
    void FormClose() override;
    void btnApriPreventiviClick();
    void imgStatisticheClick();
    void lnkWebClick();
    void imgGuidaClick();
    void imgEsciClick();

private:
    std::unique_ptr<Ui::TfrmMenuRicevute> ui;
};

extern TfrmMenuRicevute* frmMenuRicevute;
