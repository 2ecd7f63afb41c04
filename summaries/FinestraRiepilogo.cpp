/*
 * Shared window of the annual, monthly and quarterly summaries, set apart by TipoRiepilogo.
 * ImpostaArchivio must come first: it prepares the form and stores the archive and year.
 * costruisci empties the list and runs LeggiRiepilogo. It then fills the list, title and total.
 * Only a reading that reached the end of the archive swaps the selection panel for the list panel
 * and sets the count. Find, print and help all work on the list as shown.
 */
#include "summaries/FinestraRiepilogo.h"
#include "ui_FinestraRiepilogo.h"

#include "common/interfaccia/Guida.h"
#include "common/interfaccia/ListaRisultati.h"
#include "common/interfaccia/StampaElenco.h"
#include "common/nucleo/Testo.h"
#include "summaries/LetturaRiepilogo.h"

namespace {

// The help of the three summaries.
QStringList ParagrafiGuida() {
    return {
        QStringLiteral(
            "I pulsanti contrassegnati dalle lettere M, T e A nella scheda delle ricevute "
            "visualizzano il riepilogo mensile, trimestrale e annuale delle ricevute emesse."),
        QStringLiteral(
            "Dopo aver premuto il pulsante si sceglie il mese o il trimestre dell'archivio annuale "
            "aperto (per l'intero anno non occorre scegliere nulla) e si preme Visualizza: compare "
            "l'elenco completo delle ricevute, con il totale incassato in fondo."),
        QStringLiteral(
            "Ogni riga riporta la data di emissione, il cliente, il veicolo con la sua targa, "
            "l'ora di inizio e di fine della sosta e l'importo."),
        QStringLiteral(
            "Per trovare una ricevuta si scrive, per esempio, il nome del cliente e si preme "
            "Trova; premendo di nuovo Trova ci si sposta sulla ricevuta successiva dello stesso "
            "cliente."),
        QStringLiteral("Il pulsante Stampa riepilogo stampa il riepilogo visualizzato."),
    };
}

} // namespace

FinestraRiepilogo::FinestraRiepilogo(QWidget* proprietario, TipoRiepilogo tipo)
    : FinestraBase(proprietario), tipo_(std::move(tipo)) {}

void FinestraRiepilogo::CostruisciDisegno() {
    ui = Disegno<Ui::FinestraRiepilogo>(this);
    // A window of its own, with the usual title-bar buttons, that opens maximised.
    setWindowFlag(Qt::Window);
    setWindowState(Qt::WindowMaximized);
    setWindowTitle(tipo_.didascalia);
    ui->titTipologia->setText(tipo_.titoloIniziale);
    // Item width comes from the rules of this list type.
    ui->lstRecords->impostaLarghezzaVoce(Regole(tipo_.elenco).larghezzaVoce);
    // Monthly and quarterly windows open on the selection panel with the list panel hidden; the
    // annual window has nothing to choose, so its selection panel goes.
    if (tipo_.periodicita) {
        ui->panContainer->hide();
        ui->cboSelezione->addItems(VociSelezione(*tipo_.periodicita));
        ui->lblApri->setText(*tipo_.periodicita == Periodicita::Mensile
                                 ? QStringLiteral("Selezionare un mese dell'anno e premere "
                                                  "Visualizza.")
                                 : QStringLiteral("Selezionare un trimestre dell'anno e premere "
                                                  "Visualizza."));
    } else {
        ui->panSelezione->hide();
    }

    connect(ui->btnTrova, &QPushButton::clicked, this, &FinestraRiepilogo::btnTrovaClick);
    connect(ui->btnStampa, &QPushButton::clicked, this, &FinestraRiepilogo::btnStampaClick);
    connect(ui->btnEsci, &QPushButton::clicked, this, &FinestraRiepilogo::btnEsciClick);
    for (QToolButton* guida : {ui->imgGuida, ui->icoGuida}) {
        connect(guida, &QToolButton::clicked, this, &FinestraRiepilogo::imgGuidaClick);
    }
    connect(ui->btnVisualizza, &QPushButton::clicked, this,
            &FinestraRiepilogo::visualizzaSelezione);
    connect(ui->icoEsci, &QToolButton::clicked, this, &FinestraRiepilogo::close);
}

FinestraRiepilogo::~FinestraRiepilogo() = default;

void FinestraRiepilogo::ImpostaArchivio(const QString& archivio, const QString& anno) {
    // The form's controls are written next, so PreparaDisegno runs first.
    PreparaDisegno();
    archivio_ = archivio;
    anno_ = anno;
    ui->lblAnno->setText(anno);
}

bool FinestraRiepilogo::costruisci(const QString& selezione) {
    // Clears the remembered find key for this list type, so the next Trova starts afresh.
    UltimaChiave(tipo_.elenco).clear();
    ui->txtTrova->clear();
    ui->lblTotale->setText(QStringLiteral("0,00"));
    // The lines shown go before the reading, which writes its own into
    // their memory (VociElenco).
    ui->lstRecords->svuota();

    EsitoRiepilogo esito =
        LeggiRiepilogo({archivio_, anno_, tipo_.periodicita, selezione, ui->titTipologia->text()});
    // Read before esito.voci is moved out into the list.
    const QString conteggio = esito.testoConteggio();
    ui->lstRecords->impostaVoci(std::move(esito.voci));
    ui->titTipologia->setText(esito.titolo);
    ui->lblTotale->setText(esito.testoTotale);
    // A partial reading still shows its lines, title and total.
    if (!esito.completa()) {
        // The lines read so far stay; the count, the panels and the focus
        // stay as they were.
        return false;
    }
    // Only a complete reading sets the count, swaps the panels and moves the focus to the find
    // field.
    ui->panInfo->setText(conteggio);
    ui->panSelezione->hide();
    ui->panContainer->show();
    ui->txtTrova->setFocus();
    return true;
}

void FinestraRiepilogo::mostraSelezione() {
    // Starts on the first month or quarter.
    ui->cboSelezione->setCurrentIndex(0);
    ui->cboSelezione->setFocus();
}

void FinestraRiepilogo::visualizzaSelezione() {
    // The combo's text is the selection that LeggiRiepilogo receives; a failed reading leaves the
    // selection panel up.
    costruisci(ui->cboSelezione->currentText());
}

void FinestraRiepilogo::FormClose() {
    // Empties the list on close so the lines are not kept.
    ui->lstRecords->svuota();
}

void FinestraRiepilogo::btnTrovaClick() {
    // Repeated presses move to the next match, using the key state that costruisci clears.
    TrovaInLista(*ui->lstRecords, ui->txtTrova->text(), tipo_.elenco);
}

void FinestraRiepilogo::btnStampaClick() {
    // Heading with the trimmed type; footer of 26 dashes and the trimmed total.
    StampaLista(
        *ui->lstRecords, QStringLiteral("Tipologia riepilogo: ") + Taglia(ui->titTipologia->text()),
        {QString(26, u'-'), QStringLiteral("TOTALE:       ") + Taglia(ui->lblTotale->text())});
}

void FinestraRiepilogo::imgGuidaClick() {
    MostraGuida(this, QStringLiteral("Riepilogo ricevute emesse."), ParagrafiGuida());
}

void FinestraRiepilogo::btnEsciClick() {
    close();
}

RiepilogoPeriodo::RiepilogoPeriodo(QWidget* proprietario, TipoRiepilogo tipo)
    : FinestraRiepilogo(proprietario, std::move(tipo)) {}
