// The date picker: a month calendar that opens on today; "Importa" gives the
// date chosen back to the receipt card, which puts it into the date edit the
// picker was opened from. The card runs a fresh one for each use
// (EseguiDialogo).
#pragma once

#include "common/interfaccia/FinestraBase.h"

#include <QDate>
#include <QDialog>
#include <memory>
#include <optional>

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

    // The date imported, once the window has closed; nothing when it was
    // cancelled.
    std::optional<QDate> Risultato() const { return data_; }

    void btnImportaDataClick();
    void btnAnnullaClick();

private:
    void CostruisciDisegno() override;

    std::unique_ptr<Ui::TfrmCalendario> ui;
    std::optional<QDate> data_;
};

extern TfrmCalendario* frmCalendario;
