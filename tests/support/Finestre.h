// The fixture of the window tests: the program's windows created as at
// start, in a fresh program folder, and destroyed again at the end; and what
// a test does to them.
#pragma once

#include "tests/support/Ambiente.h"
#include "tests/support/Azioni.h"

class Finestre : public Ambiente {
protected:
    Finestre();
    ~Finestre() override;

    // Builds the design of every dialog created at start, which the program
    // never shows and so never builds, for the tests that look inside every
    // window.
    static void PreparaDisegniDialoghi();
};
