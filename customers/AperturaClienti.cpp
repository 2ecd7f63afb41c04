/*
 * Runs the customer search as a dialog and passes back whatever it returns.
 */
#include "customers/AperturaClienti.h"

#include "common/interfaccia/Dialogo.h"
#include "customers/TrovaClienti.h"

std::optional<ClienteScelto> ScegliCliente(QWidget* proprietario) {
    return EseguiDialogo<TfrmTrovaClienti>(proprietario);
}
