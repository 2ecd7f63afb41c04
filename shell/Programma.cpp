#include "shell/Programma.h"

#include "checks/Carta.h"
#include "checks/CodFisc.h"
#include "checks/Iban.h"
#include "checks/PartitaIVA.h"
#include "common/Guida.h"
#include "common/Navigazione.h"
#include "customers/Clienti.h"
#include "receipts/Calendario.h"
#include "receipts/Logo.h"
#include "receipts/MenuRicevute.h"
#include "receipts/Ricevute.h"
#include "receipts/StampaRic.h"
#include "receipts/StampaTagliando.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/Info.h"
#include "shell/Password.h"
#include "shell/Splash.h"

#include <QApplication>
#include <functional>
#include <vector>

namespace {

// The windows created at start, in the order of creation, with the routine
// that destroys each.
std::vector<std::function<void()>>& distruttori() {
    static std::vector<std::function<void()>> elenco;
    return elenco;
}

template <typename Finestra> void crea(Finestra*& istanza) {
    istanza = new Finestra();
    distruttori().push_back([&istanza] {
        delete istanza;
        istanza = nullptr;
    });
}

} // namespace

void CreaFinestre() {
    // The creation order of the program: the access window first, which makes
    // it the main window.
    crea(frmPassword);
    crea(frmAvvio);
    Navigazione::RegistraAvvio(frmAvvio);
    crea(frmCambiaPassword);
    crea(frmGuida);
    crea(frmInfo);
    crea(frmSplash);
    crea(frmMenuRicevute);
    crea(frmLogo);
    crea(frmClienti);
    crea(frmCarta);
    crea(frmCodFisc);
    crea(frmPartitaIva);
    crea(frmIban);
    crea(frmRicevute);
    crea(frmCalendario);
    crea(frmStampaRic);
    crea(frmStampaTagliando);
}

void DistruggiFinestre() {
    auto& elenco = distruttori();
    while (!elenco.empty()) {
        elenco.back()();
        elenco.pop_back();
    }
}

int CicloProgramma() {
    CreaFinestre();
    frmPassword->show();
    const int esito = QApplication::exec();
    DistruggiFinestre();
    return esito;
}

int EseguiProgramma(int argc, char** argv) {
    QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
    QApplication applicazione(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return CicloProgramma();
}

void TerminaProgramma() {
    QCoreApplication::exit(0);
}
