// The yardstick of bench_avvio: an empty Qt window, shown and ended at its
// first paint.
#include "bench/PrimoDisegno.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication applicazione(argc, argv);
    EsciAlPrimoDisegno();
    QWidget finestra;
    finestra.show();
    return QApplication::exec();
}
