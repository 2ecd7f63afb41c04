#include "tests/support/Finestre.h"

#include "shell/Programma.h"

#include <QApplication>
#include <QTimer>

Finestre::Finestre() {
    CreaFinestre();
}

Finestre::~Finestre() {
    DistruggiFinestre();
}

void allaFinestraModale(std::function<void(QWidget*)> azione) {
    QTimer::singleShot(0, [azione = std::move(azione)] {
        QWidget* finestra = QApplication::activeModalWidget();
        if (finestra == nullptr) {
            ADD_FAILURE() << "no modal window is open";
            return;
        }
        azione(finestra);
        if (finestra == QApplication::activeModalWidget()) {
            finestra->close();
        }
    });
}
