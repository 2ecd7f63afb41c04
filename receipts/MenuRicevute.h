// The year chooser, the entrance to the receipts area: it points the receipt
// card at the archive of a year and shows it, or shows the monthly income
// chart. It remembers which window to show when it closes.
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
    // The window shown when the chooser closes: the launcher unless a year
    // was opened or the chart chosen.
    enum class Uscita { Avvio, Ricevute, Statistiche };

    std::unique_ptr<Ui::TfrmMenuRicevute> ui;
    Uscita uscita_ = Uscita::Avvio;
};

extern TfrmMenuRicevute* frmMenuRicevute;
