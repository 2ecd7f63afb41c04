#include "common/interfaccia/Navigazione.h"

#include <QPointer>
#include <QWidget>

namespace {
QPointer<QWidget>& avvio() {
    static QPointer<QWidget> finestra;
    return finestra;
}
} // namespace

namespace Navigazione {

void RegistraAvvio(QWidget* finestra) {
    avvio() = finestra;
}

void MostraAvvio() {
    if (avvio()) {
        avvio()->show();
    }
}

} // namespace Navigazione
