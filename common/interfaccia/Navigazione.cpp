/*
 * Holds the registered window in a static QPointer, which turns null when that window is
 * destroyed, so MostraAvvio then shows nothing.
 */
#include "common/interfaccia/Navigazione.h"

#include <QPointer>
#include <QWidget>

namespace {
QPointer<QWidget>& Avvio() {
    static QPointer<QWidget> finestra;
    return finestra;
}
} // namespace

namespace Navigazione {

void RegistraAvvio(QWidget* finestra) {
    Avvio() = finestra;
}

void MostraAvvio() {
    if (Avvio()) {
        Avvio()->show();
    }
}

} // namespace Navigazione
