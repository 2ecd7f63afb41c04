// The income statement: the receipts of one year issued within an interval
// of days, narrowed to a customer and/or a plate, with their total. The
// request window runs a fresh one for each request it accepts
// (EseguiDialogo) and hands it the request before it is shown.
#pragma once

#include "common/interfaccia/FinestraBase.h"
#include "summaries/LetturaIncassi.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TfrmRiepLavoro;
}

class TfrmRiepLavoro : public FinestraBase<QDialog> {
    Q_OBJECT

public:
    explicit TfrmRiepLavoro(QWidget* proprietario = nullptr);
    ~TfrmRiepLavoro() override;
    TfrmRiepLavoro(const TfrmRiepLavoro&) = delete;
    TfrmRiepLavoro& operator=(const TfrmRiepLavoro&) = delete;

    // The request of the request window, before the window is shown.
    void ImpostaRichiesta(const RichiestaIncassi& richiesta);

    // Builds the statement.
    void FormShow() override;
    // Empties the list.
    void FormClose() override;

    void btnTrovaClick();
    void btnStampaClick();
    void imgGuidaClick();
    void btnEsciClick();

private:
    void CostruisciDisegno() override;

    std::unique_ptr<Ui::TfrmRiepLavoro> ui;
    RichiestaIncassi richiesta_;
};

extern TfrmRiepLavoro* frmRiepLavoro;
