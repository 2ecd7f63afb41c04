// The income statement request: the year, an optional customer and plate and
// the interval of days. The launcher shows it; it checks the request, writes
// the two dates and the year's archive into its hidden labels and runs the
// statement window. Closing it shows the launcher again.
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

    // A customer chosen in the customer search: the name into txtCliente
    // and the plate into txtTarga, each trimmed.
    void ImportaCliente(const QString& cliente, const QString& targa);
    // Hides the wait label; the statement window does it when it closes.
    void NascondiAttesa();

    // Proposes the current year and empties the filters and the combos.
    void FormShow() override;
    // Shows the launcher again.
    void FormClose() override;

    // The customer search: a customer chosen there fills the customer and
    // the plate (ImportaCliente).
    void impCodTariffaClick();
    void btnVisualizzaMouseDown();
    void btnVisualizzaClick();
    void btnEsciClick();

private:
    void rifiuta(const RifiutoRichiesta& rifiuto);

    std::unique_ptr<Ui::TfrmMenuRiepLavoro> ui;
};

extern TfrmMenuRiepLavoro* frmMenuRiepLavoro;
