// The year chooser, the entrance to the receipts area: it points the receipt
// card at the archive of a year and shows it. lblMemory remembers which
// window to show when the chooser closes.
#pragma once

#include <QWidget>

namespace Ui {
class TfrmMenuRicevute;
}

class TfrmMenuRicevute : public QWidget {
    Q_OBJECT

public:
    explicit TfrmMenuRicevute(QWidget* proprietario = nullptr);
    ~TfrmMenuRicevute() override;
    TfrmMenuRicevute(const TfrmMenuRicevute&) = delete;
    TfrmMenuRicevute& operator=(const TfrmMenuRicevute&) = delete;

    Ui::TfrmMenuRicevute* const ui;

    void FormShow();
    void FormClose();
    void btnApriPreventiviClick();
    void imgStatisticheClick();
    void lnkWebClick();
    void imgGuidaClick();
    void imgEsciClick();

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
};

extern TfrmMenuRicevute* frmMenuRicevute;
