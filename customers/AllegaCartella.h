// The attachments window: the three files attached to a customer card, each
// a bare file name and a description. It copies a chosen file into the
// attachment folder, opens an attached file, clears a slot and, on "Applica e
// chiudi", writes the slots back into the customer card. The card runs a
// fresh one for each use (EseguiDialogo) and presets the mode and the slots.
#pragma once

#include "common/interfaccia/FinestraBase.h"
#include "customers/Clienti.h"

#include <QDialog>
#include <array>
#include <memory>

class QLineEdit;
class QPushButton;
class QToolButton;

namespace Ui {
class TfrmAllegaCartella;
}

class TfrmAllegaCartella : public FinestraBase<QDialog> {
    Q_OBJECT

public:
    explicit TfrmAllegaCartella(QWidget* proprietario = nullptr);
    ~TfrmAllegaCartella() override;
    TfrmAllegaCartella(const TfrmAllegaCartella&) = delete;
    TfrmAllegaCartella& operator=(const TfrmAllegaCartella&) = delete;

    // The caller's mode in lblMemory: with "clienti" (trimmed) applying
    // writes into the customer card; with any other nothing is applied.
    void ImpostaModo(const QString& modo);
    // Presets the six edits.
    void ImpostaAllegati(const AllegatiCliente& allegati);
    // The six edits, trimmed.
    AllegatiCliente Allegati() const;

    // Each on its own slot, 0 to 2.
    void btnSfogliaClick(int slot);
    void btnApriClick(int slot);
    void imgCancellaClick(int slot);
    void txtFileChange(int slot);
    void btnApplicaClick();
    void btnAnnullaClick();

private:
    struct Slot {
        QLineEdit* file = nullptr;
        QLineEdit* descrizione = nullptr;
        QPushButton* sfoglia = nullptr;
        QPushButton* apri = nullptr;
        QToolButton* cancella = nullptr;
    };

    void CostruisciDisegno() override;

    std::unique_ptr<Ui::TfrmAllegaCartella> ui;
    std::array<Slot, 3> slot_;
};

extern TfrmAllegaCartella* frmAllegaCartella;
