/*
 * The record-independent half of the card. Its constructor ties the four browse buttons to the
 * scorri handlers and its destructor unties them. The record number is kept only as the text of
 * the position label, so whatever the label shows is where the next browse or save starts.
 * FinestraScheda reads numero before each command, then hands the outcome to applica after a
 * browse or to applicaSalvataggio after a save, and these turn it into the window's notices.
 */
#include "common/interfaccia/FinestraScheda.h"

#include "common/interfaccia/FinestraElenco.h"
#include "common/interfaccia/Interazione.h"

#include <QAbstractButton>
#include <QLabel>

FinestraSchedaBase::FinestraSchedaBase(QWidget* finestra, QLabel* lblPosizione,
                                       Riquadro fallimentoSalvataggio)
    : finestra_(finestra), lblPosizione_(lblPosizione),
      fallimentoSalvataggio_(fallimentoSalvataggio) {
    // Pairs each button name with its member handler so that the four connections are made in one
    // loop.
    const std::pair<const char*, void (FinestraSchedaBase::*)()> pulsanti[] = {
        {"cmdPrimo", &FinestraSchedaBase::cmdPrimoClick},
        {"cmdIndietro", &FinestraSchedaBase::cmdIndietroClick},
        {"cmdAvanti", &FinestraSchedaBase::cmdAvantiClick},
        {"cmdUltimo", &FinestraSchedaBase::cmdUltimoClick},
    };
    for (const auto& [nome, gestore] : pulsanti) {
        // The lambda holds this and its own copy of the member pointer. The window is the context,
        // so Qt drops the connection if the window goes first; the handle is kept so the
        // destructor can drop it if the card goes first.
        pulsanti_.push_back(QObject::connect(ControlloDisegno<QAbstractButton>(finestra, nome),
                                             &QAbstractButton::clicked, finestra,
                                             [this, gestore = gestore] { (this->*gestore)(); }));
    }
}

FinestraSchedaBase::~FinestraSchedaBase() {
    // Without this, a click on a window that outlives the card would call a handler on a destroyed
    // object.
    for (const QMetaObject::Connection& pulsante : pulsanti_) {
        QObject::disconnect(pulsante);
    }
}

qint64 FinestraSchedaBase::numero() const {
    return NumeroScheda(lblPosizione_->text());
}

void FinestraSchedaBase::svuotaNumero() const {
    lblPosizione_->clear();
}

void FinestraSchedaBase::mostraNumero(qint64 numero) const {
    lblPosizione_->setText(QString::number(numero));
}

bool FinestraSchedaBase::applica(const EsitoScorrimentoBase& esito) const {
    using Tipo = EsitoScorrimentoBase::Tipo;
    switch (esito.tipo) {
    case Tipo::Niente:
        break;
    case Tipo::Vuoto:
        // Only an outcome that asks for it empties the number and turns the card into a new one;
        // otherwise the number on screen stays.
        if (esito.svuotaNumero) {
            svuotaNumero();
        }
        InterazioneCorrente().informazione(finestra_, MessaggioArchivioVuoto);
        break;
    case Tipo::Errore:
        InterazioneCorrente().errore(finestra_, MessaggioAccessoArchivio);
        break;
    // The only case that returns true, telling the caller to load the record; Niente, Vuoto and
    // Errore leave the fields as they were.
    case Tipo::Caricata:
        return true;
    }
    return false;
}

bool FinestraSchedaBase::applicaSalvataggio(std::optional<qint64> scritto,
                                            qint64 numeroPrima) const {
    if (!scritto) {
        // The box was chosen at construction: Avviso gives a warning, any other value an error.
        if (fallimentoSalvataggio_ == Riquadro::Avviso) {
            InterazioneCorrente().avviso(finestra_, MessaggioAccessoArchivio);
        } else {
            InterazioneCorrente().errore(finestra_, MessaggioAccessoArchivio);
        }
        return false;
    }
    // The number written is shown, so the next save starts from it rather than from 0.
    mostraNumero(*scritto);
    // numeroPrima picks the notice. For example, a new card (0) written as record 12 shows 12 and
    // the insertion notice, while a loaded card 5 saved again shows 5 and the changes notice.
    InterazioneCorrente().informazione(
        finestra_,
        numeroPrima == 0
            ? QStringLiteral("La scheda corrente è stata inserita in archivio.")
            : QStringLiteral(
                  "Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    return true;
}
