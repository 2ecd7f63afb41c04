// What the other areas open of the customer register: the customer search.
// The caller writes the customer chosen into its own controls.
#pragma once

#include "common/nucleo/Record.h"
#include "common/nucleo/SchedaArchivio.h"

#include <optional>

class QWidget;

// A customer card of the archive "Contatti.qdv" with its number.
using ClienteScelto = SchedaScelta<TSchedaCliente>;

// Runs a fresh customer search owned by proprietario: the customer chosen
// with a double-click, or nothing when the window was closed without a
// choice or the card chosen could not be read.
std::optional<ClienteScelto> ScegliCliente(QWidget* proprietario);
