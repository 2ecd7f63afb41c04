/*
 * Shows the income statement for the request handed over by ImpostaRichiesta, reading it afresh
 * each time the window is shown and emptying the list on close. Its buttons search the list, print
 * it with the interval and total labels, show the guide and close the window.
 */
#include "summaries/RiepLavoro.h"
#include "ui_RiepLavoro.h"

#include "common/interfaccia/Guida.h"
#include "common/interfaccia/ListaRisultati.h"
#include "common/interfaccia/StampaElenco.h"
#include "common/nucleo/Testo.h"

IstanzaGlobale<TfrmRiepLavoro> frmRiepLavoro;

namespace {

QStringList ParagrafiGuida() {
    return {
        QStringLiteral(
            "Il Riepilogo Incassi mostra gli incassi delle ricevute emesse ai clienti del "
            "parcheggio in un qualsiasi intervallo di tempo, con il nome del cliente e/o la targa "
            "del suo veicolo come filtri di ricerca."),
        QStringLiteral(
            "Per ottenerlo si indicano l'anno solare, il cliente e/o la targa, la data di inizio e "
            "quella di fine dell'intervallo, e si preme il pulsante \"Visualizza riepilogo\"."),
        QStringLiteral(
            "Ogni riga riporta la data di emissione, il cliente, il tipo di veicolo, la targa, "
            "l'ora di inizio e di fine della sosta e l'importo totale."),
        QStringLiteral(
            "Lasciando in bianco i campi di ricerca si ottengono le ricevute di tutti i clienti "
            "nell'intervallo indicato. Il riepilogo si può stampare con il pulsante \"Stampa "
            "riepilogo\"."),
    };
}

} // namespace

TfrmRiepLavoro::TfrmRiepLavoro(QWidget* proprietario) : FinestraBase(proprietario) {}

void TfrmRiepLavoro::CostruisciDisegno() {
    // The design is built here, not in the constructor; the list's item width comes from the rules
    // for this kind of list.
    ui = Disegno<Ui::TfrmRiepLavoro>(this);
    // A window of its own, with the usual title-bar buttons, that opens maximised.
    setWindowFlag(Qt::Window);
    setWindowState(Qt::WindowMaximized);
    ui->lstRecords->impostaLarghezzaVoce(Regole(TipoElenco::RiepLavoro).larghezzaVoce);
    connect(ui->btnTrova, &QPushButton::clicked, this, &TfrmRiepLavoro::btnTrovaClick);
    connect(ui->btnStampa, &QPushButton::clicked, this, &TfrmRiepLavoro::btnStampaClick);
    connect(ui->btnEsci, &QPushButton::clicked, this, &TfrmRiepLavoro::btnEsciClick);
    connect(ui->imgGuida, &QToolButton::clicked, this, &TfrmRiepLavoro::imgGuidaClick);
}

TfrmRiepLavoro::~TfrmRiepLavoro() = default;

void TfrmRiepLavoro::ImpostaRichiesta(const RichiestaIncassi& richiesta) {
    richiesta_ = richiesta;
}

void TfrmRiepLavoro::FormShow() {
    // Reads the request stored beforehand; without a call to ImpostaRichiesta, the
    // default-constructed request is read.
    EsitoIncassi esito = LeggiIncassi(richiesta_);
    // Count, title, lines and total are set before the completeness test, so a reading that
    // stopped still shows what it reached.
    ui->lblConta->setText(QString::number(esito.criteri));
    ui->titTipologia->setText(esito.titolo);
    ui->lstRecords->impostaVoci(std::move(esito.voci));
    ui->lblTotCosti->setText(esito.testoTotale);
    if (!esito.completa()) {
        // The lines read so far stay; the interval keeps its design text.
        return;
    }
    // Only a complete reading sets the interval label and moves the focus to the search field.
    ui->lblIntervallo->setText(esito.intervallo);
    ui->txtTrova->setFocus();
}

void TfrmRiepLavoro::FormClose() {
    ui->lstRecords->svuota();
}

void TfrmRiepLavoro::btnTrovaClick() {
    // Searches the list for the text of the search field, under the rules of this kind of list.
    TrovaInLista(*ui->lstRecords, ui->txtTrova->text(), TipoElenco::RiepLavoro);
}

void TfrmRiepLavoro::btnStampaClick() {
    // The heading repeats the trimmed title label, and the closing lines the trimmed interval and
    // total labels, so the print shows what the window shows.
    StampaLista(*ui->lstRecords,
                QStringLiteral("Riepilogo incassi - Cliente: ") + Taglia(ui->titTipologia->text()),
                {QStringLiteral("- - - - - - - - - - - - - - - -"),
                 QStringLiteral("INTERVALLO SELEZIONATO:    ") + Taglia(ui->lblIntervallo->text()),
                 QStringLiteral("TOTALE IMPORTI INCASSATI:  € ") + Taglia(ui->lblTotCosti->text())},
                PrimaDellaStampa::RifiutaVuotoEChiedi);
}

void TfrmRiepLavoro::imgGuidaClick() {
    MostraGuida(this, QStringLiteral("Applicazione Riepilogo Incassi."), ParagrafiGuida());
}

void TfrmRiepLavoro::btnEsciClick() {
    close();
}
