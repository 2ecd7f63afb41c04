// The receipt card: the operator fills, computes, saves and browses the
// cards of the archive of one year. The year chooser points it at the
// archive (lblFile, txtAnno, caption); the other windows of the area read and
// write its controls through frmRicevute.
#pragma once

#include "common/Record.h"
#include "receipts/DatiScheda.h"
#include "receipts/SchedaRicevuta.h"

#include <QWidget>
#include <array>

class QLineEdit;

namespace Ui {
class TfrmRicevute;
}

class TfrmRicevute : public QWidget {
    Q_OBJECT

public:
    explicit TfrmRicevute(QWidget* proprietario = nullptr);
    ~TfrmRicevute() override;
    TfrmRicevute(const TfrmRicevute&) = delete;
    TfrmRicevute& operator=(const TfrmRicevute&) = delete;

    Ui::TfrmRicevute* const ui;

    // The 15 value fields as the controls hold them.
    TRicevuta Scheda() const;
    // Shows record n as stored: the fields, each trimmed, and its number.
    void CaricaScheda(const TRicevuta& ricevuta, qint64 numero);
    // Points the card at the archive of a year: the archive's path, the year
    // and the caption.
    void ApriArchivio(const QString& anno);
    // One value control of the card.
    void ImpostaCampo(TRicevuta::Campo campo, const QString& valore);
    // Prepares a new card; the tariff carries over.
    void NuovaScheda();
    // What the ticket and the receipt print: the card as it stands on screen.
    DatiScheda DatiStampa() const;

    void FormShow();
    void FormClose();

    void cmdNuovoClick();
    void cmdSalvaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdGuidaClick();
    void cmdEsciClick();
    void btnCalcolaOreClick();
    void btnTotaleClick();
    void btnFocusClick();
    void btnLogoClick();
    void cmdStampaTagClick();
    void cmdStampaRicClick();

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    QString testo(TRicevuta::Campo campo) const;
    void imposta(TRicevuta::Campo campo, const QString& valore);
    QWidget* controllo(TRicevuta::Campo campo) const;
    void mostraAvviso(const Avviso& avviso);

    void scorri(Scorrimento comando);
    void apriCalendario(const QString& modo);
    // Computes the amount, then prints the card through a fresh window; the
    // focus stays on the command pressed.
    template <typename FinestraStampa> void stampa(QWidget* comando);

    void regoleCampi();
    void suggerimenti();
    void comandi();

    // The value edits by field; the amount is a label and has none.
    std::array<QLineEdit*, TRicevuta::NumeroCampi> campi_{};
};

extern TfrmRicevute* frmRicevute;
