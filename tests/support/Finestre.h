// The fixture of the window tests: the program's windows as at start (the
// access window; every other window is created the first time a test asks
// for it), in a fresh program folder, and destroyed again at the end; and what
// a test does to them.
#pragma once

#include "tests/support/Ambiente.h"
#include "tests/support/Azioni.h"

#include <vector>

class IstanzaFinestra;

// The global instance of every window of the program, in the order of a
// start that created them all at once.
const std::vector<const IstanzaFinestra*>& IstanzeFinestre();

class Finestre : public Ambiente {
protected:
    Finestre();
    ~Finestre() override;

    // Creates every window of the program now, in the order of
    // IstanzeFinestre, as a start that created them all at once did, for the
    // tests that look inside every window or compare with that start.
    static void CreaOgniFinestra();

    // Creates every window (CreaOgniFinestra) and builds the design of every
    // dialog, which the program never shows through its global instance and
    // so never builds, for the tests that look inside every window.
    static void PreparaDisegniDialoghi();
};
