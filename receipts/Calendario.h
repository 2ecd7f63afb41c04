// The date picker: a month calendar whose date goes into one of the receipt
// card's date edits, chosen by the mode the card writes into lblMemory. The
// card runs a fresh one for each use (EseguiDialogo) and presets the mode.
#pragma once

#include "common/interfaccia/FinestraBase.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TfrmCalendario;
}

class TfrmCalendario : public FinestraBase<QDialog> {
    Q_OBJECT

public:
    explicit TfrmCalendario(QWidget* proprietario = nullptr);
    ~TfrmCalendario() override;
    TfrmCalendario(const TfrmCalendario&) = delete;
    TfrmCalendario& operator=(const TfrmCalendario&) = delete;

    // The caller's mode: which date edit of the receipt card takes the date.
    void ImpostaModo(const QString& modo);

    void btnImportaDataClick();
    void btnAnnullaClick();

private:
    void CostruisciDisegno() override;

    std::unique_ptr<Ui::TfrmCalendario> ui;
};

extern TfrmCalendario* frmCalendario;
