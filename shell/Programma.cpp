#include "shell/Programma.h"

#include "Configurazione.h"
#include "checks/Carta.h"
#include "checks/CodFisc.h"
#include "checks/Iban.h"
#include "checks/PartitaIVA.h"
#include "common/interfaccia/Guida.h"
#include "common/interfaccia/Navigazione.h"
#include "common/interfaccia/StileIconeDifferite.h"
#include "common/nucleo/CartellaProgramma.h"
#include "common/nucleo/ScritturaFile.h"
#include "customers/AllegaCartella.h"
#include "customers/Allegati.h"
#include "customers/Clienti.h"
#include "customers/ExpClienti.h"
#include "customers/Ricontatta.h"
#include "customers/TrovaClienti.h"
#include "receipts/Calendario.h"
#include "receipts/ExpRicevute.h"
#include "receipts/Logo.h"
#include "receipts/MenuRicevute.h"
#include "receipts/Ricevute.h"
#include "receipts/StampaRic.h"
#include "receipts/StampaTagliando.h"
#include "receipts/TrovaRicevute.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/Info.h"
#include "shell/Password.h"
#include "shell/SessioneGrafica.h"
#include "shell/Splash.h"
#include "summaries/MenuRiepLavoro.h"
#include "summaries/RiepAnnuale.h"
#include "summaries/RiepLavoro.h"
#include "summaries/RiepMensile.h"
#include "summaries/RiepTrimestrale.h"
#include "summaries/Statistiche.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

// The windows created at start, in the order of creation, with the routine
// that destroys each.
std::vector<std::function<void()>>& Distruttori() {
    static std::vector<std::function<void()>> elenco;
    return elenco;
}

template <typename Finestra> void Crea(Finestra*& istanza) {
    istanza = new Finestra();
    Distruttori().push_back([&istanza] {
        delete istanza;
        istanza = nullptr;
    });
}

} // namespace

void CreaFinestre() {
    // The creation order of the program: the access window first, which makes
    // it the main window.
    Crea(frmPassword);
    Crea(frmAvvio);
    Navigazione::RegistraAvvio(frmAvvio);
    Crea(frmCambiaPassword);
    Crea(frmGuida);
    Crea(frmInfo);
    Crea(frmSplash);
    Crea(frmMenuRicevute);
    Crea(frmLogo);
    Crea(frmClienti);
    Crea(frmCarta);
    Crea(frmCodFisc);
    Crea(frmPartitaIva);
    Crea(frmIban);
    Crea(frmAllegaCartella);
    Crea(frmRicontatta);
    Crea(frmTrovaClienti);
    Crea(frmExpClienti);
    Crea(frmRicevute);
    Crea(frmCalendario);
    Crea(frmTrovaRicevute);
    Crea(frmExpRicevute);
    Crea(frmRiepAnnuale);
    Crea(frmRiepMensile);
    Crea(frmRiepTrimestrale);
    Crea(frmStampaRic);
    Crea(frmStatistiche);
    Crea(frmRiepLavoro);
    Crea(frmMenuRiepLavoro);
    Crea(frmStampaTagliando);
    // Qt polishes every new control (style, style sheet, fonts) at the next
    // turn of the event loop, hidden or not, and showing a window polishes it
    // with all its controls. The windows are hidden here: each is polished
    // when it is first shown, not while the access window waits to appear.
    QCoreApplication::removePostedEvents(nullptr, QEvent::PolishRequest);
}

void DistruggiFinestre() {
    auto& elenco = Distruttori();
    while (!elenco.empty()) {
        elenco.back()();
        elenco.pop_back();
    }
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
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/shell/Icona.svg")));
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
