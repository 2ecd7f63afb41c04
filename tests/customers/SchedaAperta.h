// The fixture of the window tests that work from the customer card: the
// program's windows as at start, with the card shown as the launcher shows it.
#pragma once

#include "customers/Clienti.h"
#include "tests/support/Finestre.h"

class SchedaAperta : public Finestre {
protected:
    SchedaAperta() {
        frmClienti->show();
        Attiva(frmClienti);
    }
};
