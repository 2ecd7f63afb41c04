// A second program that appends receipts to an archive, so that tests can
// have two processes writing one file at the same time. It waits for a line
// on its standard input before it starts, then appends the given number of
// receipts marked with its writer name and their sequence number.
//   scrittore_archivio <archive> <writer> <count>
#include "common/Archivio.h"
#include "tests/common/RicevutaProva.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 4) {
        return 2;
    }
    const ArchivioRicevute archivio(QString::fromLocal8Bit(argv[1]));
    const QString scrittore = QString::fromLocal8Bit(argv[2]);
    const int quanti = std::atoi(argv[3]);
    std::getchar();
    for (int i = 1; i <= quanti; ++i) {
        if (!archivio.aggiungi(RicevutaProva(scrittore, i))) {
            return 1;
        }
    }
    return 0;
}
