#include "tests/support/AmbienteFile.h"

#include "common/CartellaProgramma.h"
#include "common/Formati.h"
#include "common/Orologio.h"

#include <QFile>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

AmbienteFile::AmbienteFile() {
    CartellaProgramma::imposta(cartella.path());
    Orologio::imposta(momentoFisso());
    Formati::impostaSeparatoreData(u'/');
}

AmbienteFile::~AmbienteFile() {
    CartellaProgramma::imposta({});
    Orologio::imposta({});
}

QDateTime AmbienteFile::momentoFisso() {
    return QDateTime(QDate(2026, 12, 14), QTime(10, 30, 15));
}

QString AmbienteFile::file(const QString& nome) const {
    return cartella.filePath(nome);
}

void AmbienteFile::scriviFile(const QString& nome, const QByteArray& contenuto) const {
    QFile f(file(nome));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenuto);
}

QByteArray AmbienteFile::leggiFile(const QString& nome) const {
    QFile f(file(nome));
    if (!f.open(QIODevice::ReadOnly)) {
        return {};
    }
    return f.readAll();
}

SolaLettura::SolaLettura(const QString& percorso) : percorso_(percorso) {
    const auto permessi = QFile::permissions(percorso_);
    QFile::setPermissions(percorso_,
                          permessi & ~(QFileDevice::WriteOwner | QFileDevice::WriteUser |
                                       QFileDevice::WriteGroup | QFileDevice::WriteOther));
    riuscito_ = geteuid() != 0 || immutabile(true);
}

SolaLettura::~SolaLettura() {
    if (geteuid() == 0) {
        immutabile(false);
    }
    QFile::setPermissions(percorso_, QFile::permissions(percorso_) | QFileDevice::WriteOwner);
}

bool SolaLettura::immutabile(bool attiva) const {
    const int fd = ::open(QFile::encodeName(percorso_).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) {
        return false;
    }
    int flag = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flag) == 0;
    if (ok) {
        flag = attiva ? (flag | FS_IMMUTABLE_FL) : (flag & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flag) == 0;
    }
    ::close(fd);
    return ok;
}
