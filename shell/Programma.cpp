#include "shell/Programma.h"

#include <QApplication>
#include <QWidget>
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
    // The creation list grows with the windows of the program, in order.
}

void DistruggiFinestre() {
    auto& elenco = distruttori();
    while (!elenco.empty()) {
        elenco.back()();
        elenco.pop_back();
    }
}

int EseguiProgramma(int argc, char** argv) {
    QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
    QApplication applicazione(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    CreaFinestre();
    const int esito = applicazione.exec();
    DistruggiFinestre();
    return esito;
}
