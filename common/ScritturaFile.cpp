#include "common/ScritturaFile.h"

#include "common/AccessoFile.h"
#include "common/ChiamateSistema.h"
#include "common/RegistroFile.h"

#include <QRandomGenerator>

#include <cerrno>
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
            const ssize_t w = chiamateSistema().scrivi(fd_, dati + scritti, n - scritti);
            if (w < 0 && errno == EINTR) {
                continue;
            }
            if (w <= 0) {
                const int errore = w < 0 ? errno : ENOSPC;
                guasto_ = true;
                setErrorString(qt_error_string(errore));
                RegistroFile::guasto("scrittura", percorso_, errore);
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
// the file system's limit on names whatever the target's length.
constexpr QByteArrayView prefisso = ".quadrivello-";
constexpr qsizetype cifreCasuali = 16;
constexpr QByteArrayView suffissoNuovo = ".nuovo";
constexpr QByteArrayView suffissoVecchio = ".vecchio";

QByteArray nomeAccanto(const QByteArray& cartella, QByteArrayView suffisso) {
    QByteArray nome = cartella;
    if (!nome.endsWith('/')) {
        nome += '/';
    }
    return nome.append(prefisso)
        .append(QByteArray::number(QRandomGenerator::global()->generate64(), 16)
                    .rightJustified(cifreCasuali, '0'))
        .append(suffisso);
}

// A name in the folder that goes away with the object, unless it is kept.
class NomeProvvisorio {
public:
    NomeProvvisorio() = default;
    explicit NomeProvvisorio(QByteArray nome) : nome_(std::move(nome)) {}
    ~NomeProvvisorio() {
        if (!nome_.isEmpty()) {
            ::unlink(nome_.constData());
        }
    }
    NomeProvvisorio(NomeProvvisorio&& altro) noexcept : nome_(std::exchange(altro.nome_, {})) {}
    NomeProvvisorio& operator=(NomeProvvisorio&&) = delete;

    const char* nome() const { return nome_.constData(); }
    bool vuoto() const { return nome_.isEmpty(); }
    void tieni() { nome_.clear(); }

private:
    QByteArray nome_;
};

// Creates the temporary file beside the target; its descriptor and name.
std::pair<AccessoFile::Descrittore, NomeProvvisorio>
creaTemporaneo(const AccessoFile::Destinazione& d, const QString& percorso) {
    constexpr const char* operazione = "creazione del file provvisorio";
    for (int tentativo = 0; tentativo < 16; ++tentativo) {
        QByteArray nome = nomeAccanto(d.cartella, suffissoNuovo);
        AccessoFile::Descrittore file(
            ::open(nome.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (file.valido()) {
            return {std::move(file), NomeProvvisorio(nome)};
        }
        if (errno != EEXIST) {
            RegistroFile::guasto(operazione, percorso, errno);
            return {};
        }
    }
    RegistroFile::guasto(operazione, percorso, QStringLiteral("nessun nome libero"));
    return {};
}

// A second name for the earlier file, so that it can come back when the
// folder cannot be synced after the rename. Without hard links (some shared
// folders) there is none.
NomeProvvisorio riserva(const AccessoFile::Destinazione& d) {
    if (!d.esiste) {
        return {};
    }
    QByteArray nome = nomeAccanto(d.cartella, suffissoVecchio);
    return ::link(d.percorso.constData(), nome.constData()) == 0 ? NomeProvvisorio(nome)
                                                                 : NomeProvvisorio();
}

// Syncs a folder. A file system that cannot sync folders says so with
// EINVAL; that is no failure of the save.
bool sincronizzaCartella(const QByteArray& cartella, const QString& percorso) {
    constexpr const char* operazione = "sincronizzazione della cartella";
    AccessoFile::Descrittore file(::open(cartella.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!file.valido()) {
        RegistroFile::guasto(operazione, percorso, errno);
        return false;
    }
    if (chiamateSistema().sincronizzaCartella(file.fd()) == 0 || errno == EINVAL ||
        errno == EOPNOTSUPP) {
        return true;
    }
    RegistroFile::guasto(operazione, percorso, errno);
    return false;
}

} // namespace

bool ScriviFileIntero(const QString& percorso,
                      const std::function<bool(QIODevice& dispositivo)>& scrittore) {
    const auto destinazione = AccessoFile::risolvi(percorso, "scrittura");
    if (!destinazione) {
        return false;
    }
    const QByteArray& finale = destinazione->percorso;
    struct stat info {};
    if (destinazione->esiste &&
        (::stat(finale.constData(), &info) != 0 || ::access(finale.constData(), W_OK) != 0)) {
        RegistroFile::guasto("scrittura", percorso, errno);
        return false;
    }

    auto [file, temporaneo] = creaTemporaneo(*destinazione, percorso);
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
    if (scritto && chiamateSistema().sincronizzaDati(file.fd()) != 0) {
        RegistroFile::guasto("sincronizzazione", percorso, errno);
        scritto = false;
    }
    if (!file.chiudi()) {
        if (scritto) {
            RegistroFile::guasto("chiusura", percorso, errno);
        }
        return false;
    }
    if (!scritto) {
        return false;
    }

    NomeProvvisorio vecchio = riserva(*destinazione);
    if (chiamateSistema().rinomina(temporaneo.nome(), finale.constData()) != 0) {
        RegistroFile::guasto("rinomina", percorso, errno);
        return false;
    }
    temporaneo.tieni();
    if (!sincronizzaCartella(destinazione->cartella, percorso)) {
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
