// The checks a receipt card passes before it can be saved, and what a
// customer of the register fills on it. Browsing and saving are the card
// over an archive of common/nucleo/SchedaArchivio.h.
#pragma once

#include "receipts/CalcoloSosta.h"

#include <QString>
#include <array>
#include <optional>
#include <utility>

// The first of the six checks a card fails before it can be saved, then
// whether every field fits its width in the record.
std::optional<Avviso> ControllaScheda(const TRicevuta& scheda);

// The five fields a customer of the register fills on the card, each its
// field trimmed: the customer with the telephone in brackets, the vehicle,
// the plate, the tariff as stored (not normalised) and the payment. The
// other fields, the record number and the amount stay as they are.
std::array<std::pair<TRicevuta::Campo, QString>, 5> CampiDaCliente(const TSchedaCliente& cliente);
