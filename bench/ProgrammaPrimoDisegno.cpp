// The program as bench_avvio measures it: started as the shipped program
// starts, every window created in its order, and ended at the first paint of
// the access window.
#include "bench/PrimoDisegno.h"
#include "shell/Programma.h"

int main(int argc, char** argv) {
    return EseguiProgramma(argc, argv, EsciAlPrimoDisegno);
}
