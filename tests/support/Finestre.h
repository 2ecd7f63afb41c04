// The fixture of the window tests: the program's windows created as at
// start, in a fresh program folder, and destroyed again at the end; and the
// way to act on a modal window while it runs.
#pragma once

#include "tests/support/Ambiente.h"

#include <QWidget>
#include <functional>

class Finestre : public Ambiente {
protected:
    Finestre();
    ~Finestre() override;
};

// Runs the action on the modal window that the next statement opens, then
// closes that window if the action left it open.
void allaFinestraModale(std::function<void(QWidget*)> azione);
