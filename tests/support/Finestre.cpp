/*
 * Creates the program's windows when a window test starts and destroys them when it ends. On
 * request, it prepares the design of every top-level dialog built on FinestraBase.
 */
#include "tests/support/Finestre.h"

#include "common/interfaccia/FinestraBase.h"
#include "shell/Programma.h"

#include <QApplication>

Finestre::Finestre() {
    CreaFinestre();
}

Finestre::~Finestre() {
    DistruggiFinestre();
}

void Finestre::PreparaDisegniDialoghi() {
    for (QWidget* finestra : QApplication::topLevelWidgets()) {
        if (const auto* dialogo = dynamic_cast<const FinestraBase<QDialog>*>(finestra)) {
            dialogo->PreparaDisegno();
        }
    }
}
