/*
 * Builds an export window on first need: CostruisciDisegno, run once through PreparaDisegno, sets
 * up the design, fixed border, centring and the grid bound to the model, then wires the three
 * buttons and their hints on panInfo. Each showing reloads the model from the archive through the
 * subclass's carica. An export asks first, writes the model to the path the definition gives,
 * warns on failure and offers to open the file. The definition is held by reference, so it must
 * outlive the window.
 */
#include "common/interfaccia/FinestraEsportazione.h"
#include "ui_FinestraEsportazione.h"

#include "common/interfaccia/Finestra.h"
#include "common/interfaccia/Guida.h"
#include "common/interfaccia/Interazione.h"
#include "common/interfaccia/OpenURL.h"
#include "common/interfaccia/Suggerimenti.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <algorithm>

namespace {

const QString domandaEsporta = QStringLiteral(
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del "
    "numero di schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
const QString domandaApri = QStringLiteral("Le schede in archivio sono state esportate con "
                                           "successo.\r\n\r\nSi vuole aprire il file di Excel?");
const QString esportazioneFallita =
    QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che "
                   "il file di Excel non sia già aperto.");

// The grid's row height: every row the same, so that a long archive costs
// nothing to lay out.
constexpr int altezzaRiga = 21;

} // namespace

// The model takes its columns from the same definition that the window keeps by reference.
FinestraEsportazione::FinestraEsportazione(QWidget* proprietario,
                                           const DefinizioneEsportazione& definizione,
                                           const TestiEsportazione& testi)
    : FinestraBase(proprietario), definizione_(definizione), testi_(testi), modello_(definizione) {}

void FinestraEsportazione::CostruisciDisegno() {
    ui = Disegno<Ui::FinestraEsportazione>(this);
    setWindowTitle(testi_.titolo);
    BordoFissoSenzaPulsanti(this);
    CentraSulloSchermo(this);
    preparaGriglia();

    connect(ui->cmdEsporta, &QToolButton::clicked, this, &FinestraEsportazione::cmdEsportaClick);
    connect(ui->cmdGuida, &QToolButton::clicked, this, &FinestraEsportazione::cmdGuidaClick);
    connect(ui->cmdEsci, &QToolButton::clicked, this, &FinestraEsportazione::cmdEsciClick);
    CollegaSuggerimenti(
        ui->panInfo,
        {{ui->cmdEsporta, QStringLiteral("Esporta l'archivio in formato Microsoft Excel.")},
         {ui->cmdGuida, QStringLiteral("Visualizza la pagina della guida sensibile al contesto.")},
         {ui->cmdEsci, QStringLiteral("Esci da questo ambiente di lavoro.")}},
        {this, ui->panContainer, ui->grdRecords->viewport(), ui->barraStato, ui->barraStrumenti});
}

FinestraEsportazione::~FinestraEsportazione() = default;

void FinestraEsportazione::preparaGriglia() {
    QTableView* griglia = ui->grdRecords;
    griglia->setModel(&modello_);
    QHeaderView* righe = griglia->verticalHeader();
    righe->hide();
    righe->setSectionResizeMode(QHeaderView::Fixed);
    righe->setMinimumSectionSize(altezzaRiga);
    righe->setDefaultSectionSize(altezzaRiga);
    // Each column as wide as its header on screen, and at least a share of
    // its width in the file.
    QHeaderView* colonne = griglia->horizontalHeader();
    colonne->setSectionResizeMode(QHeaderView::Interactive);
    const QFontMetrics metrica(colonne->font());
    for (int c = 0; c < modello_.columnCount(); ++c) {
        const QString intestazione = modello_.headerData(c, Qt::Horizontal).toString();
        // Column 0 has no entry in the definition's columns and gets a fixed 50, so column c reads
        // colonne[c - 1]. A file width of 100 gives at least 100 * 3 / 5 = 60, a header 80 pixels
        // wide gives 80 + 24 = 104, and the larger of the two is used.
        const int minima = c == 0 ? 50 : definizione_.colonne[c - 1].esportata.larghezza * 3 / 5;
        griglia->setColumnWidth(c, std::max(minima, metrica.horizontalAdvance(intestazione) + 24));
    }
}

void FinestraEsportazione::FormShow() {
    // The result of carica is dropped, so a stopped reading leaves the rows read so far and shows
    // no message.
    carica(modello_);
}

void FinestraEsportazione::cmdEsportaClick() {
    // A no to the first question returns before anything is written.
    if (!InterazioneCorrente().domanda(this, domandaEsporta)) {
        return;
    }
    const QString percorso = PercorsoEsportazione(definizione_);
    // On a failed write, only the warning is shown and nothing is offered to open.
    if (!modello_.esportaSuFile(percorso)) {
        InterazioneCorrente().messaggio(this, esportazioneFallita);
        return;
    }
    // The file is opened only on a yes; a no leaves it written at the path.
    if (InterazioneCorrente().domanda(this, domandaApri)) {
        TMisc::Open(percorso);
    }
}

void FinestraEsportazione::cmdGuidaClick() {
    MostraGuida(
        this, testi_.titoloGuida,
        {QStringLiteral("Il pulsante di esportazione scrive %1 in un foglio di lavoro di Microsoft "
                        "Excel, che può essere aperto da qualsiasi programma in grado di leggere i "
                        "file XLS, come Open Office, Libre Office e Microsoft Office.")
             .arg(testi_.contenuto),
         QStringLiteral("Dopo l'apertura della finestra con la griglia delle schede, un clic "
                        "sull'icona di Excel crea subito il file XLS; rispondendo sì alla domanda "
                        "che segue, il file viene aperto immediatamente."),
         QStringLiteral("Il file così aperto va poi salvato su disco con un nome qualsiasi.")});
}

void FinestraEsportazione::cmdEsciClick() {
    // For a dialog, close() ends through done(), so FormClose runs here as it does for every other
    // way of ending.
    close();
}
