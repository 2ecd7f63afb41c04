// The program as bench_avvio measures it: started as the shipped program
// starts (the access window created, every other window left until it is
// asked for), and ended at the first paint of the access window.
#include "bench/PrimoDisegno.h"
#include "shell/Programma.h"

int main(int argc, char** argv) {
    return EseguiProgramma(argc, argv, EsciAlPrimoDisegno);
}
