// The checks a receipt card passes before it can be saved. Browsing and
// saving are the card over an archive of common/SchedaArchivio.h.
#pragma once

#include "receipts/CalcoloSosta.h"

#include <optional>

// The first of the six checks a card fails before it can be saved, then
// whether every field fits its width in the record.
std::optional<Avviso> ControllaScheda(const TRicevuta& scheda);
