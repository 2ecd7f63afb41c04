/*
 * Adds criteria fields and a search to the result-list window. collegaRicerca wires the list
 * first, then chains Enter through the criteria fields in a ring, and looks up the panels and
 * labels by name. A search empties the list, runs the subclass's cerca and shows how many criteria
 * it used. If the archive cannot be reached, it stops with a message. Otherwise it fills the list,
 * shows the found-count text, swaps the start panel for the results panel and moves the focus to
 * the find key.
 */
#include "common/interfaccia/FinestraRicerca.h"

#include "common/interfaccia/Interazione.h"
#include "common/interfaccia/ListaRisultati.h"
#include "common/interfaccia/RegoleCampi.h"
#include "common/nucleo/Archivio.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

FinestraRicerca::FinestraRicerca(QWidget* proprietario, TipoElenco tipo, QString titoloStampa,
                                 QString (*testoTrovate)(qsizetype))
    : FinestraElenco(proprietario, tipo, std::move(titoloStampa)), testoTrovate_(testoTrovate) {}

FinestraRicerca::~FinestraRicerca() = default;

void FinestraRicerca::collegaRicerca(std::initializer_list<QLineEdit*> criteri) {
    collegaElenco();
    criteri_.assign(criteri);
    for (std::size_t i = 0; i < criteri_.size(); ++i) {
        QLineEdit* criterio = criteri_[i];
        // Enter in each criterion moves to the next one, and the last wraps to the first: with
        // three fields, i = 2 gives (2 + 1) % 3 = 0. FormShow focuses the first field, so the list
        // needs at least one.
        ApplicaRegole({{.campo = criterio, .invio = criteri_[(i + 1) % criteri_.size()]}});
    }
    panAvvio_ = ControlloDisegno<QWidget>(this, "panAvvio");
    panContainer_ = ControlloDisegno<QWidget>(this, "panContainer");
    lblAttendere_ = ControlloDisegno<QLabel>(this, "lblAttendere");
    lblConta_ = ControlloDisegno<QLabel>(this, "lblConta");
    lblTrovate_ = ControlloDisegno<QLabel>(this, "lblTrovate");

    // Pressing the button, by mouse or key, shows the notice before the
    // search starts.
    auto* cerca = ControlloDisegno<QPushButton>(this, "btnCerca");
    connect(cerca, &QPushButton::pressed, this, &FinestraRicerca::btnCercaMouseDown);
    connect(cerca, &QPushButton::clicked, this, &FinestraRicerca::btnCercaClick);
    connect(ControlloDisegno<QPushButton>(this, "btnAnnulla"), &QPushButton::clicked, this,
            &FinestraRicerca::btnAnnullaClick);
}

void FinestraRicerca::FormShow() {
    FinestraElenco::FormShow();
    criteri_.front()->setFocus();
}

void FinestraRicerca::FormClose() {
    FinestraElenco::FormClose();
    lblAttendere_->hide();
}

// Painted at once: the search that follows keeps the event loop busy.
void FinestraRicerca::btnCercaMouseDown() {
    lblAttendere_->show();
    lblAttendere_->repaint();
}

void FinestraRicerca::btnCercaClick() {
    lista()->svuota();
    EsitoRicerca esito = cerca();
    // The count of criteria in use is shown even when the archive could not be read.
    lblConta_->setText(QString::number(esito.criteriInUso));
    if (!esito.accesso) {
        // The criteria stay, and the search can run again.
        InterazioneCorrente().messaggio(this, MessaggioAccessoArchivio);
        return;
    }
    const qsizetype trovate = esito.voci.size();
    mostraVoci(std::move(esito.voci));
    lblTrovate_->setText(testoTrovate_(trovate));

    panContainer_->show();
    panAvvio_->hide();
    // The find-next key starts empty for the new lines, and the focus waits there.
    chiave()->clear();
    chiave()->setFocus();
}

void FinestraRicerca::btnAnnullaClick() {
    reject();
}
