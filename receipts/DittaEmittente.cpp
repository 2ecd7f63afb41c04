/*
 * All three functions go through one setting, the key Denominazione in section "Ditta Emittente"
 * of Logo.ini, so the path, the reading and the writing always refer to the same entry.
 */
#include "receipts/DittaEmittente.h"

#include "common/nucleo/Impostazione.h"

namespace {
const Impostazione denominazione{QStringLiteral("Logo.ini"), QStringLiteral("Ditta Emittente"),
                                 QStringLiteral("Denominazione")};
} // namespace

QString PercorsoDenominazione() {
    return denominazione.percorso();
}

std::optional<QString> LeggiDenominazione() {
    return denominazione.leggi();
}

bool ScriviDenominazione(const QString& testo) {
    return denominazione.scrivi(testo);
}
