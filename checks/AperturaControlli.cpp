/*
 * Matches each Controllo value to its check window type and runs that window with EseguiDialogo,
 * filling its edit with the given value through ImpostaValore.
 */
#include "checks/AperturaControlli.h"

#include "checks/Carta.h"
#include "checks/CodFisc.h"
#include "checks/Iban.h"
#include "checks/PartitaIVA.h"
#include "common/interfaccia/Dialogo.h"

namespace {

template <typename Finestra> void Apri(QWidget* proprietario, const QString& valore) {
    // The value is captured by reference, which holds because the callback runs inside this call.
    EseguiDialogo<Finestra>(proprietario, [&valore](Finestra& f) { f.ImpostaValore(valore); });
}

} // namespace

void ApriControllo(QWidget* proprietario, Controllo controllo, const QString& valore) {
    switch (controllo) {
    case Controllo::CodFisc:
        Apri<TfrmCodFisc>(proprietario, valore);
        break;
    case Controllo::PartitaIva:
        Apri<TfrmPartitaIva>(proprietario, valore);
        break;
    case Controllo::Carta:
        Apri<TfrmCarta>(proprietario, valore);
        break;
    case Controllo::Iban:
        Apri<TfrmIban>(proprietario, valore);
        break;
    }
}
