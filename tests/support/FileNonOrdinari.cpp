/*
 * Makes each kind of non-regular file a test needs at a given path: a FIFO, a symlink to
 * /dev/zero, a bound Unix socket, a folder and a symlink to a FIFO. The table is built once on
 * first call. Each entry's crea returns whether the object was made, so a test can tell when the
 * system refused one.
 */
#include "tests/support/FileNonOrdinari.h"

#include <QFile>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

bool Fifo(const QString& percorso) {
    return ::mkfifo(QFile::encodeName(percorso).constData(), 0666) == 0;
}

// A socket bound to the path; the name stays after the socket is closed.
bool Presa(const QString& percorso) {
    const QByteArray nome = QFile::encodeName(percorso);
    sockaddr_un indirizzo{};
    // sun_path must hold the name plus the terminating zero that the zeroed indirizzo already
    // supplies; a name that long or longer would be cut, so it is refused.
    if (nome.size() >= static_cast<qsizetype>(sizeof indirizzo.sun_path)) {
        return false;
    }
    indirizzo.sun_family = AF_UNIX;
    std::memcpy(indirizzo.sun_path, nome.constData(), nome.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool legato =
        fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&indirizzo), sizeof indirizzo) == 0;
    // The descriptor is closed whether bind worked or not.
    if (fd >= 0) {
        ::close(fd);
    }
    return legato;
}

} // namespace

const std::vector<FileNonOrdinario>& FileNonOrdinari() {
    static const std::vector<FileNonOrdinario> casi = {
        {"FIFO", "coda.pdf", "una FIFO", Fifo},
        {"link to /dev/zero", "zero.pdf", "un collegamento a un dispositivo",
         [](const QString& p) {
             return QFile::link(QStringLiteral("/dev/zero"), p);
         }},
        {"socket", "presa.pdf", "un socket", Presa},
        {"folder", "cartella.pdf", "una cartella",
         [](const QString& p) {
             return ::mkdir(QFile::encodeName(p).constData(), 0777) == 0;
         }},
        {"link to a FIFO", "collegata.pdf", "un collegamento a una FIFO",
         [](const QString& p) {
             // The FIFO is made beside the link, under the path plus ".coda", so only the link
             // carries the chosen name.
             return Fifo(p + ".coda") && QFile::link(p + ".coda", p);
         }},
    };
    return casi;
}
