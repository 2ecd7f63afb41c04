// A second program on an archive, so that tests can have two processes on
// one file at the same time.
//   scrittore_archivio <archive> <writer> <count>
// waits for a line on its standard input, then appends the given number of
// receipts marked with its writer name and their sequence number.
//   scrittore_archivio <archive> --tieni | --tieni-lettura
// locks the whole archive, exclusive or shared, writes "tenuto" on its
// standard output and keeps the lock until a line arrives on its standard
// input.
#include "common/nucleo/Archivio.h"
#include "common/nucleo/CartellaProgramma.h"
#include "tests/common/nucleo/RicevutaProva.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

int Tieni(const QString& percorso, short tipo) {
    const int fd = ::open(QFile::encodeName(percorso).constData(), O_RDWR | O_CREAT, 0666);
    struct flock blocco {};
    blocco.l_type = tipo;
    blocco.l_whence = SEEK_SET;
    if (fd < 0 || ::fcntl(fd, F_OFD_SETLKW, &blocco) != 0) {
        return 1;
    }
    std::puts("tenuto");
    std::fflush(stdout);
    std::getchar();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[2], "--tieni") == 0) {
        return Tieni(QString::fromLocal8Bit(argv[1]), F_WRLCK);
    }
    if (argc == 3 && std::strcmp(argv[2], "--tieni-lettura") == 0) {
        return Tieni(QString::fromLocal8Bit(argv[1]), F_RDLCK);
    }
    if (argc != 4) {
        return 2;
    }
    const QString percorso = QString::fromLocal8Bit(argv[1]);
    CartellaProgramma::Imposta(QFileInfo(percorso).absolutePath());
    const ArchivioRicevute archivio(percorso);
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
