#include "shell/Programma.h"

#include "Configurazione.h"
#include "common/interfaccia/IconaSvg.h"
#include "common/interfaccia/IstanzaFinestra.h"
#include "common/interfaccia/Navigazione.h"
#include "common/interfaccia/StileIconeDifferite.h"
#include "common/nucleo/CartellaProgramma.h"
#include "common/nucleo/ScritturaFile.h"
#include "customers/Allegati.h"
#include "shell/Avvio.h"
#include "shell/Password.h"
#include "shell/SessioneGrafica.h"

#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QTranslator>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>

void CreaFinestre() {
    // The access window is created before any other, which makes it the main
    // window: the first shown, and closing it ends the program. Every other
    // window is created the first time it is asked for.
    frmPassword.finestra();
    Navigazione::RegistraAvvio(&frmAvvio);
    // Qt polishes every new control (style, style sheet, fonts) at the next
    // turn of the event loop, hidden or not, and showing a window polishes it
    // with all its controls: the access window is polished when it is shown.
    QCoreApplication::removePostedEvents(nullptr, QEvent::PolishRequest);
}

void DistruggiFinestre() {
    DistruggiFinestreCreate();
}

void RimuoviFileRimasti() {
    RimuoviFileProvvisoriRimasti(CartellaProgramma::Percorso());
    RimuoviFileProvvisoriRimasti(CartellaAllegati());
}

int CicloProgramma() {
    RimuoviFileRimasti();
    CreaFinestre();
    frmPassword->show();
    const int esito = QApplication::exec();
    DistruggiFinestre();
    return esito;
}

void PreparaProcesso() {
    std::signal(SIGXFSZ, SIG_IGN);
}

void PresentaProgramma() {
    QCoreApplication::setApplicationName(QStringLiteral("Quadrivello"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(configurazione::versione));
    QGuiApplication::setDesktopFileName(QStringLiteral("quadrivello"));
    // Drawn without the icon engine plugin, which QIcon(path) loads: the
    // same pixels, without the plugin's cost before the first window paints.
    QApplication::setWindowIcon(IconaSvg(QStringLiteral(":/shell/Icona.svg")));
}

bool CaricaTraduzioneQt() {
    static QTranslator traduzione;
    static QTranslator aggiunte;
    if (!traduzione.isEmpty()) {
        return true;
    }
    if (!traduzione.load(QStringLiteral("qtbase_it"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(&traduzione)) {
        return false;
    }
    // Installed last, so looked up first: it holds only the texts that the
    // packaged translation lacks.
    return aggiunte.load(QStringLiteral(":/traduzioni/TraduzioneQt_it.qm")) &&
           QCoreApplication::installTranslator(&aggiunte);
}

namespace {

// The application object, created under the guard of a start without a
// graphical session.
std::unique_ptr<QApplication> CreaApplicazione(int& argc, char** argv) {
    const GuardiaAvvioGrafico guardia;
    return std::make_unique<QApplication>(argc, argv);
}

} // namespace

int EseguiProgramma(int argc, char** argv, const std::function<void()>& preparaCiclo) {
    PreparaProcesso();
    if (!SessioneGraficaIndicata()) {
        std::fputs(SenzaSessioneGrafica, stderr);
        return EsitoSenzaSessioneGrafica;
    }
    QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
    const auto applicazione = CreaApplicazione(argc, argv);
    PresentaProgramma();
    QApplication::setStyle(new StileIconeDifferite);
    QApplication::setQuitOnLastWindowClosed(false);
    if (preparaCiclo) {
        preparaCiclo();
    }
    // Without the translation installed Qt's own texts stay in English; the
    // program works all the same.
    CaricaTraduzioneQt();
    return CicloProgramma();
}

void TerminaProgramma() {
    QCoreApplication::exit(0);
}
