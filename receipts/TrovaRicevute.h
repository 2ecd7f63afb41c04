// The receipt search window: the operator types words into one or more of
// ten criteria, the window lists every receipt of the year's archive that
// holds them, and then finds a text in the list, prints the list, or chooses
// a receipt with a double-click, which closes the window. The receipt card
// runs a fresh one for each use (EseguiDialogo), hands it the archive of its
// year and loads the receipt chosen.
#pragma once

#include "common/interfaccia/FinestraRicerca.h"
#include "common/nucleo/Record.h"
#include "common/nucleo/SchedaArchivio.h"

#include <memory>
#include <optional>

namespace Ui {
class TfrmTrovaRicevute;
}

// A receipt of the year's archive with its number.
using RicevutaScelta = SchedaScelta<TRicevuta>;

class TfrmTrovaRicevute : public FinestraRicerca {
    Q_OBJECT

public:
    explicit TfrmTrovaRicevute(QWidget* proprietario = nullptr);
    ~TfrmTrovaRicevute() override;

    // The archive to search (its full path), before the window is shown.
    void ImpostaArchivio(const QString& archivio) { archivio_ = archivio; }
    // The receipt chosen, once the window has closed.
    std::optional<RicevutaScelta> Risultato() const { return scelta_; }

private:
    void CostruisciDisegno() override;
    EsitoRicerca cerca() const override;
    // Reads the receipt chosen.
    void scegli(qint64 numero) override;

    std::unique_ptr<Ui::TfrmTrovaRicevute> ui;
    QString archivio_;
    std::optional<RicevutaScelta> scelta_;
};

extern TfrmTrovaRicevute* frmTrovaRicevute;
