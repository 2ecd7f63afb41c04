// The card over an archive, on the window's side: runs the browsing and save
// logic of SchedaArchivio.h and applies its outcome to a card window. It
// ties the window's four browse buttons, found by their names cmdPrimo,
// cmdIndietro, cmdAvanti and cmdUltimo, to its own handlers, loads the record
// through the window's bound fields, keeps the record number in the label
// lblPosizione (empty for a new card), and shows the notices:
//
//   "L'archivio non contiene nessuna scheda."            information, empty archive
//   "La scheda corrente è stata inserita in archivio."   information, new card saved
//   "Le modifiche apportate alla scheda corrente sono
//    state salvate in archivio."                         information, loaded card saved
//   MessaggioAccessoArchivio                              archive failure: an error box
//                                                         when browsing; the box given
//                                                         to the constructor when saving
//
// The receipt card warns of a failed save, the customer card shows it as an
// error; both show a browsing failure as an error. In the window:
//
//   CampiLegati<TSchedaCliente> campi_{this};
//   FinestraScheda<TSchedaCliente> scheda_{this, ui->lblPosizione, campi_, Riquadro::Errore,
//                                          [] { return ArchivioContatti(percorso); }};
//   void cmdSalvaClick() { if (controlli passati) scheda_.salva(campi_.record()); }
//
// The archive is asked for at every command, so that each starts afresh from
// the file name.
#pragma once

#include "common/interfaccia/CampiLegati.h"
#include "common/nucleo/SchedaArchivio.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QWidget;

// The kind of box a message is shown in.
enum class Riquadro { Avviso, Errore };

inline const QString MessaggioArchivioVuoto =
    QStringLiteral("L'archivio non contiene nessuna scheda.");

// What FinestraScheda does that does not depend on the record type.
class FinestraSchedaBase {
public:
    // The number of the record on screen, 0 for a new card.
    qint64 numero() const;
    // Makes the card a new one: lblPosizione empty.
    void svuotaNumero() const;

    // The browsing commands: first, previous, next and last record.
    void cmdPrimoClick() { scorri(Scorrimento::Primo); }
    void cmdIndietroClick() { scorri(Scorrimento::Indietro); }
    void cmdAvantiClick() { scorri(Scorrimento::Avanti); }
    void cmdUltimoClick() { scorri(Scorrimento::Ultimo); }

    // Runs a browsing command from the record on screen and shows its outcome.
    virtual void scorri(Scorrimento comando) = 0;

protected:
    // Ties the window's four browse buttons to the handlers above.
    FinestraSchedaBase(QWidget* finestra, QLabel* lblPosizione, Riquadro fallimentoSalvataggio);
    // Unties the four buttons.
    virtual ~FinestraSchedaBase();
    FinestraSchedaBase(const FinestraSchedaBase&) = delete;
    FinestraSchedaBase& operator=(const FinestraSchedaBase&) = delete;

    void mostraNumero(qint64 numero) const;
    // Shows what a browsing outcome asks of the window besides loading a
    // record; true when the record read is to be loaded.
    bool applica(const EsitoScorrimentoBase& esito) const;
    // After a save: the number and the notice, or the access failure in its
    // box with the number left as it was. True when the record was written.
    bool applicaSalvataggio(std::optional<qint64> scritto, qint64 numeroPrima) const;

private:
    QWidget* finestra_;
    QLabel* lblPosizione_;
    Riquadro fallimentoSalvataggio_;
    std::vector<QMetaObject::Connection> pulsanti_;
};

template <typename Record> class FinestraScheda : public FinestraSchedaBase {
public:
    // fallimentoSalvataggio: the box of a save that fails on the archive;
    // archivio: the archive the card is over, asked for at every command.
    FinestraScheda(QWidget* finestra, QLabel* lblPosizione, CampiLegati<Record>& campi,
                   Riquadro fallimentoSalvataggio, std::function<Archivio<Record>()> archivio)
        : FinestraSchedaBase(finestra, lblPosizione, fallimentoSalvataggio), campi_(campi),
          archivio_(std::move(archivio)) {}

    // Shows record numero: its fields trimmed into their controls and its number.
    void carica(const Record& record, qint64 numero) {
        campi_.carica(record);
        mostraNumero(numero);
    }

    void scorri(Scorrimento comando) override {
        const EsitoScorrimento<Record> esito = Scorri(archivio_(), comando, numero());
        if (applica(esito)) {
            carica(esito.record, esito.numero);
        }
    }

    // Saves the record (appended for a new card, over the record on screen
    // otherwise) and shows the outcome. True when it was written.
    bool salva(const Record& record) {
        const qint64 prima = numero();
        return applicaSalvataggio(SalvaScheda(archivio_(), record, prima), prima);
    }

private:
    CampiLegati<Record>& campi_;
    std::function<Archivio<Record>()> archivio_;
};
