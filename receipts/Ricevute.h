// The receipt card: the operator fills, computes, saves and browses the
// cards of the archive of one year. The year chooser points it at the
// archive (lblFile, txtAnno, caption). The dialogs it opens are handed what
// they need (the card to print, the archive and its year) and give back
// what the operator chose there (a date, a receipt, a customer), which the
// card writes into its own controls.
#pragma once

#include "common/interfaccia/FinestraBase.h"
#include "common/interfaccia/FinestraScheda.h"
#include "receipts/CalcoloSosta.h"
#include "receipts/DatiScheda.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TfrmRicevute;
}

class TfrmRicevute : public FinestraBase<QWidget> {
    Q_OBJECT

public:
    explicit TfrmRicevute(QWidget* proprietario = nullptr);
    ~TfrmRicevute() override;
    TfrmRicevute(const TfrmRicevute&) = delete;
    TfrmRicevute& operator=(const TfrmRicevute&) = delete;

    // Points the card at the archive of a year: the archive's path into
    // lblFile, the year into txtAnno, and the caption.
    void ApriArchivio(const QString& anno);
    // The full path of the open year's archive: the trimmed text of lblFile.
    QString Archivio() const;
    // The open year: the trimmed text of txtAnno.
    QString Anno() const;

    // The 15 value fields as the controls hold them.
    TRicevuta Scheda() const;
    // Shows record n as stored: the fields, each trimmed, and its number.
    void CaricaScheda(const TRicevuta& ricevuta, qint64 numero);
    // One value control of the card.
    void ImpostaCampo(TRicevuta::Campo campo, const QString& valore);
    // Prepares a new card; the tariff carries over.
    void NuovaScheda();
    // What the ticket and the receipt print: the card as it stands on screen.
    DatiScheda DatiStampa() const;

    void FormShow() override;
    void FormClose() override;

    void cmdNuovoClick();
    void cmdSalvaClick();
    void cmdTrovaClick();
    void cmdRiepMensileClick();
    void cmdRiepTrimestraleClick();
    void cmdRiepAnnualeClick();
    void cmdGuidaClick();
    void cmdEsciClick();
    void btnCalcolaOreClick();
    void btnTotaleClick();
    void btnFocusClick();
    void btnLogoClick();
    void impClienteClick();
    void cmdStampaTagClick();
    void cmdStampaRicClick();
    void cmdEsportaClick();

private:
    void mostraAvviso(const Avviso& avviso);

    // The date picker for one of the three date edits.
    void apriCalendario(TRicevuta::Campo campo);
    // Computes the amount, then prints the card through a fresh window; the
    // focus stays on the command pressed.
    template <typename FinestraStampa> void stampa(QWidget* comando);

    void regoleCampi();
    void suggerimenti();
    void comandi();

    std::unique_ptr<Ui::TfrmRicevute> ui;
    // The 15 value controls, txt + the field's name (the amount is a label).
    CampiLegati<TRicevuta> campi_;
    FinestraScheda<TRicevuta> scheda_;
};

extern TfrmRicevute* frmRicevute;
