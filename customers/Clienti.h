// The customer card: the operator keeps the cards of the regular customers,
// browses the archive "Contatti.qdv", saves and duplicates cards, checks the
// identifiers and writes to a customer. The launcher shows it; the customer
// search, the recontact list and the attachments window that it opens give
// their choice back, and the card writes it into its own controls.
#pragma once

#include "checks/AperturaControlli.h"
#include "common/interfaccia/FinestraBase.h"
#include "common/interfaccia/FinestraScheda.h"
#include "customers/Allegati.h"
#include "customers/AperturaClienti.h"

#include <QWidget>
#include <memory>
#include <optional>

namespace Ui {
class TfrmClienti;
}

class TfrmClienti : public FinestraBase<QWidget> {
    Q_OBJECT

public:
    explicit TfrmClienti(QWidget* proprietario = nullptr);
    ~TfrmClienti() override;
    TfrmClienti(const TfrmClienti&) = delete;
    TfrmClienti& operator=(const TfrmClienti&) = delete;

    // Shows record numero as browsing does: every field trimmed, the recontact
    // box set by "Sì" or "No" (kept for any other text), the attachments and
    // the number in lblPosizione, so that a later save overwrites the record.
    void CaricaScheda(const TSchedaCliente& scheda, qint64 numero);
    // The card as on screen: the texts as the controls hold them.
    TSchedaCliente Scheda() const;
    // The number of the record on screen; 0 for a new card.
    qint64 Numero() const;
    // The six hidden attachment labels, trimmed.
    AllegatiCliente Allegati() const;
    // Writes the six hidden attachment labels; the archive changes only at
    // the next save.
    void ImpostaAllegati(const AllegatiCliente& allegati);

    void FormShow() override;
    void FormClose() override;

    void cmdNuovoClick();
    void cmdSalvaClick();
    void cmdDuplicaClick();
    void btnCodFiscClick();
    void btnPartitaIvaClick();
    void btnCartaClick();
    void btnIbanClick();
    void btnEmailClick();
    void cmdFileClick();
    void cmdTrovaClick();
    void cmdRicontattaClick();
    void cmdEsportaClick();
    void cmdAnteprimaClick();
    void cmdStampaClick();
    void cmdPDFClick();
    void cmdGuidaClick();
    void cmdEsciClick();

private:
    void scorrimento();
    // Opens a check window with the value to check, trimmed.
    void controlla(Controllo controllo, const QString& valore);
    // Loads a customer chosen in the search or the recontact list.
    void carica(const std::optional<ClienteScelto>& scelto);

    void regoleCampi();
    void suggerimenti();
    void comandi();

    std::unique_ptr<Ui::TfrmClienti> ui;
    // The 29 edits, chkRicontatta and the six hidden labels, by field name.
    CampiLegati<TSchedaCliente> campi_;
    FinestraScheda<TSchedaCliente> scheda_;
};

extern TfrmClienti* frmClienti;
