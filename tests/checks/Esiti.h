// Readable test output for texts and for the outcomes of the checks.
#pragma once

#include "checks/EsitoControllo.h"
#include "tests/support/TestoLeggibile.h"

inline void PrintTo(const EsitoControllo& esito, std::ostream* uscita) {
    *uscita << (esito.tipo == EsitoControllo::Tipo::Avviso ? "warning " : "information ");
    PrintTo(esito.testo, uscita);
    *uscita << (esito.chiude ? ", closes" : ", stays open");
}

// One row of a check's table: the text of the edit and what the check does.
struct CasoControllo {
    const char* testo;
    EsitoControllo atteso;
};

inline void PrintTo(const CasoControllo& caso, std::ostream* uscita) {
    *uscita << '"' << caso.testo << '"';
}
