#include "receipts/MenuRicevute.h"
#include "ui_MenuRicevute.h"
#include "ui_Ricevute.h"

#include "common/Archivio.h"
#include "common/Interazione.h"
#include "common/Orologio.h"
#include "common/Tasti.h"
#include "common/Testo.h"
#include "receipts/GuidaRicevute.h"
#include "receipts/Logo.h"
#include "receipts/Ricevute.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShowEvent>

TfrmMenuRicevute* frmMenuRicevute = nullptr;

namespace {

// Which window the chooser shows when it closes.
const QString modoAvvio = QStringLiteral("avvio");
const QString modoRicevute = QStringLiteral("ricevute");
const QString modoStatistiche = QStringLiteral("statistiche");

const QString coloreLink = QStringLiteral("color: #00008b;");
const QString colorePremuto = QStringLiteral("color: #ffa500;");

// A link text or its picture: the link turns orange while the mouse button
// is down on either, dark blue when it is released; a release over the
// source is a click.
void Collegamento(QLabel* sorgente, QLabel* link, std::function<void()> click) {
    suEvento(sorgente, [sorgente, link, click = std::move(click)](QEvent* evento) {
        if (evento->type() != QEvent::MouseButtonPress &&
            evento->type() != QEvent::MouseButtonRelease) {
            return false;
        }
        const auto* mouse = static_cast<QMouseEvent*>(evento);
        if (mouse->button() != Qt::LeftButton) {
            return false;
        }
        if (evento->type() == QEvent::MouseButtonPress) {
            link->setStyleSheet(colorePremuto);
            return true;
        }
        link->setStyleSheet(coloreLink);
        if (sorgente->rect().contains(mouse->position().toPoint())) {
            click();
        }
        return true;
    });
}

} // namespace

TfrmMenuRicevute::TfrmMenuRicevute(QWidget* proprietario)
    : QWidget(proprietario), ui(new Ui::TfrmMenuRicevute) {
    ui->setupUi(this);
    setWindowState(Qt::WindowMaximized);
    ui->txtAnnoPreventivi->setMaxLength(4);

    suTasto(ui->txtAnnoPreventivi, [this](QKeyEvent* evento) {
        if (Tasti::invio(evento)) {
            ui->btnApriPreventivi->setFocus();
            return true;
        }
        return !Tasti::ammessoNumerico(evento, false);
    });
    connect(ui->btnApriPreventivi, &QPushButton::clicked, this,
            &TfrmMenuRicevute::btnApriPreventiviClick);
    connect(ui->imgGuida, &QToolButton::clicked, this, &TfrmMenuRicevute::imgGuidaClick);
    connect(ui->imgEsci, &QToolButton::clicked, this, &TfrmMenuRicevute::imgEsciClick);
    for (QLabel* sorgente : {ui->imgStatistiche, ui->lnkStatistiche}) {
        Collegamento(sorgente, ui->lnkStatistiche, [this] { imgStatisticheClick(); });
    }
    for (QLabel* sorgente : {ui->imgEmail, ui->lnkWeb}) {
        Collegamento(sorgente, ui->lnkWeb, [this] { lnkWebClick(); });
    }
}

TfrmMenuRicevute::~TfrmMenuRicevute() {
    delete ui;
}

void TfrmMenuRicevute::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    if (!evento->spontaneous()) {
        FormShow();
    }
}

void TfrmMenuRicevute::closeEvent(QCloseEvent* evento) {
    FormClose();
    evento->accept();
}

void TfrmMenuRicevute::FormShow() {
    ui->txtAnnoPreventivi->setText(Orologio::oggi().toString(QStringLiteral("yyyy")));
    ui->lblMemory->setText(modoAvvio);
    ui->txtAnnoPreventivi->setFocus();
}

void TfrmMenuRicevute::FormClose() {
    const QString modo = Taglia(ui->lblMemory->text());
    if (modo == modoRicevute) {
        frmRicevute->show();
    }
}

void TfrmMenuRicevute::btnApriPreventiviClick() {
    if (ui->txtAnnoPreventivi->text().size() != 4) {
        interazione().avviso(
            this, QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
        ui->txtAnnoPreventivi->setFocus();
        return;
    }
    const QString anno = Taglia(ui->txtAnnoPreventivi->text());
    frmRicevute->ui->lblFile->setText(PercorsoArchivioRicevute(anno));
    frmRicevute->setWindowTitle(
        QStringLiteral(" Quadrivello - Emissione ricevute e tagliandi anno ") + anno);
    frmRicevute->ui->txtAnno->setText(anno);
    ui->lblMemory->setText(modoRicevute);
    close();
}

void TfrmMenuRicevute::imgStatisticheClick() {
    ui->lnkStatistiche->setStyleSheet(coloreLink);
    ui->lblMemory->setText(modoStatistiche);
    close();
}

void TfrmMenuRicevute::lnkWebClick() {
    auto* logo = new TfrmLogo(this);
    logo->exec();
    delete logo;
}

void TfrmMenuRicevute::imgGuidaClick() {}

void TfrmMenuRicevute::imgEsciClick() {
    close();
}
