#include "common/interfaccia/Navigazione.h"

#include "common/interfaccia/IstanzaFinestra.h"

#include <QWidget>

namespace {
const IstanzaFinestra*& Avvio() {
    static const IstanzaFinestra* istanza = nullptr;
    return istanza;
}
} // namespace

namespace Navigazione {

void RegistraAvvio(const IstanzaFinestra* istanza) {
    Avvio() = istanza;
}

void MostraAvvio() {
    if (Avvio() != nullptr) {
        Avvio()->finestra()->show();
    }
}

} // namespace Navigazione
