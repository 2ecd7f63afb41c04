// The income statement request: the year, an optional customer and plate and
// the interval of days. The launcher shows it; it checks the request, writes
// the two dates and the year's archive into its hidden labels and runs the
// statement window, handing it the request; when the statement closes the
// wait label is hidden again. The customer search it opens gives back the
// customer chosen, whose name and plate fill the filters. Closing it shows
// the launcher again.
#pragma once

#include "common/interfaccia/FinestraBase.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TfrmMenuRiepLavoro;
}
struct RifiutoRichiesta;

class TfrmMenuRiepLavoro : public FinestraBase<QWidget> {
    Q_OBJECT

public:
    explicit TfrmMenuRiepLavoro(QWidget* proprietario = nullptr);
    ~TfrmMenuRiepLavoro() override;
    TfrmMenuRiepLavoro(const TfrmMenuRiepLavoro&) = delete;
    TfrmMenuRiepLavoro& operator=(const TfrmMenuRiepLavoro&) = delete;

    // Proposes the current year and empties the filters and the combos.
    void FormShow() override;
    // Shows the launcher again.
    void FormClose() override;

    // The customer search: the name and the plate of the customer chosen
    // there, each trimmed, fill txtCliente and txtTarga.
    void impCodTariffaClick();
    void btnVisualizzaMouseDown();
    void btnVisualizzaClick();
    void btnEsciClick();

private:
    void rifiuta(const RifiutoRichiesta& rifiuto);
    void nascondiAttesa();

    std::unique_ptr<Ui::TfrmMenuRiepLavoro> ui;
};

extern TfrmMenuRiepLavoro* frmMenuRiepLavoro;
