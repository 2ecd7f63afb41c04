#include "common/interfaccia/AnteprimaStampa.h"

#include "common/interfaccia/Interazione.h"

#include <QAction>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Each zoom command enlarges or reduces the page by a quarter.
constexpr double passoZoom = 1.25;

} // namespace

AnteprimaStampa::AnteprimaStampa(QPrinter& stampante, std::function<void(QPrinter*)> disegna,
                                 QWidget* proprietario)
    : QDialog(proprietario), stampante_(stampante), disegna_(std::move(disegna)),
      pagine_(new QPrintPreviewWidget(&stampante, this)) {
    // The document's name tells several previews apart.
    const QString documento = stampante.docName();
    setWindowTitle(documento.isEmpty() ? QStringLiteral("Anteprima di stampa")
                                       : QStringLiteral("Anteprima di stampa: ") + documento);

    auto* barra = new QToolBar(this);
    barra->setObjectName(QStringLiteral("barAnteprima"));
    barra->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const auto comando = [this, barra](const QString& testo, auto gestore) {
        QAction* azione = barra->addAction(testo);
        connect(azione, &QAction::triggered, this, gestore);
        return azione;
    };
    stampa_ = comando(QStringLiteral("Stampa"), [this] { stampaPagine(); });
    barra->addSeparator();
    ingrandisci_ = comando(QStringLiteral("Ingrandisci"), [this] { pagine_->zoomIn(passoZoom); });
    riduci_ = comando(QStringLiteral("Riduci"), [this] { pagine_->zoomOut(passoZoom); });
    barra->addSeparator();
    schermoIntero_ = comando(QStringLiteral("Schermo intero"),
                             [this](bool intero) { impostaSchermoIntero(intero); });
    schermoIntero_->setCheckable(true);
    barra->addSeparator();
    chiudi_ = comando(QStringLiteral("Chiudi"), [this] { reject(); });

    auto* disposizione = new QVBoxLayout(this);
    disposizione->setContentsMargins(0, 0, 0, 0);
    disposizione->setSpacing(0);
    disposizione->addWidget(barra);
    disposizione->addWidget(pagine_);

    connect(pagine_, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* dispositivo) { disegna_(dispositivo); });
    // The page at its real size: one millimetre of paper is one millimetre
    // of screen. A page taller than the screen scrolls.
    pagine_->setZoomMode(QPrintPreviewWidget::CustomZoom);
    pagine_->setZoomFactor(1.0);

    // The whole screen: a 1024 x 768 screen shows the whole width of an A4
    // page at its real size.
    setWindowState(windowState() | Qt::WindowMaximized);
}

void AnteprimaStampa::stampaPagine() {
    if (!InterazioneCorrente().dialogoStampa(this, stampante_)) {
        return;
    }
    pagine_->print();
    accept();
}

void AnteprimaStampa::impostaSchermoIntero(bool intero) {
    setWindowState(intero ? windowState() | Qt::WindowFullScreen
                          : windowState() & ~Qt::WindowFullScreen);
}
