/*
 * Runs the launcher window. The constructor maximises it and wires each image and text button to
 * its handler from one table. The three area handlers show a working window and then hide the
 * launcher. The others run the information or credits dialog, show the general guide, open the
 * maker's web page or end the program. Closing the launcher ends the whole program, like its exit
 * image does, while hiding it for an area does not.
 */
#include "shell/Avvio.h"

#include "Configurazione.h"
#include "common/interfaccia/Dialogo.h"
#include "common/interfaccia/FinestraBase.h"
#include "common/interfaccia/Guida.h"
#include "common/interfaccia/OpenURL.h"
#include "customers/Clienti.h"
#include "receipts/MenuRicevute.h"
#include "shell/Info.h"
#include "shell/Produttore.h"
#include "shell/Programma.h"
#include "shell/Splash.h"
#include "summaries/MenuRiepLavoro.h"
#include "ui_Avvio.h"

#include <QCloseEvent>

TfrmAvvio* frmAvvio = nullptr;

namespace {

// The general guide to the whole program.
QStringList ParagrafiGuida() {
    // The first-access password comes from the same configuration value that the store tool
    // enciphers into the shipped store. It fills the %1 of the password paragraph below, so the
    // guide and the store agree only while both take it from configurazione::primaPassword.
    const QString primaPassword = QString::fromUtf8(configurazione::primaPassword);
    // Each string is one paragraph, in reading order: the program's purpose and the work at the
    // entrance, the receipt card and its buttons, ticket and receipt printing, and the receipt
    // search. Then come the summaries and export, the customer records with attachments and
    // checks, the earnings chart, archives and network use, the password, and copying the folder.
    // A new topic belongs beside its neighbours, and the list is rebuilt on every guide click.
    return {
        QStringLiteral(
            "Quadrivello è il programma pensato per i gestori di parcheggi a pagamento che non "
            "dispongono di casse automatiche: all'arrivo di ogni veicolo l'operatore registra il "
            "cliente e il veicolo, indica l'inizio e la fine della sosta e la tariffa oraria, e il "
            "programma calcola l'importo dovuto, applicando se occorre uno sconto."),
        QStringLiteral(
            "Il lavoro all'ingresso è semplice: il cliente paga in anticipo la sosta richiesta, "
            "riceve la ricevuta e lascia il tagliando ben visibile sul cruscotto del veicolo. Il "
            "tagliando riporta in grande l'ora di fine sosta: chi ritira il veicolo dopo "
            "quell'ora paga una penale."),
        QStringLiteral(
            "Il pulsante Ricevute e Tagliandi apre l'area delle ricevute. Le ricevute sono "
            "conservate in un archivio per ogni anno: per prima cosa si scrive l'anno, di quattro "
            "cifre (il programma propone quello in corso), e si preme \"Apri\"."),
        QStringLiteral(
            "Nella scheda della ricevuta il pulsante Nuovo prepara una scheda vuota, Salva "
            "archivia la scheda nuova o aggiorna quella visualizzata, Trova cerca una scheda in "
            "archivio e le frecce scorrono le schede dalla prima all'ultima. Il numero tra le "
            "frecce è la posizione della scheda in archivio; è vuoto per una scheda nuova."),
        QStringLiteral(
            "Ogni scheda riporta la data di emissione, il veicolo e la targa, il cliente, la data "
            "e l'ora di inizio e di fine della sosta, il totale delle ore, la tariffa oraria, "
            "l'eventuale sconto, il totale dovuto e il modo di pagamento."),
        QStringLiteral(
            "Il pulsante \"Calcola ore >>\" calcola le ore di sosta tra l'inizio e la fine, anche "
            "per soste di più giorni; le ore si possono anche scrivere a mano. Il pulsante "
            "\"Calcola >>\" calcola il totale dovuto, che viene comunque ricalcolato prima di ogni "
            "salvataggio e di ogni stampa."),
        QStringLiteral(
            "La tariffa oraria usata per ultima viene ricordata: alla successiva apertura della "
            "scheda il programma la propone di nuovo, così non occorre riscriverla ogni volta."),
        QStringLiteral(
            "Con il pulsante LOGO si indicano la denominazione della ditta, con indirizzo e "
            "recapiti, e il suo logo: compaiono sui tagliandi e sulle ricevute stampate."),
        QStringLiteral(
            "Una scheda nuova riporta già la data di oggi come data di emissione e come date di "
            "inizio e di fine della sosta, e l'ora attuale come inizio della sosta. Le piccole "
            "immagini accanto ai campi inseriscono con un clic la data di oggi o l'ora attuale; "
            "i campi delle date si compilano scegliendo il giorno sul calendario."),
        QStringLiteral(
            "Il pulsante accanto al campo Cliente apre la ricerca tra i clienti abituali: con un "
            "doppio clic sul cliente scelto, il nome con il telefono, il veicolo, la targa, la "
            "tariffa e il modo di pagamento passano nella scheda senza doverli riscrivere."),
        QStringLiteral(
            "Prima di salvare, il programma controlla i dati della scheda. Il tagliando e la "
            "ricevuta si stampano con i pulsanti \"Stampa tagliando\" e \"Stampa ricevuta\" e "
            "riportano sempre i dati visibili sullo schermo."),
        QStringLiteral(
            "Il tagliando occupa la metà superiore di un foglio A4: a sinistra la targa, l'inizio "
            "della sosta e in caratteri grandi l'ora di fine sosta, a destra le condizioni del "
            "servizio. Si taglia lungo la linea tratteggiata."),
        QStringLiteral(
            "La ricevuta si stampa in due copie sullo stesso foglio A4: la copia superiore per il "
            "cliente, quella inferiore per la ditta, separate da una linea di taglio."),
        QStringLiteral(
            "La ricerca delle ricevute accetta più filtri insieme: vengono elencate le ricevute "
            "che li soddisfano tutti. Nell'elenco si può cercare un testo e stamparlo; un doppio "
            "clic apre la ricevuta scelta nella scheda."),
        QStringLiteral(
            "I pulsanti M, T e A della scheda mostrano il riepilogo mensile, trimestrale e "
            "annuale delle ricevute dell'anno aperto, con il totale incassato; ogni riepilogo si "
            "può consultare e stampare."),
        QStringLiteral(
            "Il pulsante di esportazione trasferisce l'intero archivio dell'anno in un file che "
            "si apre con Microsoft Excel o con un altro foglio di calcolo."),
        QStringLiteral(
            "Il pulsante Clienti Abituali apre l'anagrafica dei clienti. Ogni scheda raccoglie i "
            "dati anagrafici e di residenza, i telefoni, il fax e la posta elettronica, il codice "
            "fiscale e la partita IVA, la carta di credito e l'IBAN, il documento di "
            "riconoscimento, il veicolo abituale con la targa, la tariffa oraria concordata e le "
            "note."),
        QStringLiteral(
            "Come per le ricevute, il pulsante Nuovo prepara una scheda vuota, Salva archivia la "
            "scheda nuova o aggiorna quella visualizzata e le frecce scorrono l'archivio."),
        QStringLiteral(
            "Nel campo delle questioni in sospeso si annota ciò che resta da fare con il cliente; "
            "la casella \"Da ricontattare\" lo inserisce nell'elenco dei clienti da ricontattare, "
            "che si apre con il pulsante apposito e si può stampare."),
        QStringLiteral(
            "Il pulsante Duplica copia la scheda salvata in una scheda nuova: è comodo per i "
            "clienti con più veicoli, per i quali basta cambiare veicolo e targa e salvare."),
        QStringLiteral(
            "La ricerca dei clienti accetta più filtri insieme; un doppio clic sul cliente scelto "
            "ne apre la scheda."),
        QStringLiteral(
            "A ogni scheda si possono allegare fino a tre file, per esempio la copia di un "
            "documento o di un contratto, ciascuno con una breve descrizione. I file vengono "
            "copiati nella cartella Documenti_Allegati del programma e si aprono con un clic."),
        QStringLiteral(
            "Accanto ai campi del codice fiscale, della partita IVA, della carta di credito e "
            "dell'IBAN quattro pulsanti verificano il dato con il suo carattere o le sue cifre "
            "di controllo."),
        QStringLiteral(
            "Per una partita IVA valida il programma indica anche l'ufficio IVA provinciale che "
            "l'ha rilasciata, e per una carta di credito valida il suo circuito."),
        QStringLiteral(
            "Il pulsante accanto all'indirizzo di posta elettronica apre il programma di posta con "
            "un nuovo messaggio indirizzato al cliente."),
        QStringLiteral(
            "La scheda del cliente si può vedere in anteprima, stampare su un foglio A4 o salvare "
            "nel file Contatto.pdf, che il programma si offre di aprire."),
        QStringLiteral(
            "L'intero archivio dei clienti si esporta in un file per Microsoft Excel o per un "
            "altro foglio di calcolo."),
        QStringLiteral(
            "Il pulsante Riepilogo Incassi elenca le ricevute emesse a un cliente o per una "
            "targa tra due giorni dello stesso anno, con il totale incassato; l'elenco si può "
            "consultare e stampare."),
        QStringLiteral(
            "Il grafico degli incassi, che si apre dall'area delle ricevute, mostra l'incasso di "
            "ogni mese di un anno come istogramma tridimensionale o come grafico a torta."),
        QStringLiteral(
            "Gli importi del grafico sono arrotondati all'euro: per gli importi esatti si usano i "
            "riepiloghi."),
        QStringLiteral(
            "Nel grafico si sceglie l'anno da visualizzare, si passa dall'istogramma alla torta e "
            "si stampa il grafico nel numero di copie desiderato."),
        QStringLiteral(
            "Tutti gli archivi, le ricevute di ogni anno e i clienti, si possono esportare in "
            "file per Microsoft Excel, per elaborarli o conservarli in un foglio di calcolo."),
        QStringLiteral(
            "Gli archivi sono normali file nella cartella del programma: più postazioni collegate "
            "in una rete locale possono lavorare sugli stessi archivi avviando il programma da "
            "una cartella condivisa."),
        QStringLiteral(
            "L'accesso al programma è protetto da una password, che si può cambiare in ogni "
            "momento con il pulsante \"Cambia password\" della finestra di accesso. Maiuscole e "
            "minuscole si equivalgono."),
        QStringLiteral("Al primo accesso la password è %1: è bene sostituirla subito con una "
                       "password personale.")
            .arg(primaPassword),
        QStringLiteral(
            "Il programma non richiede installazione: basta copiare la sua cartella su una "
            "chiavetta USB o su un disco esterno per usarlo su un altro computer, con tutti i "
            "suoi archivi."),
        QStringLiteral(
            "Copiare la cartella del programma è anche il modo più rapido per fare una copia di "
            "sicurezza di tutti gli archivi: conviene farla spesso."),
        QStringLiteral(
            "Quadrivello è stato pensato per essere semplice: poche finestre, pulsanti chiari e "
            "una guida in ogni area. Buon lavoro!"),
    };
}

} // namespace

// Disegno builds ui in the initialiser list, so every ui-> widget used in the body already exists.
TfrmAvvio::TfrmAvvio(QWidget* proprietario)
    : QWidget(proprietario), ui(Disegno<Ui::TfrmAvvio>(this)) {
    setWindowState(Qt::WindowMaximized);
    // Each row pairs a clickable widget with a member-function pointer. The image and the text
    // button of each working area share one handler, so the first six rows cover the three areas
    // in pairs and the other five are images alone. A new button needs one new row; the loop gives
    // it the hand cursor and its connection.
    const struct {
        QAbstractButton* immagine;
        void (TfrmAvvio::*gestore)();
    } comandi[] = {
        {ui->imgRicevute, &TfrmAvvio::imgRicevuteClick},
        {ui->btnRicevute, &TfrmAvvio::imgRicevuteClick},
        {ui->imgClienti, &TfrmAvvio::imgClientiClick},
        {ui->btnClienti, &TfrmAvvio::imgClientiClick},
        {ui->imgRiepilogo, &TfrmAvvio::imgRiepilogoClick},
        {ui->btnRiepilogo, &TfrmAvvio::imgRiepilogoClick},
        {ui->imgInfo, &TfrmAvvio::imgInfoClick},
        {ui->imgCopyright, &TfrmAvvio::imgCopyrightClick},
        {ui->imgGuida, &TfrmAvvio::imgGuidaClick},
        {ui->imgSito, &TfrmAvvio::imgSitoClick},
        {ui->imgEsci, &TfrmAvvio::imgEsciClick},
    };
    for (const auto& c : comandi) {
        c.immagine->setCursor(Qt::PointingHandCursor);
        // The launcher is the context object, so each connection ends when the launcher is
        // destroyed. Each c.gestore is called on the launcher itself.
        connect(c.immagine, &QAbstractButton::clicked, this, c.gestore);
    }
}

TfrmAvvio::~TfrmAvvio() = default;

// The base handler runs first, then TerminaProgramma, so the title bar's close does the same as
// the exit image. hide() in the area handlers sends no close event, so leaving for an area never
// reaches here.
void TfrmAvvio::closeEvent(QCloseEvent* evento) {
    QWidget::closeEvent(evento);
    TerminaProgramma();
}

// The three working areas show their window, then hide the launcher.
void TfrmAvvio::imgRicevuteClick() {
    // frmMenuRicevute must already point to a built window. Showing it before hiding the launcher
    // keeps one of the two on screen throughout.
    frmMenuRicevute->show();
    hide();
}

void TfrmAvvio::imgClientiClick() {
    // frmClienti must already point to a built window; the order is the same as for the receipts
    // area.
    frmClienti->show();
    hide();
}

void TfrmAvvio::imgRiepilogoClick() {
    // frmMenuRiepLavoro must already point to a built window; the order is the same as for the
    // other two areas.
    frmMenuRiepLavoro->show();
    hide();
}

void TfrmAvvio::imgInfoClick() {
    // The information window runs as a dialog with the launcher as parent, and the launcher is not
    // hidden meanwhile.
    EseguiDialogo<TfrmInfo>(this);
}

void TfrmAvvio::imgCopyrightClick() {
    // The credits image reuses the splash window, run the same way as the information dialog.
    EseguiDialogo<TfrmSplash>(this);
}

void TfrmAvvio::imgGuidaClick() {
    // The title and the freshly built paragraphs go to MostraGuida with the launcher as parent.
    MostraGuida(this, QStringLiteral("Uno sguardo a Quadrivello."), ParagrafiGuida());
}

void TfrmAvvio::imgSitoClick() {
    // The maker's page from Produttore::sitoWeb goes to TMisc::Open, and no result is checked
    // here.
    TMisc::Open(Produttore::sitoWeb);
}

void TfrmAvvio::imgEsciClick() {
    // Ends the program the same way closing the window does, without passing through closeEvent.
    TerminaProgramma();
}
