// The customer card: the operator keeps the cards of the regular customers,
// browses the archive "Contatti.qdv", saves and duplicates cards, checks the
// identifiers and writes to a customer. Other windows reach it only through
// frmClienti's public methods below: the customer search and the recontact
// list load a record, the attachments window reads and writes the six
// attachment labels, the card's print reads the card as on screen.
#pragma once

#include "common/interfaccia/FinestraBase.h"
#include "common/interfaccia/FinestraScheda.h"

#include <QWidget>
#include <array>
#include <memory>

namespace Ui {
class TfrmClienti;
}

// The three attached files of a card: their bare names and descriptions.
struct AllegatiCliente {
    std::array<QString, 3> file;
    std::array<QString, 3> descrizione;

    bool operator==(const AllegatiCliente&) const = default;
};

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
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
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
    void scorri(Scorrimento comando);
    // Opens a check window with the value to check.
    template <typename Controllo> void controlla(const QString& valore);

    void regoleCampi();
    void suggerimenti();
    void comandi();

    std::unique_ptr<Ui::TfrmClienti> ui;
    // The 29 edits, chkRicontatta and the six hidden labels, by field name.
    CampiLegati<TSchedaCliente> campi_;
    FinestraScheda<TSchedaCliente> scheda_;
};

extern TfrmClienti* frmClienti;
