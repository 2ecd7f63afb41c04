#include "checks/AperturaControlli.h"

#include "checks/Carta.h"
#include "checks/CodFisc.h"
#include "checks/Iban.h"
#include "checks/PartitaIVA.h"
#include "common/interfaccia/Dialogo.h"

namespace {

template <typename Finestra> void apri(QWidget* proprietario, const QString& valore) {
    EseguiDialogo<Finestra>(proprietario, [&valore](Finestra& f) { f.ImpostaValore(valore); });
}

} // namespace

void ApriControllo(QWidget* proprietario, Controllo controllo, const QString& valore) {
    switch (controllo) {
    case Controllo::CodFisc:
        apri<TfrmCodFisc>(proprietario, valore);
        break;
    case Controllo::PartitaIva:
        apri<TfrmPartitaIva>(proprietario, valore);
        break;
    case Controllo::Carta:
        apri<TfrmCarta>(proprietario, valore);
        break;
    case Controllo::Iban:
        apri<TfrmIban>(proprietario, valore);
        break;
    }
}
