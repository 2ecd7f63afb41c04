// What the annual, monthly and quarterly summary windows share: the list of
// the receipts of the year whose archive is open on the receipt card, the
// total, find-next, print and help; and, in the monthly and quarterly
// windows, the selection panel that chooses the month or the quarter first.
// The receipt card runs a fresh window for each use (EseguiDialogo).
#pragma once

#include "common/interfaccia/FinestraBase.h"
#include "common/nucleo/TrovaElenco.h"
#include "summaries/PeriodiRiepilogo.h"

#include <QDialog>
#include <QString>
#include <memory>
#include <optional>

namespace Ui {
class FinestraRiepilogo;
}

// What sets one summary window apart from the others.
struct TipoRiepilogo {
    TipoElenco elenco;
    // The month or the quarter chosen on the selection panel; none for the
    // whole year, which has no selection panel.
    std::optional<Periodicita> periodicita;
    QString didascalia;
    // The title shown until a dated receipt sets the summary's own.
    QString titoloIniziale;
};

class FinestraRiepilogo : public FinestraBase<QDialog> {
    Q_OBJECT

public:
    ~FinestraRiepilogo() override;
    FinestraRiepilogo(const FinestraRiepilogo&) = delete;
    FinestraRiepilogo& operator=(const FinestraRiepilogo&) = delete;

    // The archive of the year open on the receipt card and that year,
    // written by the card before the window is shown.
    void ImpostaArchivio(const QString& archivio, const QString& anno);

    void FormClose() override;

    void btnTrovaClick();
    void btnStampaClick();
    void imgGuidaClick();
    void btnEsciClick();

protected:
    FinestraRiepilogo(QWidget* proprietario, TipoRiepilogo tipo);

    // The summary reading of the card's archive for its year and, with a
    // period, the chosen item of the selection list; it fills the list
    // panel. False when the reading stopped before the end of the archive.
    bool costruisci(const QString& selezione = {});

    // The selection panel of the monthly and quarterly windows.
    void mostraSelezione();
    void visualizzaSelezione();

private:
    void CostruisciDisegno() override;

    std::unique_ptr<Ui::FinestraRiepilogo> ui;
    TipoRiepilogo tipo_;
    QString archivio_;
    QString anno_;
};

// A summary of one month or one quarter of the year: the selection panel
// first, then the list of the chosen period.
class RiepilogoPeriodo : public FinestraRiepilogo {
    Q_OBJECT

public:
    // Selects the first month or quarter.
    void FormShow() override { mostraSelezione(); }
    // Lists the chosen period; the list panel replaces the selection panel
    // once the reading has gone to the end of the archive.
    void btnVisualizzaClick() { visualizzaSelezione(); }
    void icoEsciClick() { close(); }

protected:
    RiepilogoPeriodo(QWidget* proprietario, TipoRiepilogo tipo);
};
