/*
 * Runs the income statement request window. The constructor fills the day and month combos, caps
 * the edits' lengths, installs the Enter, filter and leave rules, and ties both year labels to the
 * year edit. Pressing Visualizza shows the wait label and paints it at once; the click that
 * follows checks the request through ControllaRichiestaIncassi and shows the two dates. It then
 * either reports the refusal and moves focus to the field it names, or runs TfrmRiepLavoro through
 * EseguiDialogo with the checked request. Any std::exception on that path ends in the
 * archive-not-accessible message.
 */
#include "summaries/MenuRiepLavoro.h"
#include "ui_MenuRiepLavoro.h"

#include "common/interfaccia/Dialogo.h"
#include "common/interfaccia/Interazione.h"
#include "common/interfaccia/Navigazione.h"
#include "common/interfaccia/RegoleCampi.h"
#include "common/interfaccia/TestoIntero.h"
#include "common/nucleo/Orologio.h"
#include "common/nucleo/Testo.h"
#include "customers/AperturaClienti.h"
#include "summaries/PeriodiRiepilogo.h"
#include "summaries/RichiestaIncassi.h"
#include "summaries/RiepLavoro.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>
#include <exception>

// The window's global handle, null until it is assigned.
TfrmMenuRiepLavoro* frmMenuRiepLavoro = nullptr;

namespace {

// A day or a month is chosen from the list: any other text that reached a
// combo is emptied when the combo is left.
QString UscitaGiorno(const QString& testo) {
    return GiornoInElenco(testo) ? testo : QString();
}

QString UscitaMese(const QString& testo) {
    // NumeroMese gives 0 for a text that names no month, so such a text is emptied.
    return NumeroMese(testo) > 0 ? testo : QString();
}

// The names of the month combos: "Gennaio" to "Dicembre".
QStringList VociMesi() {
    QStringList nomi;
    for (const QStringView nome : NomiMesi) {
        nomi << nome.toString();
    }
    return nomi;
}

// A year label is as wide as the widest four digits of its font (or its
// design text), whatever it shows: the panel keeps its place and size, and
// its lines their wrapping, while the year is typed digit by digit.
void LarghezzaDiQuattroCifre(QLabel* anno) {
    // Polishing applies the style sheet before the metrics are read; without it the width would be
    // measured in the default font.
    anno->ensurePolished();
    const QFontMetrics metrica = anno->fontMetrics();
    int cifra = 0;
    for (char16_t c = u'0'; c <= u'9'; ++c) {
        cifra = std::max(cifra, metrica.horizontalAdvance(QChar(c)));
    }
    // Example: with every digit 8 pixels wide the label is at least 32 pixels wide, or as wide as
    // "ANNO" if that is wider.
    anno->setMinimumWidth(std::max(4 * cifra, metrica.horizontalAdvance(QStringLiteral("ANNO"))));
}

QStringList Giorni() {
    QStringList elenco;
    for (int giorno = 1; giorno <= 31; ++giorno) {
        // Items "01" to "31", padded with zeros to two characters to match the edit's length limit
        // of 2.
        elenco << QStringLiteral("%1").arg(giorno, 2, 10, QChar(u'0'));
    }
    return elenco;
}

} // namespace

TfrmMenuRiepLavoro::TfrmMenuRiepLavoro(QWidget* proprietario)
    : FinestraBase(proprietario), ui(Disegno<Ui::TfrmMenuRiepLavoro>(this)) {
    setWindowState(Qt::WindowMaximized);
    ui->txtAnno->setMaxLength(4);
    ui->txtCliente->setMaxLength(50);
    ui->txtTarga->setMaxLength(12);
    for (QComboBox* giorno : {ui->txtGiornoInizio, ui->txtGiornoFine}) {
        giorno->addItems(Giorni());
        giorno->lineEdit()->setMaxLength(2);
    }
    for (QComboBox* mese : {ui->txtMeseInizio, ui->txtMeseFine}) {
        mese->addItems(VociMesi());
        // Nine characters hold the longest month name, "Settembre".
        mese->lineEdit()->setMaxLength(9);
    }
    for (QComboBox* combo :
         {ui->txtGiornoInizio, ui->txtMeseInizio, ui->txtGiornoFine, ui->txtMeseFine}) {
        // NoInsert keeps typed text out of the item lists, and index -1 leaves each combo with no
        // day or month chosen.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCurrentIndex(-1);
    }

    // Each rule names the widget that Enter moves to. The year takes digits only, the combos
    // accept only list text and are emptied on leaving by the Uscita functions, and the plate goes
    // through TagliaMaiuscolo as it is typed.
    ApplicaRegole({
        {.campo = ui->txtAnno, .invio = ui->txtCliente, .filtro = Filtro::Cifre},
        {.campo = ui->txtCliente, .invio = ui->txtTarga},
        {.campo = ui->txtTarga, .invio = ui->txtGiornoInizio, .digitando = TagliaMaiuscolo},
        {.campo = ui->txtGiornoInizio,
         .invio = ui->txtMeseInizio,
         .filtro = Filtro::Elenco,
         .uscendo = UscitaGiorno},
        {.campo = ui->txtMeseInizio,
         .invio = ui->txtGiornoFine,
         .filtro = Filtro::Elenco,
         .uscendo = UscitaMese},
        {.campo = ui->txtGiornoFine,
         .invio = ui->txtMeseFine,
         .filtro = Filtro::Elenco,
         .uscendo = UscitaGiorno},
        {.campo = ui->txtMeseFine,
         .invio = ui->btnVisualizza,
         .filtro = Filtro::Elenco,
         .uscendo = UscitaMese},
    });
    // The dates are always built in the year typed: both year labels follow
    // the year edit.
    connect(ui->txtAnno, &QLineEdit::textChanged, this, [this](const QString& anno) {
        ui->lblAnnoInizio->setText(Taglia(anno));
        ui->lblAnnoFine->setText(Taglia(anno));
    });

    // pressed fires before clicked, so the wait label is already on screen when the click handler
    // starts the slow reading.
    connect(ui->btnVisualizza, &QPushButton::pressed, this,
            &TfrmMenuRiepLavoro::btnVisualizzaMouseDown);
    connect(ui->btnVisualizza, &QPushButton::clicked, this,
            &TfrmMenuRiepLavoro::btnVisualizzaClick);
    connect(ui->btnEsci, &QPushButton::clicked, this, &TfrmMenuRiepLavoro::btnEsciClick);
    connect(ui->impCodTariffa, &QAbstractButton::clicked, this,
            &TfrmMenuRiepLavoro::impCodTariffaClick);
}

TfrmMenuRiepLavoro::~TfrmMenuRiepLavoro() = default;

void TfrmMenuRiepLavoro::nascondiAttesa() {
    ui->lblAttendere->hide();
}

void TfrmMenuRiepLavoro::FormShow() {
    // Measured once the style sheet has given the labels their font.
    LarghezzaDiQuattroCifre(ui->lblAnnoInizio);
    LarghezzaDiQuattroCifre(ui->lblAnnoFine);
    ui->txtCliente->clear();
    ui->txtTarga->clear();
    for (QComboBox* combo :
         {ui->txtGiornoInizio, ui->txtMeseInizio, ui->txtGiornoFine, ui->txtMeseFine}) {
        combo->setCurrentIndex(-1);
        combo->clearEditText();
    }
    // setText emits textChanged, so the proposed year also fills both year labels.
    ui->txtAnno->setText(Orologio::Oggi().toString(QStringLiteral("yyyy")));
    // Focus goes to the customer, since the year is already proposed.
    ui->txtCliente->setFocus();
}

void TfrmMenuRiepLavoro::FormClose() {
    Navigazione::MostraAvvio();
}

void TfrmMenuRiepLavoro::impCodTariffaClick() {
    // When the search returns no customer, the filters are left as they were.
    if (const std::optional<ClienteScelto> scelto = ScegliCliente(this)) {
        // Whole: a criterion cut by its edit would find other receipts.
        ScriviTestoIntero(ui->txtCliente, Taglia(scelto->scheda[TSchedaCliente::Cliente]));
        ScriviTestoIntero(ui->txtTarga, Taglia(scelto->scheda[TSchedaCliente::Targa]));
    }
}

void TfrmMenuRiepLavoro::btnVisualizzaMouseDown() {
    ui->lblAttendere->show();
    // The statement is built before the event loop runs again.
    ui->lblAttendere->repaint();
}

void TfrmMenuRiepLavoro::btnVisualizzaClick() {
    try {
        // Cleared first, so that a request that throws leaves no dates from the previous one on
        // screen.
        ui->lblDataInizio->clear();
        ui->lblDataFine->clear();
        const EsitoRichiestaIncassi esito = ControllaRichiestaIncassi({
            .anno = ui->txtAnno->text(),
            .giornoInizio = ui->txtGiornoInizio->currentText(),
            .meseInizio = ui->txtMeseInizio->currentText(),
            .giornoFine = ui->txtGiornoFine->currentText(),
            .meseFine = ui->txtMeseFine->currentText(),
            .cliente = ui->txtCliente->text(),
            .targa = ui->txtTarga->text(),
        });
        // The dates are shown even when the request is refused.
        ui->lblDataInizio->setText(esito.dataInizio);
        ui->lblDataFine->setText(esito.dataFine);
        if (esito.rifiuto) {
            rifiuta(*esito.rifiuto);
            return;
        }
        // A request with no refusal carries the checked request, including the year's archive path
        // that lblFile keeps.
        ui->lblFile->setText(esito.richiesta->archivio);
        EseguiDialogo<TfrmRiepLavoro>(
            this, [&](TfrmRiepLavoro& riepilogo) { riepilogo.ImpostaRichiesta(*esito.richiesta); });
        // The wait label is hidden only after the statement window has returned.
        nascondiAttesa();
    } catch (const std::exception&) {
        nascondiAttesa();
        InterazioneCorrente().messaggio(
            this, QStringLiteral("Attenzione: il file di archivio non risulta "
                                 "accessibile."));
    }
}

void TfrmMenuRiepLavoro::rifiuta(const RifiutoRichiesta& rifiuto) {
    nascondiAttesa();
    // An Avviso goes through avviso, and every other kind through messaggio.
    if (rifiuto.tipo == RifiutoRichiesta::Tipo::Avviso) {
        InterazioneCorrente().avviso(this, rifiuto.testo);
    } else {
        InterazioneCorrente().messaggio(this, rifiuto.testo);
    }
    if (!rifiuto.fuoco.isEmpty()) {
        // fuoco is a child's object name, and the pointer is used without a check, so that child
        // must exist.
        findChild<QWidget*>(rifiuto.fuoco)->setFocus();
    }
}

void TfrmMenuRiepLavoro::btnEsciClick() {
    close();
}
