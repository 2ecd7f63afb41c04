// The attachments window: the three files attached to a customer card, each
// a bare file name and a description. It copies a chosen file into the
// attachment folder, opens an attached file, clears a slot and, on "Applica e
// chiudi", gives the slots back to the customer card. The card runs a fresh
// one for each use (EseguiDialogo), presets the slots and writes back what
// it receives.
#pragma once

#include "common/interfaccia/FinestraBase.h"
#include "customers/Allegati.h"

#include <QDialog>
#include <array>
#include <memory>
#include <optional>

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

    // Presets the six edits.
    void ImpostaAllegati(const AllegatiCliente& allegati);
    // The six edits, trimmed.
    AllegatiCliente Allegati() const;
    // The six edits, trimmed, once the window has closed by "Applica e
    // chiudi"; nothing when it was cancelled.
    std::optional<AllegatiCliente> Risultato() const;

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
