/*
 * Entry point: runs EseguiProgramma with no preparaCiclo and returns its exit code.
 */
#include "shell/Programma.h"

int main(int argc, char** argv) {
    return EseguiProgramma(argc, argv);
}
