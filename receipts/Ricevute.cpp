/*
 * Runs the receipt card. The constructor sets the field rules, the hover hints and the button
 * handlers. campi_ reads the value controls into a TRicevuta and writes fields back into them.
 * scheda_ loads and saves records in the archive whose path lblFile holds, so ApriArchivio must
 * run before anything reads or writes the archive. FormShow reads the hourly tariff from the
 * settings file and starts a new card; FormClose writes the tariff back and shows the launcher.
 * Computing the hours and the amount, saving and printing all read the card through Scheda() and
 * write their results back through campi_.
 */
#include "receipts/Ricevute.h"
#include "ui_Ricevute.h"

#include "common/interfaccia/Dialogo.h"
#include "common/interfaccia/Guida.h"
#include "common/interfaccia/Interazione.h"
#include "common/interfaccia/Navigazione.h"
#include "common/interfaccia/RegoleCampi.h"
#include "common/interfaccia/Suggerimenti.h"
#include "common/interfaccia/Tasti.h"
#include "common/nucleo/Archivio.h"
#include "common/nucleo/Formati.h"
#include "common/nucleo/Impostazione.h"
#include "common/nucleo/Orologio.h"
#include "common/nucleo/Testo.h"
#include "customers/AperturaClienti.h"
#include "receipts/Calendario.h"
#include "receipts/ExpRicevute.h"
#include "receipts/GuidaRicevute.h"
#include "receipts/Logo.h"
#include "receipts/SchedaRicevuta.h"
#include "receipts/StampaRic.h"
#include "receipts/StampaTagliando.h"
#include "receipts/TrovaRicevute.h"
#include "summaries/AperturaRiepiloghi.h"

#include <QKeyEvent>

TfrmRicevute* frmRicevute = nullptr;

namespace {

// The hourly tariff outlives the card.
const Impostazione tariffaOraria{QStringLiteral("Quadrivello.ini"),
                                 QStringLiteral("Tariffa Oraria"), QStringLiteral("Ricevuta")};
// FormClose shows this when the tariff cannot be written; each \n\r pair breaks the line, so the
// two pairs leave a blank line between the paragraphs.
const QString tariffaNonSalvata = QStringLiteral(
    "Attenzione: non è stato possibile memorizzare la tariffa oraria nel file "
    "Quadrivello.ini.\n\r\n\rAccertarsi di possedere i privilegi di scrittura nella cartella di "
    "installazione del programma.");

} // namespace

// A failed save is a warning on this card; a failed browse an error.
TfrmRicevute::TfrmRicevute(QWidget* proprietario)
    : FinestraBase(proprietario), ui(Disegno<Ui::TfrmRicevute>(this)), campi_(this),
      scheda_(this, ui->lblPosizione, campi_, Riquadro::Avviso,
              [this] { return ArchivioRicevute(Archivio()); }) {
    // campi_ is built before scheda_ and handed to it. The archive lambda reads lblFile each time
    // it runs, so it always follows the year that ApriArchivio set last.
    setWindowState(Qt::WindowMaximized);
    // The rules, hints and handlers are set once, here; the contents of the card are filled only
    // by FormShow and NuovaScheda.
    regoleCampi();
    suggerimenti();
    comandi();
}

TfrmRicevute::~TfrmRicevute() = default;

void TfrmRicevute::ApriArchivio(const QString& anno) {
    // The year is passed on as given; the path built from it is what Archivio() later reads back,
    // trimmed.
    ui->lblFile->setText(PercorsoArchivioRicevute(anno));
    setWindowTitle(QStringLiteral(" Quadrivello - Emissione ricevute e tagliandi anno ") + anno);
    // txtAnno feeds Anno(), which the three summaries receive together with the archive path.
    ui->txtAnno->setText(anno);
}

QString TfrmRicevute::Archivio() const {
    return Taglia(ui->lblFile->text());
}

QString TfrmRicevute::Anno() const {
    return Taglia(ui->txtAnno->text());
}

void TfrmRicevute::ImpostaCampo(TRicevuta::Campo campo, const QString& valore) {
    campi_.imposta(campo, valore);
}

TRicevuta TfrmRicevute::Scheda() const {
    return campi_.record();
}

void TfrmRicevute::CaricaScheda(const TRicevuta& ricevuta, qint64 numero) {
    scheda_.carica(ricevuta, numero);
}

void TfrmRicevute::NuovaScheda() {
    // The clock is read once, so the dates and the start time come from the same instant. With two
    // reads near midnight, the date and the hour could fall on different days.
    const QDateTime adesso = Orologio::Adesso();
    const QString oggi = Formati::ScriviData(adesso.date());
    ui->txtData->setText(oggi);
    ui->txtVeicolo->clear();
    ui->txtTarga->clear();
    ui->txtCliente->clear();
    ui->txtDataInizio->setText(oggi);
    // The hour and the minute are written separately into the two start edits; for example, 9:05
    // puts 9 in txtDaOre and 5 in txtDaMin, each as ScriviOra writes it.
    ui->txtDaOre->setText(Formati::ScriviOra(adesso.time().hour()));
    ui->txtDaMin->setText(Formati::ScriviOra(adesso.time().minute()));
    ui->txtDataFine->setText(oggi);
    // The end time starts at 00 and 00 and the total hours at 0, until the operator fills in the
    // end and presses the hours button.
    ui->txtAOre->setText(QStringLiteral("00"));
    ui->txtAMin->setText(QStringLiteral("00"));
    ui->txtTotOre->setText(QStringLiteral("0"));
    // txtTariffa is not touched, so the tariff read from the settings file, or typed on the last
    // card, stays on the new card.
    ui->txtSconto->setText(QStringLiteral("0,00"));
    // The amount shows the same TotaleDaCalcolare text that every rule writes when the amount
    // becomes stale; it stays until btnTotale computes a value.
    ui->txtTotale->setText(TotaleDaCalcolare);
    ui->txtPagamento->clear();
    // Clears the record number that CaricaScheda set, so the new card is no longer tied to the
    // record shown before.
    scheda_.svuotaNumero();
    ui->txtVeicolo->setFocus();
}

void TfrmRicevute::FormShow() {
    // The text kept in the settings file as it is, whole.
    campi_.imposta(TRicevuta::Tariffa, tariffaOraria.leggi().value_or(QString()));
    // An empty or missing setting (value_or gives an empty text) or an all-blank one shows 0,00
    // instead.
    if (Taglia(ui->txtTariffa->text()).isEmpty()) {
        ui->txtTariffa->setText(QStringLiteral("0,00"));
    }
    // NuovaScheda runs after the tariff is set and leaves it alone, so the first card starts with
    // that tariff.
    NuovaScheda();
}

void TfrmRicevute::FormClose() {
    // The tariff is written trimmed, exactly as it stands on the card at closing. A failed write
    // only shows the message; the launcher is still shown.
    if (!tariffaOraria.scrivi(Taglia(ui->txtTariffa->text()))) {
        InterazioneCorrente().errore(this, tariffaNonSalvata);
    }
    Navigazione::MostraAvvio();
}

void TfrmRicevute::cmdNuovoClick() {
    NuovaScheda();
}

void TfrmRicevute::cmdSalvaClick() {
    // The amount is computed first, and Scheda() is read only afterwards, so the checks and the
    // record saved see the fresh total and not TotaleDaCalcolare.
    btnTotaleClick();
    // btnTotaleClick left the focus on btnTotale; moving it here makes the next Tab continue from
    // the save button.
    ui->cmdSalva->setFocus();
    const TRicevuta scheda = Scheda();
    // Only the first failed check is reported, and its field gets the focus; nothing is written in
    // that case.
    if (const auto avviso = ControllaScheda(scheda)) {
        mostraAvviso(*avviso);
        return;
    }
    scheda_.salva(scheda);
}

void TfrmRicevute::cmdEsciClick() {
    close();
}

void TfrmRicevute::mostraAvviso(const Avviso& avviso) {
    InterazioneCorrente().avviso(this, avviso.testo);
    // campi_.controllo maps the field named in the warning back to its control on the card.
    campi_.controllo(avviso.campo)->setFocus();
}

void TfrmRicevute::btnCalcolaOreClick() {
    // CalcolaOre works on the card as typed. It can clear the amount even when it fails, so the
    // stale-total text is written before the warning is shown.
    const EsitoOre esito = CalcolaOre(Scheda());
    if (esito.totaleAzzerato) {
        ui->txtTotale->setText(TotaleDaCalcolare);
    }
    if (esito.avviso) {
        mostraAvviso(*esito.avviso);
        return;
    }
    // Reached only without a warning, and the result is dereferenced there, so CalcolaOre must
    // fill ore whenever it gives no warning.
    campi_.imposta(TRicevuta::TotOre, *esito.ore);
}

void TfrmRicevute::btnTotaleClick() {
    // The field being typed in runs its exit rule before the values are read.
    ui->btnFocus->setFocus();
    TRicevuta scheda = Scheda();
    // CalcolaImporto rewrites the copy in place. Only the four fields below are copied back to the
    // screen, so every other control keeps its text exactly as typed.
    CalcolaImporto(scheda);
    for (const auto campo :
         {TRicevuta::TotOre, TRicevuta::Tariffa, TRicevuta::Sconto, TRicevuta::Totale}) {
        campi_.imposta(campo, scheda[campo]);
    }
    // Off the hidden button: the next Tab goes on from "Calcola >>" (save and
    // print then move it to their own button).
    ui->btnTotale->setFocus();
}

void TfrmRicevute::cmdGuidaClick() {
    MostraGuida(this, TitoloGuidaRicevute, GuidaRicevute());
}

// The receipt chosen there is shown as stored, with its number, so that a
// later save overwrites it.
void TfrmRicevute::cmdTrovaClick() {
    // The search window is told which archive to read before it runs; when no receipt is chosen,
    // the card stays as it is.
    const std::optional<RicevutaScelta> scelta = EseguiDialogo<TfrmTrovaRicevute>(
        this, [this](TfrmTrovaRicevute& t) { t.ImpostaArchivio(Archivio()); });
    if (scelta) {
        CaricaScheda(scelta->scheda, scelta->numero);
    }
}

void TfrmRicevute::btnLogoClick() {
    EseguiDialogo<TfrmLogo>(this);
}

// A customer chosen in the register fills the customer, vehicle, plate,
// tariff and payment; the record number and the amount stay as they are.
void TfrmRicevute::impClienteClick() {
    if (const std::optional<ClienteScelto> scelto = ScegliCliente(this)) {
        // Each pair is written into its control through campi_, so this goes through the same path
        // as FormShow and the other writers.
        for (const auto& [campo, testo] : CampiDaCliente(scelto->scheda)) {
            campi_.imposta(campo, testo);
        }
    }
}

DatiScheda TfrmRicevute::DatiStampa() const {
    // The position and the year are taken as shown, untrimmed, next to the fields of the card.
    return {Scheda(), ui->lblPosizione->text(), ui->txtAnno->text()};
}

template <typename FinestraStampa> void TfrmRicevute::stampa(QWidget* comando) {
    // Computing first keeps a stale amount off the sheet. The focus then goes back to the pressed
    // command, because btnTotaleClick moved it to btnTotale.
    btnTotaleClick();
    comando->setFocus();
    // A new print window is built on each call and receives the card data before it runs.
    EseguiDialogo<FinestraStampa>(this,
                                  [this](FinestraStampa& f) { f.impostaScheda(DatiStampa()); });
}

void TfrmRicevute::cmdStampaTagClick() {
    stampa<TfrmStampaTagliando>(ui->cmdStampaTag);
}

void TfrmRicevute::cmdStampaRicClick() {
    stampa<TfrmStampaRic>(ui->cmdStampaRic);
}

void TfrmRicevute::cmdRiepMensileClick() {
    // Each summary receives the current archive path and year; the three summary handlers differ
    // only in the call they make.
    MostraRiepilogoMensile(this, Archivio(), Anno());
}

void TfrmRicevute::cmdRiepTrimestraleClick() {
    MostraRiepilogoTrimestrale(this, Archivio(), Anno());
}

void TfrmRicevute::cmdRiepAnnualeClick() {
    MostraRiepilogoAnnuale(this, Archivio(), Anno());
}

void TfrmRicevute::cmdEsportaClick() {
    EseguiDialogo<TfrmExpRicevute>(this,
                                   [this](TfrmExpRicevute& e) { e.ImpostaArchivio(Archivio()); });
}

void TfrmRicevute::btnFocusClick() {
    // btnTotaleClick gives this hidden button the focus so that the edit being typed in runs its
    // exit rule; a click on it only trims the amount text.
    ui->txtTotale->setText(Taglia(ui->txtTotale->text()));
}

void TfrmRicevute::apriCalendario(TRicevuta::Campo campo) {
    // With no date chosen, the edit is left unchanged; a chosen date is written in the same format
    // as the dates NuovaScheda fills in.
    if (const std::optional<QDate> data = EseguiDialogo<TfrmCalendario>(this)) {
        campi_.imposta(campo, Formati::ScriviData(*data));
    }
}

void TfrmRicevute::regoleCampi() {
    // Any key in a date edit but Backspace, Delete and Tab opens the date
    // picker; the date chosen goes into that edit.
    const auto calendario = [this](TRicevuta::Campo campo) {
        return [this, campo] {
            apriCalendario(campo);
        };
    };
    // Every key in the hours, the tariff and the discount makes the amount stale.
    const auto daCalcolare = [this] {
        ui->txtTotale->setText(TotaleDaCalcolare);
    };
    // Exit rules for the four hour and minute edits: UscitaOraMinuti receives 23 as the highest
    // hour and 59 as the highest minute.
    const auto ore = [](const QString& t) {
        return UscitaOraMinuti(t, 23);
    };
    const auto minuti = [](const QString& t) {
        return UscitaOraMinuti(t, 59);
    };
    // Enter moves along the card: vehicle, plate, customer, start date, start hour and minute, end
    // date, end hour and minute, total hours, tariff, discount, and then the total button. The
    // plate text goes through TagliaMaiuscolo while it is typed.
    ApplicaRegole({
        {.campo = ui->txtData, .filtro = Filtro::Data, .tastoData = calendario(TRicevuta::Data)},
        {.campo = ui->txtVeicolo, .invio = ui->txtTarga},
        {.campo = ui->txtTarga, .invio = ui->txtCliente, .digitando = TagliaMaiuscolo},
        {.campo = ui->txtCliente, .invio = ui->txtDataInizio},
        {.campo = ui->txtDataInizio,
         .filtro = Filtro::Data,
         .tastoData = calendario(TRicevuta::DataInizio)},
        {.campo = ui->txtDaOre, .invio = ui->txtDaMin, .filtro = Filtro::Cifre, .uscendo = ore},
        {.campo = ui->txtDaMin,
         .invio = ui->txtDataFine,
         .filtro = Filtro::Cifre,
         .uscendo = minuti},
        {.campo = ui->txtDataFine,
         .filtro = Filtro::Data,
         .tastoData = calendario(TRicevuta::DataFine)},
        {.campo = ui->txtAOre, .invio = ui->txtAMin, .filtro = Filtro::Cifre, .uscendo = ore},
        {.campo = ui->txtAMin, .invio = ui->txtTotOre, .filtro = Filtro::Cifre, .uscendo = minuti},
        {.campo = ui->txtTotOre,
         .invio = ui->txtTariffa,
         .filtro = Filtro::CifreVirgola,
         .uscendo = UscitaTotOre,
         .ogniTasto = daCalcolare},
        {.campo = ui->txtTariffa,
         .invio = ui->txtSconto,
         .filtro = Filtro::CifreVirgola,
         .uscendo = UscitaImporto,
         .ogniTasto = daCalcolare},
        {.campo = ui->txtSconto,
         .invio = ui->btnTotale,
         .filtro = Filtro::CifreVirgola,
         .uscendo = UscitaImporto,
         .ogniTasto = daCalcolare},
        {.campo = ui->txtPagamento},
    });
    // A text longer than its field's width (written by a rule or read from
    // the settings file, shown whole) is not typed on: any key but Enter,
    // Backspace, Delete, the left and right arrows, Tab and the modifiers
    // empties it first.
    for (const auto campo : {TRicevuta::TotOre, TRicevuta::Tariffa, TRicevuta::Sconto}) {
        // The cast requires these three controls to be QLineEdit.
        auto* riga = static_cast<QLineEdit*>(campi_.controllo(campo));
        // The width is the field's width in the record. For example, with a width of 6, a
        // 7-character text is emptied by the first key typed into it.
        SuTasto(riga, [riga, larghezza = TRicevuta::campi[campo].larghezza](QKeyEvent* evento) {
            const bool passa = Tasti::Invio(evento) || Tasti::PassaPerCodice(evento) ||
                               Tasti::Tabulazione(evento) || Tasti::Modificatore(evento);
            // A blank text is never cleared. Returning false lets the key reach the edit
            // afterwards, so the key that emptied the edit becomes the first character of the new
            // text.
            if (!passa && !Taglia(riga->text()).isEmpty() && riga->text().size() > larghezza) {
                riga->clear();
            }
            return false;
        });
    }
}

void TfrmRicevute::suggerimenti() {
    const QString data = QStringLiteral("Inserisci la data corrente.");
    const QString ora = QStringLiteral("Inserisci l'ora corrente.");
    const QString calendario = QStringLiteral(
        "Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal "
        "calendario.");
    // Each listed control is linked to its text in panInfo. The three date edits share one text,
    // as do the three date pictures and the two time pictures.
    CollegaSuggerimenti(
        ui->panInfo,
        {
            {ui->cmdNuovo,
             QStringLiteral("Prepara la schermata per l'emissione di una nuova scheda.")},
            {ui->cmdSalva, QStringLiteral("Salva o aggiorna la scheda corrente.")},
            {ui->cmdTrova, QStringLiteral("Trova una scheda in archivio.")},
            {ui->cmdStampaTag, QStringLiteral("Stampa il tagliando corrente.")},
            {ui->cmdStampaRic, QStringLiteral("Stampa la ricevuta corrente.")},
            {ui->cmdPrimo, QStringLiteral("Visualizza la prima scheda in archivio.")},
            {ui->cmdIndietro, QStringLiteral("Visualizza la scheda precedente in archivio.")},
            {ui->cmdAvanti, QStringLiteral("Visualizza la scheda successiva in archivio.")},
            {ui->cmdUltimo, QStringLiteral("Visualizza l'ultima scheda in archivio.")},
            {ui->cmdEsporta,
             QStringLiteral("Esporta le schede in archivio in un file di Microsoft Excel.")},
            {ui->cmdRiepMensile,
             QStringLiteral("Visualizza il riepilogo mensile delle schede emesse.")},
            {ui->cmdRiepTrimestrale,
             QStringLiteral("Visualizza il riepilogo trimestrale delle schede emesse.")},
            {ui->cmdRiepAnnuale,
             QStringLiteral("Visualizza il riepilogo annuale delle schede emesse.")},
            {ui->cmdGuida, QStringLiteral("Visualizza la guida in linea.")},
            {ui->cmdEsci, QStringLiteral("Esci dalla schermata di lavoro corrente.")},
            {ui->btnLogo, QStringLiteral("Carica o modifica il logo della Ditta emittente.")},
            {ui->impCliente, QStringLiteral("Importa i dati dall'archivio dei clienti abituali.")},
            {ui->impData, data},
            {ui->impDataInizio, data},
            {ui->impDataFine, data},
            {ui->impOraInizio, ora},
            {ui->impOraFine, ora},
            {ui->txtData, calendario},
            {ui->txtDataInizio, calendario},
            {ui->txtDataFine, calendario},
            {ui->btnCalcolaOre, QStringLiteral("Calcola il totale delle ore di sosta.")},
            {ui->btnTotale, QStringLiteral("Calcola l'importo totale dovuto.")},
        },
        // The background: the window, the centred panel and the two side pictures.
        {this, ui->sfondo, ui->panCentrale, ui->imgSinistra, ui->imgDestra});
}

void TfrmRicevute::comandi() {
    // Each button is paired with its member handler, and all are connected in the single loop
    // below.
    const std::pair<QAbstractButton*, void (TfrmRicevute::*)()> pulsanti[] = {
        {ui->cmdNuovo, &TfrmRicevute::cmdNuovoClick},
        {ui->cmdSalva, &TfrmRicevute::cmdSalvaClick},
        {ui->cmdTrova, &TfrmRicevute::cmdTrovaClick},
        {ui->cmdRiepMensile, &TfrmRicevute::cmdRiepMensileClick},
        {ui->cmdRiepTrimestrale, &TfrmRicevute::cmdRiepTrimestraleClick},
        {ui->cmdRiepAnnuale, &TfrmRicevute::cmdRiepAnnualeClick},
        {ui->cmdGuida, &TfrmRicevute::cmdGuidaClick},
        {ui->cmdEsci, &TfrmRicevute::cmdEsciClick},
        {ui->btnCalcolaOre, &TfrmRicevute::btnCalcolaOreClick},
        {ui->btnTotale, &TfrmRicevute::btnTotaleClick},
        {ui->btnFocus, &TfrmRicevute::btnFocusClick},
        {ui->btnLogo, &TfrmRicevute::btnLogoClick},
        {ui->impCliente, &TfrmRicevute::impClienteClick},
        {ui->cmdStampaTag, &TfrmRicevute::cmdStampaTagClick},
        {ui->cmdStampaRic, &TfrmRicevute::cmdStampaRicClick},
        {ui->cmdEsporta, &TfrmRicevute::cmdEsportaClick},
    };
    for (const auto& [pulsante, gestore] : pulsanti) {
        connect(pulsante, &QAbstractButton::clicked, this, gestore);
    }

    // The pictures that insert today's date or the current time.
    for (const auto& [immagine, campo] :
         {std::pair{ui->impData, ui->txtData}, std::pair{ui->impDataInizio, ui->txtDataInizio},
          std::pair{ui->impDataFine, ui->txtDataFine}}) {
        // Each lambda keeps its own copy of the edit pointer, so each picture writes today's date
        // into its own edit.
        connect(immagine, &QAbstractButton::clicked, this,
                [campo = campo] { campo->setText(Formati::ScriviData(Orologio::Oggi())); });
    }
    for (const auto& [immagine, ore, minuti] :
         {std::tuple{ui->impOraInizio, ui->txtDaOre, ui->txtDaMin},
          std::tuple{ui->impOraFine, ui->txtAOre, ui->txtAMin}}) {
        connect(immagine, &QAbstractButton::clicked, this, [ore = ore, minuti = minuti] {
            // The clock is read once, so the hour and the minute come from the same instant.
            const QTime adesso = Orologio::Adesso().time();
            ore->setText(Formati::ScriviOra(adesso.hour()));
            minuti->setText(Formati::ScriviOra(adesso.minute()));
        });
    }
}
