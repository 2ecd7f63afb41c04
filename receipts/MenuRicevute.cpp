/*
 * Runs the year chooser that leads into the receipts area. The constructor limits the year edit to
 * four digits, makes Enter press the open button, and connects the buttons and links to their
 * handlers. FormShow fills in the current year and resets the exit choice. Each handler that
 * leaves stores its choice in uscita_ before calling close(), and FormClose reads that choice to
 * show the launcher, the receipt card or the chart. Opening a year only points the shared receipt
 * card at that year's archive; the card is shown later, from FormClose.
 */
#include "receipts/MenuRicevute.h"
#include "ui_MenuRicevute.h"

#include "common/interfaccia/Dialogo.h"
#include "common/interfaccia/Guida.h"
#include "common/interfaccia/Interazione.h"
#include "common/interfaccia/Navigazione.h"
#include "common/interfaccia/RegoleCampi.h"
#include "common/nucleo/Archivio.h"
#include "common/nucleo/Orologio.h"
#include "common/nucleo/Testo.h"
#include "receipts/GuidaRicevute.h"
#include "receipts/Logo.h"
#include "receipts/Ricevute.h"
#include "summaries/AperturaRiepiloghi.h"

TfrmMenuRicevute* frmMenuRicevute = nullptr;

TfrmMenuRicevute::TfrmMenuRicevute(QWidget* proprietario)
    : FinestraBase(proprietario), ui(Disegno<Ui::TfrmMenuRicevute>(this)) {
    setWindowState(Qt::WindowMaximized);
    ui->txtAnnoPreventivi->setMaxLength(4);

    // Only digits can be typed here, and Enter in the year edit acts as a click on the open
    // button, so both routes reach the same check.
    ApplicaRegole({{.campo = ui->txtAnnoPreventivi,
                    .invio = ui->btnApriPreventivi,
                    .filtro = Filtro::Cifre}});
    connect(ui->btnApriPreventivi, &QPushButton::clicked, this,
            &TfrmMenuRicevute::btnApriPreventiviClick);
    connect(ui->imgGuida, &QToolButton::clicked, this, &TfrmMenuRicevute::imgGuidaClick);
    connect(ui->imgEsci, &QToolButton::clicked, this, &TfrmMenuRicevute::imgEsciClick);
    // Binding the link to the picture lets either one raise the same cliccato signal.
    ui->lnkStatistiche->lega(ui->imgStatistiche);
    connect(ui->lnkStatistiche, &Collegamento::cliccato, this,
            &TfrmMenuRicevute::imgStatisticheClick);
    ui->lnkWeb->lega(ui->imgEmail);
    connect(ui->lnkWeb, &Collegamento::cliccato, this, &TfrmMenuRicevute::lnkWebClick);
}

TfrmMenuRicevute::~TfrmMenuRicevute() = default;

void TfrmMenuRicevute::FormShow() {
    ui->txtAnnoPreventivi->setText(Orologio::Oggi().toString(QStringLiteral("yyyy")));
    // The choice is reset on every show, so an earlier open does not carry over: closing by the
    // exit picture or the window frame leads back to the launcher.
    uscita_ = Uscita::Avvio;
    ui->txtAnnoPreventivi->setFocus();
}

void TfrmMenuRicevute::FormClose() {
    // Every value of Uscita has a case, so closing always shows exactly one other window.
    switch (uscita_) {
    case Uscita::Avvio:
        Navigazione::MostraAvvio();
        break;
    case Uscita::Ricevute:
        frmRicevute->show();
        break;
    case Uscita::Statistiche:
        MostraStatistiche();
        break;
    }
}

void TfrmMenuRicevute::btnApriPreventiviClick() {
    // The year names a file: four digits and nothing else.
    const QString testo = ui->txtAnnoPreventivi->text();
    // The length and the digits are both checked here, whatever the edit's filter let in. For
    // example, "202" fails on the length and "20a4" fails on the digits. The focus goes back to
    // the edit so the operator can type the year again.
    if (testo.size() != 4 || !SoloCifre(testo)) {
        InterazioneCorrente().avviso(
            this, QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
        ui->txtAnnoPreventivi->setFocus();
        return;
    }
    const QString anno = Taglia(ui->txtAnnoPreventivi->text());
    // frmRicevute must already be built; this call only sets the card's archive path, year and
    // caption.
    frmRicevute->ApriArchivio(anno);
    // The choice is stored before close(), because FormClose reads uscita_ to decide which window
    // to show.
    uscita_ = Uscita::Ricevute;
    close();
}

void TfrmMenuRicevute::imgStatisticheClick() {
    // The link is recoloured before the chooser closes.
    ui->lnkStatistiche->colora(Collegamento::bluScuro);
    uscita_ = Uscita::Statistiche;
    close();
}

void TfrmMenuRicevute::lnkWebClick() {
    EseguiDialogo<TfrmLogo>(this);
}

void TfrmMenuRicevute::imgGuidaClick() {
    MostraGuida(this, TitoloGuidaRicevute, GuidaRicevute());
}

void TfrmMenuRicevute::imgEsciClick() {
    close();
}
