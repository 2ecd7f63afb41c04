#include "receipts/Ricevute.h"
#include "ui_Ricevute.h"

#include "common/Archivio.h"
#include "common/CartellaProgramma.h"
#include "common/Formati.h"
#include "common/Guida.h"
#include "common/Ini.h"
#include "common/Interazione.h"
#include "common/Navigazione.h"
#include "common/Orologio.h"
#include "common/Tasti.h"
#include "common/Testo.h"
#include "receipts/Calendario.h"
#include "receipts/GuidaRicevute.h"
#include "receipts/Logo.h"
#include "receipts/StampaRic.h"
#include "receipts/StampaTagliando.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QShowEvent>

TfrmRicevute* frmRicevute = nullptr;

namespace {

const QString fileTariffa = QStringLiteral("Quadrivello.ini");
const QString sezioneTariffa = QStringLiteral("Tariffa Oraria");
const QString chiaveTariffa = QStringLiteral("Ricevuta");
const QString tariffaNonSalvata = QStringLiteral(
    "Attenzione: non è stato possibile memorizzare la tariffa oraria nel file "
    "Quadrivello.ini.\n\r\n\rAccertarsi di possedere i privilegi di scrittura nella cartella di "
    "installazione del programma.");
const QString archivioVuoto = QStringLiteral("L'archivio non contiene nessuna scheda.");

// The archive the year chooser pointed the card at.
ArchivioRicevute ArchivioAperto(const QString& lblFile) {
    return ArchivioRicevute(Taglia(lblFile));
}

// A focus change of the operator's own, not another window coming to the
// front or a context menu opening.
bool UscitaDelCampo(const QEvent* evento) {
    if (evento->type() != QEvent::FocusOut) {
        return false;
    }
    const auto motivo = static_cast<const QFocusEvent*>(evento)->reason();
    return motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason;
}

// Keys that only change the state of others.
bool Modificatore(const QKeyEvent* evento) {
    switch (evento->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}

// How an edit of the card takes its keys.
enum class Ingresso {
    Libero,  // every key; Enter moves on
    Data,    // read-only: Backspace and Delete empty it, other keys open the date picker
    Cifre,   // digits and the four editing keys; Enter moves on
    Importo, // the same and the comma; every key resets the amount
};

} // namespace

TfrmRicevute::TfrmRicevute(QWidget* proprietario)
    : QWidget(proprietario), ui(new Ui::TfrmRicevute) {
    ui->setupUi(this);
    setWindowState(Qt::WindowMaximized);
    campi_ = {ui->txtData,   ui->txtVeicolo, ui->txtTarga,    ui->txtCliente, ui->txtDataInizio,
              ui->txtDaOre,  ui->txtDaMin,   ui->txtDataFine, ui->txtAOre,    ui->txtAMin,
              ui->txtTotOre, ui->txtTariffa, ui->txtSconto,   nullptr,        ui->txtPagamento};
    for (int i = 0; i < TRicevuta::NumeroCampi; ++i) {
        if (campi_[i]) {
            campi_[i]->setMaxLength(TRicevuta::campi[i].larghezza);
        }
    }
    regoleCampi();
    suggerimenti();
    comandi();
}

TfrmRicevute::~TfrmRicevute() {
    delete ui;
}

void TfrmRicevute::ApriArchivio(const QString& anno) {
    ui->lblFile->setText(PercorsoArchivioRicevute(anno));
    setWindowTitle(QStringLiteral(" Quadrivello - Emissione ricevute e tagliandi anno ") + anno);
    ui->txtAnno->setText(anno);
}

void TfrmRicevute::ImpostaCampo(TRicevuta::Campo campo, const QString& valore) {
    imposta(campo, valore);
}

QString TfrmRicevute::testo(TRicevuta::Campo campo) const {
    return campo == TRicevuta::Totale ? ui->txtTotale->text() : campi_[campo]->text();
}

void TfrmRicevute::imposta(TRicevuta::Campo campo, const QString& valore) {
    if (campo == TRicevuta::Totale) {
        ui->txtTotale->setText(valore);
    } else {
        campi_[campo]->setText(valore);
    }
}

QWidget* TfrmRicevute::controllo(TRicevuta::Campo campo) const {
    return campo == TRicevuta::Totale ? static_cast<QWidget*>(ui->txtTotale) : campi_[campo];
}

TRicevuta TfrmRicevute::Scheda() const {
    TRicevuta scheda;
    for (int i = 0; i < TRicevuta::NumeroCampi; ++i) {
        scheda.valori[i] = testo(static_cast<TRicevuta::Campo>(i));
    }
    return scheda;
}

void TfrmRicevute::CaricaScheda(const TRicevuta& ricevuta, qint64 numero) {
    for (int i = 0; i < TRicevuta::NumeroCampi; ++i) {
        imposta(static_cast<TRicevuta::Campo>(i), Taglia(ricevuta.valori[i]));
    }
    ui->lblPosizione->setText(QString::number(numero));
}

void TfrmRicevute::NuovaScheda() {
    const QDateTime adesso = Orologio::adesso();
    const QString oggi = Formati::scriviData(adesso.date());
    ui->txtData->setText(oggi);
    ui->txtVeicolo->clear();
    ui->txtTarga->clear();
    ui->txtCliente->clear();
    ui->txtDataInizio->setText(oggi);
    ui->txtDaOre->setText(Formati::scriviOra(adesso.time().hour()));
    ui->txtDaMin->setText(Formati::scriviOra(adesso.time().minute()));
    ui->txtDataFine->setText(oggi);
    ui->txtAOre->setText(QStringLiteral("00"));
    ui->txtAMin->setText(QStringLiteral("00"));
    ui->txtTotOre->setText(QStringLiteral("0"));
    ui->txtSconto->setText(QStringLiteral("0,00"));
    ui->txtTotale->setText(TotaleDaCalcolare);
    ui->txtPagamento->clear();
    ui->lblPosizione->clear();
    ui->txtVeicolo->setFocus();
}

void TfrmRicevute::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    if (!evento->spontaneous()) {
        FormShow();
    }
}

void TfrmRicevute::closeEvent(QCloseEvent* evento) {
    FormClose();
    evento->accept();
}

void TfrmRicevute::FormShow() {
    const auto tariffa =
        LeggiIni(CartellaProgramma::file(fileTariffa), sezioneTariffa, chiaveTariffa);
    ui->txtTariffa->setText(tariffa.value_or(QString()));
    if (Taglia(ui->txtTariffa->text()).isEmpty()) {
        ui->txtTariffa->setText(QStringLiteral("0,00"));
    }
    NuovaScheda();
}

void TfrmRicevute::FormClose() {
    if (!ScriviIni(CartellaProgramma::file(fileTariffa), sezioneTariffa, chiaveTariffa,
                   Taglia(ui->txtTariffa->text()))) {
        interazione().errore(this, tariffaNonSalvata);
    }
    Navigazione::MostraAvvio();
}

void TfrmRicevute::cmdNuovoClick() {
    NuovaScheda();
}

void TfrmRicevute::cmdSalvaClick() {
    btnTotaleClick();
    ui->cmdSalva->setFocus();
    const TRicevuta scheda = Scheda();
    if (const auto avviso = ControllaScheda(scheda)) {
        mostraAvviso(*avviso);
        return;
    }
    const qint64 numero = NumeroScheda(ui->lblPosizione->text());
    const auto scritto = SalvaScheda(ArchivioAperto(ui->lblFile->text()), scheda, numero);
    if (!scritto) {
        interazione().avviso(this, MessaggioAccessoArchivio);
        return;
    }
    ui->lblPosizione->setText(QString::number(*scritto));
    interazione().informazione(
        this,
        numero == 0
            ? QStringLiteral("La scheda corrente è stata inserita in archivio.")
            : QStringLiteral(
                  "Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
}

void TfrmRicevute::scorri(Scorrimento comando) {
    using Tipo = EsitoScorrimento::Tipo;
    const EsitoScorrimento esito = Scorri(ArchivioAperto(ui->lblFile->text()), comando,
                                          NumeroScheda(ui->lblPosizione->text()));
    switch (esito.tipo) {
    case Tipo::Niente:
        break;
    case Tipo::Vuoto:
        if (esito.svuotaNumero) {
            ui->lblPosizione->clear();
        }
        interazione().informazione(this, archivioVuoto);
        break;
    case Tipo::Errore:
        interazione().errore(this, MessaggioAccessoArchivio);
        break;
    case Tipo::Caricata:
        CaricaScheda(esito.ricevuta, esito.numero);
        break;
    }
}

void TfrmRicevute::cmdPrimoClick() {
    scorri(Scorrimento::Primo);
}

void TfrmRicevute::cmdIndietroClick() {
    scorri(Scorrimento::Indietro);
}

void TfrmRicevute::cmdAvantiClick() {
    scorri(Scorrimento::Avanti);
}

void TfrmRicevute::cmdUltimoClick() {
    scorri(Scorrimento::Ultimo);
}

void TfrmRicevute::cmdEsciClick() {
    close();
}

void TfrmRicevute::mostraAvviso(const Avviso& avviso) {
    interazione().avviso(this, avviso.testo);
    controllo(avviso.campo)->setFocus();
}

void TfrmRicevute::btnCalcolaOreClick() {
    const EsitoOre esito = CalcolaOre(Scheda());
    if (esito.totaleAzzerato) {
        ui->txtTotale->setText(TotaleDaCalcolare);
    }
    if (esito.avviso) {
        mostraAvviso(*esito.avviso);
        return;
    }
    ui->txtTotOre->setText(*esito.ore);
}

void TfrmRicevute::btnTotaleClick() {
    // The field being typed in runs its exit rule before the values are read.
    ui->btnFocus->setFocus();
    TRicevuta scheda = Scheda();
    CalcolaImporto(scheda);
    for (const auto campo :
         {TRicevuta::TotOre, TRicevuta::Tariffa, TRicevuta::Sconto, TRicevuta::Totale}) {
        imposta(campo, scheda[campo]);
    }
    // Off the hidden button: the next Tab goes on from "Calcola >>" (save and
    // print then move it to their own button).
    ui->btnTotale->setFocus();
}

void TfrmRicevute::cmdGuidaClick() {
    MostraGuida(this, TitoloGuidaRicevute, GuidaRicevute());
}

void TfrmRicevute::btnLogoClick() {
    auto* logo = new TfrmLogo(this);
    logo->exec();
    delete logo;
}

DatiScheda TfrmRicevute::DatiStampa() const {
    const TRicevuta r = Scheda();
    return {ui->lblPosizione->text(), ui->txtAnno->text(),    r[TRicevuta::Data],
            r[TRicevuta::Veicolo],    r[TRicevuta::Targa],    r[TRicevuta::Cliente],
            r[TRicevuta::DataInizio], r[TRicevuta::DaOre],    r[TRicevuta::DaMin],
            r[TRicevuta::DataFine],   r[TRicevuta::AOre],     r[TRicevuta::AMin],
            r[TRicevuta::TotOre],     r[TRicevuta::Tariffa],  r[TRicevuta::Sconto],
            r[TRicevuta::Totale],     r[TRicevuta::Pagamento]};
}

template <typename FinestraStampa> void TfrmRicevute::stampa(QWidget* comando) {
    btnTotaleClick();
    comando->setFocus();
    auto* finestra = new FinestraStampa(this);
    finestra->impostaScheda(DatiStampa());
    finestra->exec();
    delete finestra;
}

void TfrmRicevute::cmdStampaTagClick() {
    stampa<TfrmStampaTagliando>(ui->cmdStampaTag);
}

void TfrmRicevute::cmdStampaRicClick() {
    stampa<TfrmStampaRic>(ui->cmdStampaRic);
}

void TfrmRicevute::btnFocusClick() {
    ui->txtTotale->setText(Taglia(ui->txtTotale->text()));
}

void TfrmRicevute::apriCalendario(const QString& modo) {
    auto* calendario = new TfrmCalendario(this);
    calendario->ImpostaModo(modo);
    calendario->exec();
    delete calendario;
}

void TfrmRicevute::regoleCampi() {
    struct Regola {
        QLineEdit* campo;
        Ingresso ingresso;
        QWidget* invio;   // where Enter moves the focus
        const char* modo; // the date picker's mode of a date edit
    };
    const Regola regole[] = {
        {ui->txtData, Ingresso::Data, nullptr, "ricevute_data"},
        {ui->txtVeicolo, Ingresso::Libero, ui->txtTarga, nullptr},
        {ui->txtTarga, Ingresso::Libero, ui->txtCliente, nullptr},
        {ui->txtCliente, Ingresso::Libero, ui->txtDataInizio, nullptr},
        {ui->txtDataInizio, Ingresso::Data, nullptr, "ricevute_datainizio"},
        {ui->txtDaOre, Ingresso::Cifre, ui->txtDaMin, nullptr},
        {ui->txtDaMin, Ingresso::Cifre, ui->txtDataFine, nullptr},
        {ui->txtDataFine, Ingresso::Data, nullptr, "ricevute_datafine"},
        {ui->txtAOre, Ingresso::Cifre, ui->txtAMin, nullptr},
        {ui->txtAMin, Ingresso::Cifre, ui->txtTotOre, nullptr},
        {ui->txtTotOre, Ingresso::Importo, ui->txtTariffa, nullptr},
        {ui->txtTariffa, Ingresso::Importo, ui->txtSconto, nullptr},
        {ui->txtSconto, Ingresso::Importo, ui->btnTotale, nullptr},
        {ui->txtPagamento, Ingresso::Libero, nullptr, nullptr},
    };
    for (const Regola& r : regole) {
        suTasto(r.campo, [this, r](QKeyEvent* evento) {
            if (r.ingresso == Ingresso::Data) {
                if (evento->key() == Qt::Key_Backspace || evento->key() == Qt::Key_Delete) {
                    r.campo->clear();
                    return true;
                }
                if (Tasti::tabulazione(evento) || Modificatore(evento)) {
                    return false;
                }
                apriCalendario(QString::fromLatin1(r.modo));
                return true;
            }
            if (r.ingresso == Ingresso::Importo) {
                ui->txtTotale->setText(TotaleDaCalcolare);
            }
            if (Tasti::invio(evento)) {
                // As a Tab would: the next edit comes with its text selected,
                // ready to be typed over.
                if (r.invio) {
                    r.invio->setFocus(Qt::TabFocusReason);
                }
                return true;
            }
            return r.ingresso != Ingresso::Libero &&
                   !Tasti::ammessoNumerico(evento, r.ingresso == Ingresso::Importo);
        });
    }

    // The normal form of the numeric fields, when the operator leaves them.
    const std::pair<QLineEdit*, QString (*)(const QString&)> uscite[] = {
        {ui->txtDaOre,
         [](const QString& t) {
             return UscitaOraMinuti(t, 23);
         }},
        {ui->txtAOre,
         [](const QString& t) {
             return UscitaOraMinuti(t, 23);
         }},
        {ui->txtDaMin,
         [](const QString& t) {
             return UscitaOraMinuti(t, 59);
         }},
        {ui->txtAMin,
         [](const QString& t) {
             return UscitaOraMinuti(t, 59);
         }},
        {ui->txtTotOre, UscitaTotOre},
        {ui->txtTariffa, UscitaImporto},
        {ui->txtSconto, UscitaImporto},
    };
    for (const auto& [campo, regola] : uscite) {
        suEvento(campo, [campo = campo, regola = regola](QEvent* evento) {
            if (UscitaDelCampo(evento)) {
                campo->setText(regola(campo->text()));
            }
            return false;
        });
    }

    // The plate is kept trimmed and in capitals while it is typed.
    connect(ui->txtTarga, &QLineEdit::textEdited, this, [this](const QString& digitato) {
        const QString targa = MaiuscoloAscii(Taglia(digitato));
        if (targa == digitato) {
            return;
        }
        qsizetype iniziali = 0;
        while (iniziali < digitato.size() && digitato[iniziali].unicode() <= 32) {
            ++iniziali;
        }
        const qsizetype cursore = ui->txtTarga->cursorPosition() - iniziali;
        ui->txtTarga->setText(targa);
        ui->txtTarga->setCursorPosition(
            static_cast<int>(std::clamp<qsizetype>(cursore, 0, targa.size())));
    });
}

void TfrmRicevute::suggerimenti() {
    const QString data = QStringLiteral("Inserisci la data corrente.");
    const QString ora = QStringLiteral("Inserisci l'ora corrente.");
    const QString calendario = QStringLiteral(
        "Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal "
        "calendario.");
    const std::pair<QWidget*, QString> voci[] = {
        {ui->cmdNuovo, QStringLiteral("Prepara la schermata per l'emissione di una nuova scheda.")},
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
    };
    for (const auto& [controllo, suggerimento] : voci) {
        suEvento(controllo, [this, suggerimento = suggerimento](QEvent* evento) {
            if (evento->type() == QEvent::Enter) {
                ui->panInfo->setText(suggerimento);
            }
            return false;
        });
    }
    // Over the background the line goes blank; a mouse move reaches these
    // only where no control lies on top of them.
    for (QWidget* sfondo :
         {static_cast<QWidget*>(this), ui->sfondo, static_cast<QWidget*>(ui->panCentrale),
          static_cast<QWidget*>(ui->imgSinistra), static_cast<QWidget*>(ui->imgDestra)}) {
        sfondo->setMouseTracking(true);
        suEvento(sfondo, [this](QEvent* evento) {
            if (evento->type() == QEvent::MouseMove) {
                ui->panInfo->clear();
            }
            return false;
        });
    }
}

void TfrmRicevute::comandi() {
    const std::pair<QAbstractButton*, void (TfrmRicevute::*)()> pulsanti[] = {
        {ui->cmdNuovo, &TfrmRicevute::cmdNuovoClick},
        {ui->cmdSalva, &TfrmRicevute::cmdSalvaClick},
        {ui->cmdPrimo, &TfrmRicevute::cmdPrimoClick},
        {ui->cmdIndietro, &TfrmRicevute::cmdIndietroClick},
        {ui->cmdAvanti, &TfrmRicevute::cmdAvantiClick},
        {ui->cmdUltimo, &TfrmRicevute::cmdUltimoClick},
        {ui->cmdGuida, &TfrmRicevute::cmdGuidaClick},
        {ui->cmdEsci, &TfrmRicevute::cmdEsciClick},
        {ui->btnCalcolaOre, &TfrmRicevute::btnCalcolaOreClick},
        {ui->btnTotale, &TfrmRicevute::btnTotaleClick},
        {ui->btnFocus, &TfrmRicevute::btnFocusClick},
        {ui->btnLogo, &TfrmRicevute::btnLogoClick},
        {ui->cmdStampaTag, &TfrmRicevute::cmdStampaTagClick},
        {ui->cmdStampaRic, &TfrmRicevute::cmdStampaRicClick},
    };
    for (const auto& [pulsante, gestore] : pulsanti) {
        connect(pulsante, &QAbstractButton::clicked, this, gestore);
    }

    // The pictures that insert today's date or the current time.
    for (const auto& [immagine, campo] :
         {std::pair{ui->impData, ui->txtData}, std::pair{ui->impDataInizio, ui->txtDataInizio},
          std::pair{ui->impDataFine, ui->txtDataFine}}) {
        connect(immagine, &QAbstractButton::clicked, this,
                [campo = campo] { campo->setText(Formati::scriviData(Orologio::oggi())); });
    }
    for (const auto& [immagine, ore, minuti] :
         {std::tuple{ui->impOraInizio, ui->txtDaOre, ui->txtDaMin},
          std::tuple{ui->impOraFine, ui->txtAOre, ui->txtAMin}}) {
        connect(immagine, &QAbstractButton::clicked, this, [ore = ore, minuti = minuti] {
            const QTime adesso = Orologio::adesso().time();
            ore->setText(Formati::scriviOra(adesso.hour()));
            minuti->setText(Formati::scriviOra(adesso.minute()));
        });
    }
}
