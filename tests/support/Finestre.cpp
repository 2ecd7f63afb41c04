#include "tests/support/Finestre.h"

#include "shell/Programma.h"

Finestre::Finestre() {
    CreaFinestre();
}

Finestre::~Finestre() {
    DistruggiFinestre();
}
