/*
 * Resolves the setting's file in the program folder on every call and hands the section and key to
 * `LeggiIni` or `ScriviIni`, so each read or write loads the file anew.
 */
#include "common/nucleo/Impostazione.h"

#include "common/nucleo/CartellaProgramma.h"
#include "common/nucleo/Ini.h"

QString Impostazione::percorso() const {
    return CartellaProgramma::File(file);
}

std::optional<QString> Impostazione::leggi(const QString& predefinito) const {
    return LeggiIni(percorso(), sezione, chiave, predefinito);
}

bool Impostazione::scrivi(const QString& valore) const {
    return ScriviIni(percorso(), sezione, chiave, valore);
}
