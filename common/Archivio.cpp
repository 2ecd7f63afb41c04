#include "common/Archivio.h"

#include "common/CartellaProgramma.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

namespace {

// An archive file open for reading and writing, created when missing,
// closed when the object ends.
class FileAperto {
public:
    explicit FileAperto(const QString& percorso) {
        const QByteArray nome = QFile::encodeName(percorso);
        do {
            fd_ = ::open(nome.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        } while (fd_ < 0 && errno == EINTR);
    }
    ~FileAperto() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileAperto(const FileAperto&) = delete;
    FileAperto& operator=(const FileAperto&) = delete;

    bool aperto() const { return fd_ >= 0; }

    // Waits for a lock on the whole file: shared to read, exclusive to write.
    bool blocca(bool esclusivo) const {
        struct flock blocco {};
        blocco.l_type = esclusivo ? F_WRLCK : F_RDLCK;
        blocco.l_whence = SEEK_SET;
        blocco.l_start = 0;
        blocco.l_len = 0;
        int esito = 0;
        do {
            esito = ::fcntl(fd_, F_SETLKW, &blocco);
        } while (esito < 0 && errno == EINTR);
        return esito == 0;
    }

    std::optional<qint64> lunghezza() const {
        struct stat info {};
        if (::fstat(fd_, &info) != 0) {
            return std::nullopt;
        }
        return static_cast<qint64>(info.st_size);
    }

    // Reads exactly n bytes at a position; fewer only at the end of the file.
    std::optional<qint64> leggi(char* destinazione, qint64 n, qint64 posizione) const {
        qint64 letti = 0;
        while (letti < n) {
            const ssize_t r = ::pread(fd_, destinazione + letti, n - letti, posizione + letti);
            if (r < 0 && errno == EINTR) {
                continue;
            }
            if (r < 0) {
                return std::nullopt;
            }
            if (r == 0) {
                break;
            }
            letti += r;
        }
        return letti;
    }

    // Writes all the bytes at a position and hands them to the disk.
    bool scrivi(QByteArrayView byte, qint64 posizione) const {
        qint64 scritti = 0;
        while (scritti < byte.size()) {
            const ssize_t w =
                ::pwrite(fd_, byte.data() + scritti, byte.size() - scritti, posizione + scritti);
            if (w < 0 && errno == EINTR) {
                continue;
            }
            if (w <= 0) {
                return false;
            }
            scritti += w;
        }
        return ::fdatasync(fd_) == 0;
    }

    bool chiudi() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_ = -1;
};

constexpr qint64 recordPerBlocco = 2048;

} // namespace

FileRecord::FileRecord(QString percorso, int dimensione)
    : percorso_(std::move(percorso)), dimensione_(dimensione) {}

bool FileRecord::tocca() const {
    FileAperto file(percorso_);
    return file.aperto() && file.chiudi();
}

std::optional<qint64> FileRecord::conta() const {
    FileAperto file(percorso_);
    if (!file.aperto()) {
        return std::nullopt;
    }
    const auto lunghezza = file.lunghezza();
    if (!lunghezza || !file.chiudi()) {
        return std::nullopt;
    }
    return *lunghezza / dimensione_;
}

std::optional<QByteArray> FileRecord::leggi(qint64 numero) const {
    FileAperto file(percorso_);
    if (numero < 1 || !file.aperto() || !file.blocca(false)) {
        return std::nullopt;
    }
    const auto lunghezza = file.lunghezza();
    if (!lunghezza || numero > *lunghezza / dimensione_) {
        return std::nullopt;
    }
    QByteArray record(dimensione_, Qt::Uninitialized);
    const auto letti = file.leggi(record.data(), dimensione_, (numero - 1) * dimensione_);
    if (!letti || *letti != dimensione_ || !file.chiudi()) {
        return std::nullopt;
    }
    return record;
}

bool FileRecord::scorri(
    const std::function<bool(qint64 numero, QByteArrayView record)>& visita) const {
    FileAperto file(percorso_);
    if (!file.aperto() || !file.blocca(false)) {
        return false;
    }
    const auto lunghezza = file.lunghezza();
    if (!lunghezza) {
        return false;
    }
    const qint64 totale = *lunghezza / dimensione_;
    QByteArray blocco(std::min(recordPerBlocco, totale) * dimensione_, Qt::Uninitialized);
    qint64 numero = 0;
    while (numero < totale) {
        const qint64 quanti = std::min(recordPerBlocco, totale - numero);
        const auto letti = file.leggi(blocco.data(), quanti * dimensione_, numero * dimensione_);
        if (!letti) {
            return false;
        }
        const qint64 interi = *letti / dimensione_;
        for (qint64 i = 0; i < interi; ++i) {
            ++numero;
            if (!visita(numero,
                        QByteArrayView(blocco.constData() + i * dimensione_, dimensione_))) {
                return file.chiudi();
            }
        }
        if (interi < quanti) {
            break; // the file was cut short meanwhile
        }
    }
    return file.chiudi();
}

std::optional<qint64> FileRecord::aggiungi(QByteArrayView record) const {
    FileAperto file(percorso_);
    if (!file.aperto() || !file.blocca(true)) {
        return std::nullopt;
    }
    const auto lunghezza = file.lunghezza();
    if (!lunghezza) {
        return std::nullopt;
    }
    const qint64 numero = *lunghezza / dimensione_ + 1;
    if (!file.scrivi(record, (numero - 1) * dimensione_) || !file.chiudi()) {
        return std::nullopt;
    }
    return numero;
}

bool FileRecord::sovrascrivi(qint64 numero, QByteArrayView record) const {
    FileAperto file(percorso_);
    if (numero < 1 || !file.aperto() || !file.blocca(true)) {
        return false;
    }
    // Only a record that exists is overwritten: writing past the end would
    // leave a gap of empty records before it.
    const auto lunghezza = file.lunghezza();
    if (!lunghezza || numero > *lunghezza / dimensione_) {
        return false;
    }
    return file.scrivi(record, (numero - 1) * dimensione_) && file.chiudi();
}

QString PercorsoArchivioRicevute(const QString& anno) {
    return CartellaProgramma::file(anno + QStringLiteral(".ric"));
}

QString PercorsoArchivioContatti() {
    return CartellaProgramma::file(QStringLiteral("Contatti.qdv"));
}
