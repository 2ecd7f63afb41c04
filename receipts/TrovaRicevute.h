// The receipt search window: the operator types words into one or more of
// ten criteria, the window lists every receipt of the open year that holds
// them, and then finds a text in the list, prints the list, or loads a
// receipt into the receipt card with a double-click. The card runs a fresh
// one for each use (EseguiDialogo) and presets the mode "ricevute".
#pragma once

#include "common/FinestraBase.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TfrmTrovaRicevute;
}

class TfrmTrovaRicevute : public FinestraBase<QDialog> {
    Q_OBJECT

public:
    explicit TfrmTrovaRicevute(QWidget* proprietario = nullptr);
    ~TfrmTrovaRicevute() override;
    TfrmTrovaRicevute(const TfrmTrovaRicevute&) = delete;
    TfrmTrovaRicevute& operator=(const TfrmTrovaRicevute&) = delete;

    // The caller's mode: "ricevute" loads the receipt chosen into the card.
    void ImpostaModo(const QString& modo);

    void FormShow() override;
    void FormClose() override;

    void btnCercaMouseDown();
    void btnCercaClick();
    // The row double-clicked, -1 when none is selected.
    void lstRecordsDblClick(qsizetype riga);
    void btnTrovaClick();
    void btnStampaClick();
    void btnAnnullaClick();
    void btnChiudiClick();

private:
    std::unique_ptr<Ui::TfrmTrovaRicevute> ui;
};

extern TfrmTrovaRicevute* frmTrovaRicevute;
