/*
 * Drives the monthly income chart window: a year panel where the year is typed, and a chart panel
 * shown only once that year's totals are read in full. The constructor finds the twelve month
 * labels by name, prepares the chart and wires the buttons. FormShow puts the window back on the
 * year panel each time, and btnApriClick reads the year and fills the labels, then the chart.
 * Printing asks for confirmation, then the copies, then the printer, in that order. Closing the
 * window shows the launcher.
 */
#include "summaries/Statistiche.h"
#include "ui_Statistiche.h"

#include "common/interfaccia/Guida.h"
#include "common/interfaccia/Interazione.h"
#include "common/interfaccia/Navigazione.h"
#include "common/interfaccia/RegoleCampi.h"
#include "common/interfaccia/Suggerimenti.h"
#include "common/nucleo/Orologio.h"
#include "summaries/GraficoIncassi.h"
#include "summaries/IncassiMensili.h"
#include "summaries/PeriodiRiepilogo.h"

#include <QPrinter>

TfrmStatistiche* frmStatistiche = nullptr;

namespace {

QStringList Guida() {
    return {
        QStringLiteral(
            "L'applicazione Statistiche Incassi mostra e stampa i grafici degli incassi mensili "
            "ricavati dalle ricevute emesse ai clienti del parcheggio nell'anno solare scelto, "
            "sotto forma di grafico a torta o di grafico a barre."),
        QStringLiteral("Per iniziare indicare l'anno solare e premere il pulsante Apri: compare "
                       "il grafico degli incassi di quell'anno."),
        QStringLiteral(
            "Il grafico presenta dodici barre tridimensionali, una per ciascun mese, tanto più "
            "alte quanto maggiore è l'incasso. Il pulsante \"Visualizza grafico a torta\" mostra "
            "gli stessi importi sotto forma di torta, il pulsante \"Visualizza grafico a barre\" "
            "torna alle barre."),
        QStringLiteral("Il pulsante \"Stampa grafico\" stampa il grafico visualizzato con gli "
                       "importi di ciascun mese."),
    };
}

} // namespace

TfrmStatistiche::TfrmStatistiche(QWidget* proprietario)
    : FinestraBase(proprietario), ui(Disegno<Ui::TfrmStatistiche>(this)) {
    setWindowState(Qt::WindowMaximized);
    // Four characters at most, and together with the digit filter below, the field holds only
    // short strings of digits.
    ui->txtAnno->setMaxLength(4);
    for (std::size_t m = 0; m < NomiMesi.size(); ++m) {
        // Each label is found by the object name "mem" followed by the month name, such as
        // memMarzo, so a label named otherwise trips the assertion.
        totali_[m] = findChild<QLabel*>(QStringLiteral("mem") + NomiMesi[m].toString());
        Q_ASSERT(totali_[m] != nullptr);
    }
    PreparaGraficoIncassi(*ui->ChartStats);
    ui->panContainer->hide();

    // Enter in the year field presses Apri.
    ApplicaRegole({{.campo = ui->txtAnno, .invio = ui->btnApri, .filtro = Filtro::Cifre}});
    // Two controls lead to the guide and two to the exit, so one table keeps all the wiring
    // together.
    const std::pair<QAbstractButton*, void (TfrmStatistiche::*)()> pulsanti[] = {
        {ui->btnApri, &TfrmStatistiche::btnApriClick},
        {ui->btnBarre, &TfrmStatistiche::btnBarreClick},
        {ui->btnTorta, &TfrmStatistiche::btnTortaClick},
        {ui->btnStampa, &TfrmStatistiche::btnStampaClick},
        {ui->imgGuida, &TfrmStatistiche::imgGuidaClick},
        {ui->cmdGuida, &TfrmStatistiche::imgGuidaClick},
        {ui->btnEsci, &TfrmStatistiche::btnEsciClick},
        {ui->imgEsci, &TfrmStatistiche::btnEsciClick},
    };
    for (const auto& [pulsante, gestore] : pulsanti) {
        connect(pulsante, &QAbstractButton::clicked, this, gestore);
    }
    suggerimenti();
}

TfrmStatistiche::~TfrmStatistiche() = default;

void TfrmStatistiche::FormShow() {
    // The year goes back to the current one on every show, so a year typed earlier is replaced.
    ui->txtAnno->setText(Orologio::Oggi().toString(QStringLiteral("yyyy")));
    ui->txtAnno->setFocus();
    // The chart is emptied and the year panel brought back, so the chart of an earlier show is not
    // the first thing seen.
    ui->ChartStats->svuota();
    ui->panContainer->hide();
    ui->panAvvio->show();
}

void TfrmStatistiche::FormClose() {
    Navigazione::MostraAvvio();
}

// A reading that stops leaves the window on the year panel, the chart as it
// was and the totals reached so far in the month labels.
void TfrmStatistiche::btnApriClick() {
    const IncassiAnno lettura = LeggiIncassiMensili(ui->txtAnno->text());
    // An invalid year stops before any label changes and returns the focus to the field.
    if (lettura.esito == IncassiAnno::Esito::AnnoNonValido) {
        InterazioneCorrente().avviso(this, AvvisoAnnoQuattroCifre);
        ui->txtAnno->setFocus();
        return;
    }
    ui->lblFile->setText(lettura.percorso);
    ui->lblTitolo->setText(lettura.titolo);
    // The month labels are filled even for a reading that stopped, with the totals reached so far.
    for (std::size_t m = 0; m < totali_.size(); ++m) {
        totali_[m]->setText(lettura.totali[m]);
    }
    if (lettura.esito != IncassiAnno::Esito::Completa) {
        return;
    }
    // The chart is filled from the same texts the month labels show.
    RiempiGraficoIncassi(*ui->ChartStats, lettura.totali);
    ui->panAvvio->hide();
    ui->panContainer->show();
}

void TfrmStatistiche::btnBarreClick() {
    // Only the kind of chart changes; the year is not read again.
    ui->ChartStats->impostaTipo(Grafico::Tipo::Barre);
}

void TfrmStatistiche::btnTortaClick() {
    ui->ChartStats->impostaTipo(Grafico::Tipo::Torta);
}

void TfrmStatistiche::btnStampaClick() {
    // Any of the three prompts can cancel the print: the question, the copies, then the print
    // dialog.
    if (!InterazioneCorrente().domanda(
            this, QStringLiteral("Si vuole stampare il presente grafico statistico?"))) {
        return;
    }
    const std::optional<QString> risposta =
        InterazioneCorrente().chiediValore(this, QStringLiteral("Numero copie da stampare"),
                                           QStringLiteral("Copie:"), QStringLiteral("1"));
    if (!risposta) {
        return;
    }
    QPrinter stampante(QPrinter::HighResolution);
    // The copies typed become the printer's starting count, which the print dialog can still
    // change.
    stampante.setCopyCount(CopieDaStampare(*risposta));
    if (!InterazioneCorrente().dialogoStampa(this, stampante)) {
        return;
    }
    // The chart comes out as many times as the print dialog says in the end.
    if (!ui->ChartStats->stampa(stampante)) {
        InterazioneCorrente().erroreGenerale(this,
                                             QStringLiteral("Impossibile stampare il grafico."));
    }
}

void TfrmStatistiche::imgGuidaClick() {
    MostraGuida(this, QStringLiteral("Applicazione Statistiche Incassi"), Guida());
}

void TfrmStatistiche::btnEsciClick() {
    close();
}

void TfrmStatistiche::suggerimenti() {
    // Five buttons get their tips, shown in panInfo; the last list names the other widgets the
    // call is tied to.
    CollegaSuggerimenti(
        ui->panInfo,
        {
            {ui->btnBarre, QStringLiteral("Visualizza le statistiche degli incassi percepiti sotto "
                                          "forma di grafico a barre tridimensionali.")},
            {ui->btnTorta, QStringLiteral("Visualizza le statistiche degli incassi percepiti sotto "
                                          "forma di grafico a torta tridimensionale.")},
            {ui->btnStampa, QStringLiteral("Stampa il grafico corrente.")},
            {ui->btnEsci, QStringLiteral("Esci da questo ambiente di lavoro.")},
            {ui->cmdGuida,
             QStringLiteral("Visualizza la pagina della guida sensibile al contesto.")},
        },
        {this, ui->panContainer, ui->shpSezione01, ui->shpInfo, ui->bkgSezione01, ui->ChartStats});
}
