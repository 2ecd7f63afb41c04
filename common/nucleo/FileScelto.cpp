/*
 * Opens a chosen path as a read-only QIODevice, but only when it is a regular file. The
 * constructor checks the type with stat before opening, opens without blocking, then checks the
 * opened descriptor again with fstat and records its size. On any failure, `esito_` stays
 * Illeggibile or becomes NonOrdinario, and the device is never opened. `readData` uses pread at
 * pos(), limited by the recorded size, so QIODevice's position alone drives the reading.
 */
#include "common/nucleo/FileScelto.h"

#include "common/nucleo/RegistroFile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* operazione = "apertura del file scelto";

QString NaturaDi(mode_t modo) {
    if (S_ISFIFO(modo)) {
        return QStringLiteral("una FIFO");
    }
    if (S_ISCHR(modo) || S_ISBLK(modo)) {
        return QStringLiteral("un dispositivo");
    }
    if (S_ISSOCK(modo)) {
        return QStringLiteral("un socket");
    }
    if (S_ISDIR(modo)) {
        return QStringLiteral("una cartella");
    }
    return QStringLiteral("un file speciale");
}

} // namespace

FileScelto::FileScelto(const QString& percorso) : percorso_(percorso) {
    const QByteArray nome = QFile::encodeName(percorso);
    struct stat info {};
    // lstat is used only to tell whether the path itself is a link, for the message; the type test
    // below uses stat, which follows the link.
    const bool collegamento = ::lstat(nome.constData(), &info) == 0 && S_ISLNK(info.st_mode);
    const QString attraverso = collegamento ? QStringLiteral("un collegamento a ") : QString();
    // What the path leads to is looked at before it is opened: opening a
    // FIFO or a device can wait, or do something.
    if (::stat(nome.constData(), &info) != 0) {
        RegistroFile::Guasto(operazione, percorso_, errno);
        return;
    }
    if (!S_ISREG(info.st_mode)) {
        rifiuta(attraverso + NaturaDi(info.st_mode));
        return;
    }
    // Without waiting, should it have been put in the file's place meanwhile.
    do {
        // The open is retried while it is interrupted by a signal (EINTR). O_NONBLOCK keeps the
        // open from waiting should a FIFO or a device have replaced the file after the stat.
        file_ = AccessoFile::Descrittore(
            ::open(nome.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    } while (!file_.valido() && errno == EINTR);
    if (!file_.valido() || ::fstat(file_.fd(), &info) != 0) {
        RegistroFile::Guasto(operazione, percorso_, errno);
        file_ = AccessoFile::Descrittore();
        return;
    }
    // The object actually opened is checked again, since the path may have been replaced between
    // stat and open.
    if (!S_ISREG(info.st_mode)) {
        file_ = AccessoFile::Descrittore();
        rifiuta(attraverso + NaturaDi(info.st_mode));
        return;
    }
    dimensione_ = info.st_size;
    esito_ = Esito::Aperto;
    // The QIODevice is opened only here, on success. Unbuffered sends every read straight to
    // `readData`.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

void FileScelto::rifiuta(const QString& natura) {
    esito_ = Esito::NonOrdinario;
    natura_ = natura;
    RegistroFile::Guasto(operazione, percorso_,
                         QStringLiteral("non è un file ordinario, ma %1").arg(natura));
}

qint64 FileScelto::readData(char* dati, qint64 massimo) {
    // Reads are limited to the size recorded at opening: with a size of 100, pos 90 and a request
    // of 4096, only 10 bytes are read, however much the file has grown.
    const qint64 n = std::min(massimo, dimensione_ - pos());
    if (n <= 0) {
        return 0;
    }
    ssize_t letti = 0;
    do {
        letti = ::pread(file_.fd(), dati, static_cast<size_t>(n), pos());
    } while (letti < 0 && errno == EINTR);
    // A short read is returned as it is. Zero bytes before the recorded size means the file was
    // cut short, and that is reported as an error.
    if (letti > 0) {
        return letti;
    }
    const QString causa = letti < 0 ? qt_error_string(errno)
                                    : QStringLiteral("il file si è accorciato durante la lettura");
    RegistroFile::Guasto("lettura del file scelto", percorso_, causa);
    setErrorString(causa);
    return -1;
}
