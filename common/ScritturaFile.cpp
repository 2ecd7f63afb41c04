#include "common/ScritturaFile.h"

#include "common/AccessoFile.h"
#include "common/ChiamateSistema.h"

#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// An unbuffered device over a file descriptor that only writes. A write the
// system refuses marks it as failed for good.
class DispositivoFile : public QIODevice {
public:
    explicit DispositivoFile(int fd) : fd_(fd) {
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
                guasto_ = true;
                setErrorString(QString::fromLocal8Bit(std::strerror(w < 0 ? errno : ENOSPC)));
                return -1;
            }
            scritti += w;
        }
        return scritti;
    }

private:
    int fd_;
    bool guasto_ = false;
};

// A name beside the file, hidden and unused: ".Logo.ini.1f2e3d4c.nuovo".
QByteArray nomeAccanto(const QByteArray& cartella, const QByteArray& percorso,
                       const char* suffisso) {
    const QByteArray nome = percorso.mid(percorso.lastIndexOf('/') + 1);
    return cartella + (cartella.endsWith('/') ? "." : "/.") + nome + '.' +
           QByteArray::number(QRandomGenerator::global()->generate(), 16) + suffisso;
}

// Creates the temporary file; its descriptor and name.
std::pair<AccessoFile::Descrittore, QByteArray> creaTemporaneo(const AccessoFile::Destinazione& d) {
    for (int tentativo = 0; tentativo < 16; ++tentativo) {
        QByteArray nome = nomeAccanto(d.cartella, d.percorso, ".nuovo");
        AccessoFile::Descrittore file(
            ::open(nome.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (file.valido()) {
            return {std::move(file), nome};
        }
        if (errno != EEXIST) {
            break;
        }
    }
    return {};
}

// Syncs a folder. A file system that cannot sync folders says so with
// EINVAL; that is no failure of the save.
bool sincronizzaCartella(const QByteArray& cartella) {
    AccessoFile::Descrittore file(::open(cartella.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!file.valido()) {
        return false;
    }
    return chiamateSistema().sincronizzaCartella(file.fd()) == 0 || errno == EINVAL ||
           errno == EOPNOTSUPP;
}

} // namespace

bool ScriviFileIntero(const QString& percorso,
                      const std::function<bool(QIODevice& dispositivo)>& scrittore) {
    const auto destinazione = AccessoFile::risolvi(percorso);
    if (!destinazione) {
        return false;
    }
    const QByteArray& finale = destinazione->percorso;
    struct stat info {};
    if (destinazione->esiste &&
        (::stat(finale.constData(), &info) != 0 || ::access(finale.constData(), W_OK) != 0)) {
        return false;
    }

    auto [file, temporaneo] = creaTemporaneo(*destinazione);
    if (!file.valido()) {
        return false;
    }
    bool scritto = false;
    {
        DispositivoFile dispositivo(file.fd());
        scritto = scrittore(dispositivo) && !dispositivo.guasto();
    }
    if (scritto && destinazione->esiste) {
        // The permissions are the old file's; failing to set them loses no content.
        ::fchmod(file.fd(), info.st_mode & 07777);
    }
    scritto = scritto && chiamateSistema().sincronizzaDati(file.fd()) == 0;
    scritto = file.chiudi() && scritto;
    if (!scritto) {
        ::unlink(temporaneo.constData());
        return false;
    }

    // A second name for the earlier file, so that it can come back when the
    // folder cannot be synced after the rename. Without hard links (some
    // shared folders) there is none.
    QByteArray riserva;
    if (destinazione->esiste) {
        riserva = nomeAccanto(destinazione->cartella, finale, ".vecchio");
        if (::link(finale.constData(), riserva.constData()) != 0) {
            riserva.clear();
        }
    }
    if (chiamateSistema().rinomina(temporaneo.constData(), finale.constData()) != 0) {
        ::unlink(temporaneo.constData());
        if (!riserva.isEmpty()) {
            ::unlink(riserva.constData());
        }
        return false;
    }
    if (!sincronizzaCartella(destinazione->cartella)) {
        if (!riserva.isEmpty()) {
            ::rename(riserva.constData(), finale.constData());
        } else if (!destinazione->esiste) {
            ::unlink(finale.constData());
        }
        return false;
    }
    if (!riserva.isEmpty()) {
        ::unlink(riserva.constData());
    }
    return true;
}

bool ScriviFileIntero(const QString& percorso, QByteArrayView byte) {
    return ScriviFileIntero(percorso, [byte](QIODevice& dispositivo) {
        return dispositivo.write(byte.data(), byte.size()) == byte.size();
    });
}
