/*
 * Ties a result-list window's design controls, found by object name, to its handlers, and keeps
 * the list alive for one showing only. FormShow clears the stored last key of this kind of list
 * and the find field, and FormClose empties the list. A double-click passes the line's record
 * number to the subclass's scegli and then accepts the dialog, while Chiudi rejects it.
 */
#include "common/interfaccia/FinestraElenco.h"

#include "common/interfaccia/Finestra.h"
#include "common/interfaccia/ListaRisultati.h"
#include "common/interfaccia/RegoleCampi.h"
#include "common/interfaccia/StampaElenco.h"

#include <QLineEdit>
#include <QPushButton>

FinestraElenco::FinestraElenco(QWidget* proprietario, TipoElenco tipo, QString titoloStampa)
    : FinestraBase(proprietario), tipo_(tipo), titoloStampa_(std::move(titoloStampa)) {}

FinestraElenco::~FinestraElenco() = default;

void FinestraElenco::collegaElenco() {
    BordoFissoSenzaPulsanti(this);
    CentraSulloSchermo(this);

    // lista_ and chiave_ stay null until this runs, and FormShow, FormClose and the handlers use
    // them unchecked, so the subclass must call collegaElenco from CostruisciDisegno, which runs
    // before the first showing.
    lista_ = ControlloDisegno<ListaRisultati>(this, "lstRecords");
    chiave_ = ControlloDisegno<QLineEdit>(this, "txtTrova");
    auto* trova = ControlloDisegno<QPushButton>(this, "btnTrova");
    ApplicaRegole({{.campo = chiave_, .invio = trova}});

    connect(trova, &QPushButton::clicked, this, &FinestraElenco::btnTrovaClick);
    connect(ControlloDisegno<QPushButton>(this, "btnStampa"), &QPushButton::clicked, this,
            &FinestraElenco::btnStampaClick);
    connect(ControlloDisegno<QPushButton>(this, "btnChiudi"), &QPushButton::clicked, this,
            &FinestraElenco::btnChiudiClick);
    connect(lista_, &ListaRisultati::doppioClic, this, &FinestraElenco::lstRecordsDblClick);
}

void FinestraElenco::FormShow() {
    SvuotaUltimaChiave(tipo_, Svuotamento::AllaVisualizzazione);
    chiave_->clear();
}

void FinestraElenco::FormClose() {
    lista_->svuota();
}

void FinestraElenco::mostraVoci(VociElenco voci) {
    lista_->impostaVoci(std::move(voci));
    lista_->impostaLarghezzaVoce(Regole(tipo_).larghezzaVoce);
}

// The line keeps the number of the record it was built from: that record,
// and only that one, is chosen.
void FinestraElenco::lstRecordsDblClick(qsizetype riga) {
    // A record number of zero or less chooses nothing, but the dialog is accepted all the same.
    if (const qint64 numero = lista_->numeroRecord(riga); numero > 0) {
        scegli(numero);
    }
    accept();
}

void FinestraElenco::btnTrovaClick() {
    TrovaInLista(*lista_, chiave_->text(), tipo_);
}

void FinestraElenco::btnStampaClick() {
    StampaLista(*lista_, titoloStampa_);
}

void FinestraElenco::btnChiudiClick() {
    reject();
}
