/*
 * Runs the customer card window, which binds every field of a TSchedaCliente to a control through
 * campi_ and leaves loading, browsing, saving and the record number to scheda_. Each showing
 * starts a new card with number 0. A save with a name and with every field fitting the archive
 * goes to scheda_, and browsing, the search or the recontact list load a record with its number,
 * so that the next save overwrites that record. Attachments travel only through the six hidden
 * labels, read and written with Allegati and ImpostaAllegati. The province lists, the field rules,
 * the hints and the button connections are all set once, in the constructor.
 */
#include "customers/Clienti.h"
#include "ui_Clienti.h"

#include "checks/AperturaControlli.h"
#include "common/interfaccia/Dialogo.h"
#include "common/interfaccia/Guida.h"
#include "common/interfaccia/Interazione.h"
#include "common/interfaccia/Navigazione.h"
#include "common/interfaccia/OpenURL.h"
#include "common/interfaccia/RegoleCampi.h"
#include "common/interfaccia/Suggerimenti.h"
#include "common/interfaccia/Tasti.h"
#include "common/nucleo/Archivio.h"
#include "common/nucleo/Testo.h"
#include "customers/AllegaCartella.h"
#include "customers/AperturaClienti.h"
#include "customers/CampiCliente.h"
#include "customers/ExpClienti.h"
#include "customers/GuidaClienti.h"
#include "customers/Ricontatta.h"
#include "customers/SchedaInformativa.h"

#include <QComboBox>
#include <QEvent>
#include <QLayout>
#include <QScrollArea>

// Starts as null here.
TfrmClienti* frmClienti = nullptr;

namespace {

// A province list with no item chosen; its text stays.
void SenzaScelta(QComboBox* provincia) {
    // The text is read first because clearing the index of an editable combo box also clears its
    // edit text; it is then put back, so "RM" typed in the field stays "RM" with no item chosen.
    const QString testo = provincia->currentText();
    provincia->setCurrentIndex(-1);
    provincia->setEditText(testo);
}

} // namespace

// A failed save and a failed browse are both shown as errors on this card.
TfrmClienti::TfrmClienti(QWidget* proprietario)
    : FinestraBase(proprietario), ui(Disegno<Ui::TfrmClienti>(this)), campi_(this),
      scheda_(this, ui->lblPosizione, campi_, Riquadro::Errore,
              [] { return ArchivioContatti(PercorsoArchivioContatti()); }) {
    // The window opens maximized; scorrimento lets the card scroll where the screen is still too
    // small.
    setWindowState(Qt::WindowMaximized);
    for (QComboBox* provincia : {ui->txtProvNasc, ui->txtProvRes}) {
        // Each of the two province lists gets the same 112 codes from Province.
        provincia->addItems(Province());
        // Adding items to an empty combo box selects the first one, so the selection is cleared at
        // once and both lists start blank.
        provincia->setCurrentIndex(-1);
        // The chosen item is cleared before the field takes the focus.
        SuEvento(provincia, [provincia](QEvent* evento) {
            if (evento->type() == QEvent::FocusIn) {
                SenzaScelta(provincia);
            }
            // False lets the focus event go on to the combo box as usual.
            return false;
        });
    }
    // These three run once, after the lists are filled; comandi connects each button exactly once.
    regoleCampi();
    suggerimenti();
    comandi();
}

TfrmClienti::~TfrmClienti() = default;

void TfrmClienti::CaricaScheda(const TSchedaCliente& scheda, qint64 numero) {
    // scheda_ trims the fields, sets the recontact box, writes the attachments and the number into
    // lblPosizione.
    scheda_.carica(scheda, numero);
}

TSchedaCliente TfrmClienti::Scheda() const {
    // Read straight from the controls, so unsaved edits are included.
    return campi_.record();
}

qint64 TfrmClienti::Numero() const {
    return scheda_.numero();
}

AllegatiCliente TfrmClienti::Allegati() const {
    AllegatiCliente allegati;
    // File01 + i and Desc01 + i rely on the three file fields and the three description fields
    // each being consecutive in the field order.
    for (int i = 0; i < 3; ++i) {
        allegati.file[i] = Taglia(campi_.testo(TSchedaCliente::Campo(TSchedaCliente::File01 + i)));
        allegati.descrizione[i] =
            Taglia(campi_.testo(TSchedaCliente::Campo(TSchedaCliente::Desc01 + i)));
    }
    return allegati;
}

void TfrmClienti::ImpostaAllegati(const AllegatiCliente& allegati) {
    for (int i = 0; i < 3; ++i) {
        // Only the six hidden labels change; campi_ holds them like any other field, so the next
        // Scheda includes them.
        campi_.imposta(TSchedaCliente::Campo(TSchedaCliente::File01 + i), allegati.file[i]);
        campi_.imposta(TSchedaCliente::Campo(TSchedaCliente::Desc01 + i), allegati.descrizione[i]);
    }
}

void TfrmClienti::FormShow() {
    // scorrimento runs first, so the new card is loaded into a card that is already in its scroll
    // area.
    scorrimento();
    // Each showing starts with an empty card and number 0, whatever was on screen before the
    // window was closed.
    cmdNuovoClick();
}

// The card scrolls on a screen too small for it. The scroll area takes the
// background at the first showing: given it when the window is created, it
// would lay the whole card out during the program's start.
void TfrmClienti::scorrimento() {
    // After the first showing the background's parent is the scroll area's viewport, so later
    // showings stop here and the area is never built twice.
    if (ui->shpSfondo->parentWidget() != this) {
        return;
    }
    auto* area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("scrSfondo"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    // replaceWidget hands back the layout item that held the background, which the caller owns, so
    // it is deleted; nothing is deleted when the background is not found in the layout.
    delete layout()->replaceWidget(ui->shpSfondo, area);
    // setWidget reparents the background into the area, which changes the parent tested above.
    area->setWidget(ui->shpSfondo);
    // A child added to a window that is already showing stays hidden until it is shown.
    area->show();
}

void TfrmClienti::FormClose() {
    // Nothing is saved or asked: the next showing starts a new card.
    Navigazione::MostraAvvio();
}

void TfrmClienti::cmdNuovoClick() {
    // The province selections are cleared before loading, so the lists keep no chosen item from
    // the earlier card.
    SenzaScelta(ui->txtProvNasc);
    SenzaScelta(ui->txtProvRes);
    campi_.carica(SchedaClienteNuova());
    // Number 0 marks a new card, so the next save adds a record instead of overwriting one.
    scheda_.svuotaNumero();
    ui->txtCliente->setFocus();
}

void TfrmClienti::cmdSalvaClick() {
    // A name of spaces alone counts as empty.
    if (Taglia(ui->txtCliente->text()).isEmpty()) {
        InterazioneCorrente().avviso(
            this, QStringLiteral("Attenzione: per salvare la scheda è necessario "
                                 "indicare il nome del cliente."));
        ui->txtCliente->setFocus();
        return;
    }
    // The card is read once, so the length check and the save work on the same texts.
    const TSchedaCliente scheda = Scheda();
    if (const auto lungo = CampoClienteTroppoLungo(scheda)) {
        InterazioneCorrente().avviso(this, lungo->avviso);
        // The field too long gets the focus; nothing is focused when campi_ has no control for it.
        if (QWidget* campo = campi_.controllo(static_cast<TSchedaCliente::Campo>(lungo->campo))) {
            campo->setFocus();
        }
        return;
    }
    // A failed save is shown as an error by scheda_.
    scheda_.salva(scheda);
}

void TfrmClienti::cmdDuplicaClick() {
    // A card never saved has number 0 and nothing in the archive to copy.
    if (Numero() == 0) {
        InterazioneCorrente().avviso(
            this, QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto "
                                 "dopo che questa è stata inserita in archivio."));
        return;
    }
    // A new card with the same data and no attachments.
    ImpostaAllegati({});
    // With number 0 the copy is saved as a new record and the original stays untouched.
    scheda_.svuotaNumero();
    // Archive access is tested only after the attachments and number are cleared; on failure the
    // card stays cleared and the error is shown.
    if (!ArchivioContatti(PercorsoArchivioContatti()).tocca()) {
        InterazioneCorrente().errore(this, MessaggioAccessoArchivio);
        return;
    }
    ui->txtCliente->setFocus();
    InterazioneCorrente().informazione(
        this, QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda "
                             "corrente.\n\r\n\rAl termine premere Salva per inserire la scheda in "
                             "archivio."));
}

void TfrmClienti::controlla(Controllo controllo, const QString& valore) {
    // Every check window gets the value trimmed, whichever button opened it.
    ApriControllo(this, controllo, Taglia(valore));
}

void TfrmClienti::btnCodFiscClick() {
    // A tax code of digits only is a company's, which is its VAT number.
    const QString codice = ui->txtCodFisc->text();
    // For example "01234567890" opens the VAT number check, while "RSSMRA80A01H501U" opens the tax
    // code check; the untrimmed text is passed, and controlla trims it.
    controlla(CodiceFiscaleNumerico(codice) ? Controllo::PartitaIva : Controllo::CodFisc, codice);
}

void TfrmClienti::btnPartitaIvaClick() {
    controlla(Controllo::PartitaIva, ui->txtPartitaIva->text());
}

void TfrmClienti::btnCartaClick() {
    controlla(Controllo::Carta, ui->txtCarta->text());
}

void TfrmClienti::btnIbanClick() {
    controlla(Controllo::Iban, ui->txtIban->text());
}

void TfrmClienti::btnEmailClick() {
    // The typed address is percent-encoded first, so whatever it holds cannot add parts to the
    // link.
    TMisc::Open(CollegamentoPosta(ui->txtEmail->text()));
}

// The slots applied there go onto the card; the archive changes only at the
// next save.
void TfrmClienti::cmdFileClick() {
    // The dialog starts with the card's current attachments. An empty result, when the dialog
    // closed without applying, leaves the labels as they are.
    const std::optional<AllegatiCliente> allegati = EseguiDialogo<TfrmAllegaCartella>(
        this, [this](TfrmAllegaCartella& allega) { allega.ImpostaAllegati(Allegati()); });
    if (allegati) {
        ImpostaAllegati(*allegati);
    }
}

// The customer chosen there or in the recontact list is loaded into this
// card, with its number.
void TfrmClienti::cmdTrovaClick() {
    // Both choosers return an optional customer that carica loads only when one was chosen.
    carica(ScegliCliente(this));
}

void TfrmClienti::cmdRicontattaClick() {
    carica(EseguiDialogo<TfrmRicontatta>(this));
}

void TfrmClienti::carica(const std::optional<ClienteScelto>& scelto) {
    // Nothing chosen leaves the card and its number exactly as they were.
    if (scelto) {
        CaricaScheda(scelto->scheda, scelto->numero);
    }
}

void TfrmClienti::cmdEsportaClick() {
    // The export dialog reads the archive on its own; its result is not used here.
    EseguiDialogo<TfrmExpClienti>(this);
}

// The printed card, its preview and its PDF file show the card as it
// stands on screen, saved or not.
void TfrmClienti::cmdAnteprimaClick() {
    // Scheda reads the controls at the moment of the click, so unsaved edits appear in the
    // preview.
    AnteprimaSchedaInformativa(this, Scheda());
}

void TfrmClienti::cmdStampaClick() {
    StampaSchedaInformativa(this, Scheda());
}

void TfrmClienti::cmdPDFClick() {
    EsportaSchedaInformativa(this, Scheda());
}

void TfrmClienti::cmdGuidaClick() {
    MostraGuida(this, TitoloGuidaClienti, GuidaClienti());
}

void TfrmClienti::cmdEsciClick() {
    close();
}

void TfrmClienti::regoleCampi() {
    // Enter moves each field to the next one listed, and the last one goes back to the customer
    // name, so the keyboard walks the card in a loop. The text transforms apply while typing or
    // when the field is left, and the filters limit which characters the card number, the VAT
    // number and the tariff accept. The tariff runs UscitaTariffa when left, so "12" becomes
    // "12,00".
    ApplicaRegole({
        {.campo = ui->txtCliente, .invio = ui->txtDataNasc},
        {.campo = ui->txtDataNasc, .invio = ui->txtComuneNasc},
        {.campo = ui->txtComuneNasc, .invio = ui->txtProvNasc},
        {.campo = ui->txtProvNasc,
         .invio = ui->txtSesso,
         .digitando = TagliaMaiuscolo,
         .uscendo = TagliaMaiuscolo},
        {.campo = ui->txtSesso, .invio = ui->txtRecapito, .digitando = MaiuscoloAscii},
        {.campo = ui->txtRecapito, .invio = ui->txtIndirizzoRes},
        {.campo = ui->txtIndirizzoRes, .invio = ui->txtProvRes},
        {.campo = ui->txtProvRes,
         .invio = ui->txtComuneRes,
         .digitando = TagliaMaiuscolo,
         .uscendo = TagliaMaiuscolo},
        {.campo = ui->txtComuneRes, .invio = ui->txtCapRes},
        {.campo = ui->txtCapRes, .invio = ui->txtEstremi, .digitando = MaiuscoloAscii},
        {.campo = ui->txtEstremi, .invio = ui->txtTelCasa},
        {.campo = ui->txtTelCasa, .invio = ui->txtTelUff},
        {.campo = ui->txtTelUff, .invio = ui->txtTelCel},
        {.campo = ui->txtTelCel, .invio = ui->txtFax},
        {.campo = ui->txtFax, .invio = ui->txtEmail},
        {.campo = ui->txtEmail, .invio = ui->txtCodFisc, .digitando = Taglia, .uscendo = Taglia},
        {.campo = ui->txtCodFisc, .invio = ui->txtCarta, .digitando = TagliaMaiuscolo},
        {.campo = ui->txtCarta, .invio = ui->txtScadeCarta, .filtro = Filtro::Cifre},
        {.campo = ui->txtScadeCarta, .invio = ui->txtPartitaIva},
        {.campo = ui->txtPartitaIva, .invio = ui->txtIban, .filtro = Filtro::Cifre},
        {.campo = ui->txtIban, .invio = ui->txtDocumento, .digitando = TagliaMaiuscolo},
        {.campo = ui->txtDocumento, .invio = ui->txtEnteRil},
        {.campo = ui->txtEnteRil, .invio = ui->txtDataRil},
        {.campo = ui->txtDataRil, .invio = ui->txtVeicolo},
        {.campo = ui->txtVeicolo, .invio = ui->txtTarga},
        {.campo = ui->txtTarga, .invio = ui->txtPrezzo, .digitando = TagliaMaiuscolo},
        {.campo = ui->txtPrezzo,
         .invio = ui->txtQuestioni,
         .filtro = Filtro::CifreVirgola,
         .uscendo = UscitaTariffa},
        // Enter skips the check box.
        {.campo = ui->txtQuestioni, .invio = ui->txtNote},
        {.campo = ui->txtNote, .invio = ui->txtCliente},
    });
}

void TfrmClienti::suggerimenti() {
    // Pairs each button, the check box and the check buttons with its hint for panInfo.
    CollegaSuggerimenti(
        ui->panInfo,
        {
            {ui->cmdNuovo,
             QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda.")},
            {ui->cmdDuplica, QStringLiteral("Prepara la schermata per la registrazione di una "
                                            "nuova scheda duplicando i dati correnti.")},
            {ui->cmdFile, QStringLiteral("Allega file alla scheda corrente.")},
            {ui->cmdSalva, QStringLiteral("Salva la scheda corrente in archivio.")},
            {ui->cmdTrova, QStringLiteral("Trova una scheda in archivio.")},
            {ui->cmdAnteprima, QStringLiteral("Visualizza l'anteprima di stampa.")},
            {ui->cmdStampa, QStringLiteral("Stampa la scheda corrente.")},
            {ui->cmdPDF, QStringLiteral("Esporta la scheda in formato PDF.")},
            {ui->cmdRicontatta,
             QStringLiteral("Visualizza il riepilogo dei clienti da ricontattare.")},
            {ui->cmdEsporta,
             QStringLiteral("Esporta le schede in archivio in un file di Microsoft Excel.")},
            {ui->cmdGuida, QStringLiteral("Visualizza la guida in linea.")},
            {ui->cmdEsci, QStringLiteral("Esci dalla schermata di lavoro corrente.")},
            {ui->cmdPrimo, QStringLiteral("Visualizza la prima scheda in archivio.")},
            {ui->cmdIndietro, QStringLiteral("Visualizza la scheda precedente in archivio.")},
            {ui->cmdAvanti, QStringLiteral("Visualizza la scheda successiva in archivio.")},
            {ui->cmdUltimo, QStringLiteral("Visualizza l'ultima scheda in archivio.")},
            {ui->btnEmail, QStringLiteral("Invia una e-mail all'indirizzo indicato.")},
            {ui->btnCodFisc, QStringLiteral("Controlla il codice fiscale.")},
            {ui->btnPartitaIva, QStringLiteral("Controlla il numero di partita IVA.")},
            {ui->btnCarta, QStringLiteral("Controlla il numero di carta di credito.")},
            {ui->btnIban, QStringLiteral("Controlla l'IBAN.")},
            {ui->chkRicontatta, QStringLiteral("Annota che il cliente è da ricontattare per "
                                               "questioni in sospeso.")},
        },
        // The background: the window, the panel, the five sections with their
        // pictures, the command column, the two strips and the record number.
        {this, ui->shpSfondo, ui->panContainer, ui->panSezioni, ui->shpSezione1, ui->shpSezione2,
         ui->shpSezione3, ui->shpSezione4, ui->shpSezione5, ui->imgAnagrafica, ui->imgContatti,
         ui->imgPagamenti, ui->imgVeicolo, ui->imgNote, ui->shpComandi, ui->shpScorrimento,
         ui->panInfo, ui->lblPosizione});
}

void TfrmClienti::comandi() {
    // Each button is paired with its handler as a member pointer, so that one loop makes every
    // connection.
    const std::pair<QAbstractButton*, void (TfrmClienti::*)()> pulsanti[] = {
        {ui->cmdNuovo, &TfrmClienti::cmdNuovoClick},
        {ui->cmdDuplica, &TfrmClienti::cmdDuplicaClick},
        {ui->cmdFile, &TfrmClienti::cmdFileClick},
        {ui->cmdSalva, &TfrmClienti::cmdSalvaClick},
        {ui->cmdTrova, &TfrmClienti::cmdTrovaClick},
        {ui->cmdAnteprima, &TfrmClienti::cmdAnteprimaClick},
        {ui->cmdStampa, &TfrmClienti::cmdStampaClick},
        {ui->cmdPDF, &TfrmClienti::cmdPDFClick},
        {ui->cmdRicontatta, &TfrmClienti::cmdRicontattaClick},
        {ui->cmdEsporta, &TfrmClienti::cmdEsportaClick},
        {ui->cmdGuida, &TfrmClienti::cmdGuidaClick},
        {ui->cmdEsci, &TfrmClienti::cmdEsciClick},
        {ui->btnCodFisc, &TfrmClienti::btnCodFiscClick},
        {ui->btnPartitaIva, &TfrmClienti::btnPartitaIvaClick},
        {ui->btnCarta, &TfrmClienti::btnCartaClick},
        {ui->btnIban, &TfrmClienti::btnIbanClick},
        {ui->btnEmail, &TfrmClienti::btnEmailClick},
    };
    for (const auto& [pulsante, gestore] : pulsanti) {
        // The clicked signal's flag is dropped, since each handler takes no arguments.
        connect(pulsante, &QAbstractButton::clicked, this, gestore);
    }
}
