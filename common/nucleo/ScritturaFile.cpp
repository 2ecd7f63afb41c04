#include "common/nucleo/ScritturaFile.h"

#include "common/nucleo/AccessoFile.h"
#include "common/nucleo/ChiamateSistema.h"
#include "common/nucleo/RegistroFile.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// An unbuffered device over a file descriptor that only writes. A write the
// system refuses marks it as failed for good, and is logged.
class DispositivoFile : public QIODevice {
public:
    DispositivoFile(int fd, const QString& percorso) : fd_(fd), percorso_(percorso) {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return true; }
    bool guasto() const { return guasto_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }

    qint64 writeData(const char* dati, qint64 n) override {
        if (guasto_) {
            return -1;
        }
        qint64 scritti = 0;
        while (scritti < n) {
            const ssize_t w = ChiamateDiSistema().scrivi(fd_, dati + scritti, n - scritti);
            if (w < 0 && errno == EINTR) {
                continue;
            }
            if (w <= 0) {
                const int errore = w < 0 ? errno : ENOSPC;
                guasto_ = true;
                setErrorString(qt_error_string(errore));
                RegistroFile::Guasto("scrittura", percorso_, errore);
                return -1;
            }
            scritti += w;
        }
        return scritti;
    }

private:
    int fd_;
    const QString& percorso_;
    bool guasto_ = false;
};

// The writer's own files beside the target are named by a fixed prefix, 16
// hexadecimal digits drawn at random and their kind: ".quadrivello-
// 0f1e2d3c4b5a6978.nuovo" for the new content, ".vecchio" for the spare name
// of the earlier file. The target's name is not part of them, so they fit
// the file system's limit on names whatever the target's length, and the
// cleanup at start knows them by this pattern alone.
constexpr QByteArrayView prefisso = ".quadrivello-";
constexpr qsizetype cifreCasuali = 16;
constexpr QByteArrayView suffissoNuovo = ".nuovo";
constexpr QByteArrayView suffissoVecchio = ".vecchio";

QByteArray NomeAccanto(const QByteArray& cartella, QByteArrayView suffisso) {
    QByteArray nome = cartella;
    if (!nome.endsWith('/')) {
        nome += '/';
    }
    return nome.append(prefisso)
        .append(QByteArray::number(QRandomGenerator::global()->generate64(), 16)
                    .rightJustified(cifreCasuali, '0'))
        .append(suffisso);
}

// Whether a name of a folder is one the writer gives its own files.
bool NomeProprio(QByteArrayView nome) {
    if (!nome.startsWith(prefisso)) {
        return false;
    }
    const QByteArrayView resto = nome.sliced(prefisso.size());
    if (resto.size() < cifreCasuali || (resto.sliced(cifreCasuali) != suffissoNuovo &&
                                        resto.sliced(cifreCasuali) != suffissoVecchio)) {
        return false;
    }
    const QByteArrayView cifre = resto.first(cifreCasuali);
    return std::all_of(cifre.begin(), cifre.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Whether a descriptor and a name lead to the same file.
bool StessoFile(int fd, int cartella, const char* nome) {
    struct stat aperto {};
    struct stat nominato {};
    return ::fstat(fd, &aperto) == 0 &&
           ::fstatat(cartella, nome, &nominato, AT_SYMLINK_NOFOLLOW) == 0 &&
           aperto.st_dev == nominato.st_dev && aperto.st_ino == nominato.st_ino;
}

// A writer keeps an exclusive lock on each of its own files while they
// exist, so that the cleanup at the start of another program leaves them
// alone. The cleanup locks what it removes, so a writer that finds its new
// file locked, or its name gone, has met that cleanup and takes another name.
enum class Presa { Bloccato, Conteso, SenzaBlocchi };

Presa Prendi(int fd, const QByteArray& nome) {
    struct flock blocco {};
    blocco.l_type = F_WRLCK;
    blocco.l_whence = SEEK_SET;
    if (::fcntl(fd, F_OFD_SETLK, &blocco) != 0) {
        // A file system without locks: the cleanup cannot lock either, so it
        // leaves every file there alone.
        return errno == EAGAIN || errno == EACCES ? Presa::Conteso : Presa::SenzaBlocchi;
    }
    return StessoFile(fd, AT_FDCWD, nome.constData()) ? Presa::Bloccato : Presa::Conteso;
}

// A file of the writer's own: its name, removed when the object ends unless
// it is kept, and the descriptor that holds its lock, closed after that.
class FileProprio {
public:
    FileProprio() = default;
    FileProprio(QByteArray nome, AccessoFile::Descrittore blocco)
        : nome_(std::move(nome)), blocco_(std::move(blocco)) {}
    ~FileProprio() {
        if (!nome_.isEmpty()) {
            ::unlink(nome_.constData());
        }
    }
    FileProprio(FileProprio&& altro) noexcept
        : nome_(std::exchange(altro.nome_, {})), blocco_(std::move(altro.blocco_)) {}
    FileProprio& operator=(FileProprio&&) = delete;

    const char* nome() const { return nome_.constData(); }
    bool vuoto() const { return nome_.isEmpty(); }
    // The name is no longer the writer's to remove: it names the target now.
    void tieni() {
        nome_.clear();
        blocco_ = AccessoFile::Descrittore();
    }

private:
    QByteArray nome_;
    AccessoFile::Descrittore blocco_;
};

// Creates the temporary file beside the target: a descriptor to write it
// and the file itself, locked.
std::pair<AccessoFile::Descrittore, FileProprio> CreaTemporaneo(const AccessoFile::Destinazione& d,
                                                                const QString& percorso) {
    constexpr const char* operazione = "creazione del file provvisorio";
    for (int tentativo = 0; tentativo < 16; ++tentativo) {
        QByteArray nome = NomeAccanto(d.cartella, suffissoNuovo);
        AccessoFile::Descrittore file(
            ::open(nome.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (!file.valido() && errno == EEXIST) {
            continue;
        }
        if (!file.valido()) {
            RegistroFile::Guasto(operazione, percorso, errno);
            return {};
        }
        // A descriptor of its own holds the lock after the one that writes
        // is closed, until the rename.
        AccessoFile::Descrittore blocco(::fcntl(file.fd(), F_DUPFD_CLOEXEC, 0));
        if (!blocco.valido()) {
            RegistroFile::Guasto(operazione, percorso, errno);
            ::unlink(nome.constData());
            return {};
        }
        if (Prendi(blocco.fd(), nome) != Presa::Conteso) {
            return {std::move(file), FileProprio(std::move(nome), std::move(blocco))};
        }
    }
    RegistroFile::Guasto(operazione, percorso, QStringLiteral("nessun nome libero"));
    return {};
}

// A second name for the earlier file, so that it can come back when the
// folder cannot be synced after the rename. Without hard links (some shared
// folders), or while another writer holds the same earlier file, there is
// none.
FileProprio Riserva(const AccessoFile::Destinazione& d) {
    if (!d.esiste) {
        return {};
    }
    QByteArray nome = NomeAccanto(d.cartella, suffissoVecchio);
    if (::link(d.percorso.constData(), nome.constData()) != 0) {
        return {};
    }
    AccessoFile::Descrittore blocco(
        ::open(nome.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!blocco.valido() || Prendi(blocco.fd(), nome) == Presa::Conteso) {
        ::unlink(nome.constData());
        return {};
    }
    return FileProprio(std::move(nome), std::move(blocco));
}

// Syncs a folder. A file system that cannot sync folders says so with
// EINVAL; that is no failure of the save.
bool SincronizzaCartella(const QByteArray& cartella, const QString& percorso) {
    constexpr const char* operazione = "sincronizzazione della cartella";
    AccessoFile::Descrittore file(::open(cartella.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!file.valido()) {
        RegistroFile::Guasto(operazione, percorso, errno);
        return false;
    }
    if (ChiamateDiSistema().sincronizzaCartella(file.fd()) == 0 || errno == EINVAL ||
        errno == EOPNOTSUPP) {
        return true;
    }
    RegistroFile::Guasto(operazione, percorso, errno);
    return false;
}

// Removes one entry of a folder when it is a regular file of the writer's
// naming that no writer holds. The lock taken here keeps a writer that
// creates that very name from using it meanwhile.
void RimuoviSeAbbandonato(int cartella, const char* nome, const QString& percorsoCartella) {
    AccessoFile::Descrittore file(
        ::openat(cartella, nome, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (!file.valido() || ::fstat(file.fd(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return;
    }
    struct flock blocco {};
    blocco.l_type = F_RDLCK;
    blocco.l_whence = SEEK_SET;
    if (::fcntl(file.fd(), F_OFD_SETLK, &blocco) != 0 || !StessoFile(file.fd(), cartella, nome)) {
        return; // being written, or already gone
    }
    if (::unlinkat(cartella, nome, 0) != 0 && errno != ENOENT) {
        RegistroFile::Guasto("rimozione di un file provvisorio rimasto",
                             percorsoCartella + QFile::decodeName(nome), errno);
    }
}

} // namespace

bool ScriviFileIntero(const QString& percorso,
                      const std::function<bool(QIODevice& dispositivo)>& scrittore) {
    const auto destinazione = AccessoFile::Risolvi(percorso, "scrittura");
    if (!destinazione) {
        return false;
    }
    const QByteArray& finale = destinazione->percorso;
    struct stat info {};
    if (destinazione->esiste &&
        (::stat(finale.constData(), &info) != 0 || ::access(finale.constData(), W_OK) != 0)) {
        RegistroFile::Guasto("scrittura", percorso, errno);
        return false;
    }

    auto [file, temporaneo] = CreaTemporaneo(*destinazione, percorso);
    if (!file.valido()) {
        return false;
    }
    bool scritto = false;
    {
        DispositivoFile dispositivo(file.fd(), percorso);
        scritto = scrittore(dispositivo) && !dispositivo.guasto();
    }
    if (scritto && destinazione->esiste) {
        // The permissions are the old file's; failing to set them loses no content.
        ::fchmod(file.fd(), info.st_mode & 07777);
    }
    if (scritto && ChiamateDiSistema().sincronizzaDati(file.fd()) != 0) {
        RegistroFile::Guasto("sincronizzazione", percorso, errno);
        scritto = false;
    }
    if (!file.chiudi()) {
        if (scritto) {
            RegistroFile::Guasto("chiusura", percorso, errno);
        }
        return false;
    }
    if (!scritto) {
        return false;
    }

    FileProprio vecchio = Riserva(*destinazione);
    if (ChiamateDiSistema().rinomina(temporaneo.nome(), finale.constData()) != 0) {
        RegistroFile::Guasto("rinomina", percorso, errno);
        return false;
    }
    temporaneo.tieni();
    if (!SincronizzaCartella(destinazione->cartella, percorso)) {
        if (!vecchio.vuoto() && ::rename(vecchio.nome(), finale.constData()) == 0) {
            vecchio.tieni();
        } else if (!destinazione->esiste) {
            ::unlink(finale.constData());
        }
        return false;
    }
    return true;
}

bool ScriviFileIntero(const QString& percorso, QByteArrayView byte) {
    return ScriviFileIntero(percorso, [byte](QIODevice& dispositivo) {
        return dispositivo.write(byte.data(), byte.size()) == byte.size();
    });
}

void RimuoviFileProvvisoriRimasti(const QString& cartella) {
    AccessoFile::Descrittore aperta(
        ::open(QFile::encodeName(cartella).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!aperta.valido()) {
        return; // no such folder: nothing was left there
    }
    AccessoFile::Descrittore copia(::fcntl(aperta.fd(), F_DUPFD_CLOEXEC, 0));
    DIR* elenco = copia.valido() ? ::fdopendir(copia.fd()) : nullptr;
    if (elenco == nullptr) {
        return;
    }
    copia.rilascia(); // closedir closes it
    const QString percorsoCartella = cartella.endsWith(u'/') ? cartella : cartella + u'/';
    while (const dirent* voce = ::readdir(elenco)) {
        if (NomeProprio(voce->d_name)) {
            RimuoviSeAbbandonato(aperta.fd(), voce->d_name, percorsoCartella);
        }
    }
    ::closedir(elenco);
}
