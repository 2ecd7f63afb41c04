#include "receipts/DittaEmittente.h"

#include "common/CartellaProgramma.h"
#include "common/Ini.h"

namespace {
const QString sezione = QStringLiteral("Ditta Emittente");
const QString chiave = QStringLiteral("Denominazione");
} // namespace

QString PercorsoDenominazione() {
    return CartellaProgramma::file(QStringLiteral("Logo.ini"));
}

std::optional<QString> LeggiDenominazione() {
    return LeggiIni(PercorsoDenominazione(), sezione, chiave);
}

bool ScriviDenominazione(const QString& denominazione) {
    return ScriviIni(PercorsoDenominazione(), sezione, chiave, denominazione);
}
