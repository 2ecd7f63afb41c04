/*
 * Sets up the shared test environment: a temporary program folder, a fixed clock and '/' as the
 * date separator, with the folder and clock undone when the fixture ends. Helpers build paths
 * inside that folder and write or read files there. SolaLettura makes one file unwritable for its
 * lifetime and records in motivo_ why, if that could not be achieved.
 */
#include "tests/support/AmbienteFile.h"

#include "common/nucleo/CartellaProgramma.h"
#include "common/nucleo/Formati.h"
#include "common/nucleo/Orologio.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

AmbienteFile::AmbienteFile() {
    CartellaProgramma::Imposta(cartella.path());
    Orologio::Imposta(momentoFisso());
    // Derived fixtures may override the separator in their own constructors, which run after this
    // one.
    Formati::ImpostaSeparatoreData(u'/');
}

// The separator is not reset here; the next fixture's constructor sets it again.
AmbienteFile::~AmbienteFile() {
    CartellaProgramma::Imposta({});
    Orologio::Imposta({});
}

QDateTime AmbienteFile::momentoFisso() {
    return QDateTime(QDate(2026, 12, 14), QTime(10, 30, 15));
}

QString AmbienteFile::file(const QString& nome) const {
    return cartella.filePath(nome);
}

void AmbienteFile::scriviFile(const QString& nome, const QByteArray& contenuto) const {
    QFile f(file(nome));
    // ASSERT_TRUE returns only from this helper, so a failed open is reported but the calling test
    // goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenuto);
}

QByteArray AmbienteFile::leggiFile(const QString& nome) const {
    QFile f(file(nome));
    // A missing or unreadable file reads as an empty array.
    if (!f.open(QIODevice::ReadOnly)) {
        return {};
    }
    return f.readAll();
}

SolaLettura::SolaLettura(const QString& percorso) : percorso_(percorso) {
    const auto permessi = QFile::permissions(percorso_);
    // Clears every write bit and keeps the other permissions.
    QFile::setPermissions(percorso_,
                          permessi & ~(QFileDevice::WriteOwner | QFileDevice::WriteUser |
                                       QFileDevice::WriteGroup | QFileDevice::WriteOther));
    // Root is not stopped by the write bits, so as root the immutable flag is set as well, and its
    // error is kept for the message.
    const int erroreFlag = geteuid() == 0 ? immutabile(true) : 0;
    // Whether the kernel now refuses to write, for this process's rights.
    const QByteArray nome = QFile::encodeName(percorso_);
    // AT_EACCESS checks with the effective ids, the same ones the root test above uses. Success
    // means writing is still possible, so motivo_ is set. EACCES, EPERM or EROFS mean writes are
    // now refused, and any other errno is reported.
    if (::faccessat(AT_FDCWD, nome.constData(), W_OK, AT_EACCESS) == 0) {
        motivo_ = "cannot make " + nome.toStdString() + " unwritable here";
        if (erroreFlag != 0) {
            motivo_ +=
                ": the immutable flag cannot be set (" + std::string(strerror(erroreFlag)) + ")";
        }
    } else if (errno != EACCES && errno != EPERM && errno != EROFS) {
        motivo_ = "cannot make " + nome.toStdString() + " unwritable: " + strerror(errno);
    }
}

SolaLettura::~SolaLettura() {
    if (geteuid() == 0) {
        immutabile(false);
    }
    // Only the owner's write bit is given back.
    QFile::setPermissions(percorso_, QFile::permissions(percorso_) | QFileDevice::WriteOwner);
}

// Sets or clears the immutable flag; 0, or the error that prevented it.
int SolaLettura::immutabile(bool attiva) const {
    const int fd = ::open(QFile::encodeName(percorso_).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) {
        return errno;
    }
    int flag = 0;
    int errore = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flag) != 0) {
        errore = errno;
    } else {
        // Only FS_IMMUTABLE_FL changes; the other flags are written back as they were read.
        flag = attiva ? (flag | FS_IMMUTABLE_FL) : (flag & ~FS_IMMUTABLE_FL);
        if (::ioctl(fd, FS_IOC_SETFLAGS, &flag) != 0) {
            errore = errno;
        }
    }
    ::close(fd);
    // The descriptor is closed on both paths, and the result is the first error, or 0.
    return errore;
}
