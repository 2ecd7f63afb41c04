/*
 * Checks and opens files of the program folder. Risolvi turns a path into real paths and refuses
 * anything outside the folder or anything that is not a regular file. Apri resolves the path
 * again, opens the result without following a link or blocking, then checks the descriptor again.
 * Leggi reads a whole file through Apri under a size cap. Each failure is logged through
 * RegistroFile under the operation's name.
 */
#include "common/nucleo/AccessoFile.h"

#include "common/nucleo/CartellaProgramma.h"
#include "common/nucleo/RegistroFile.h"

#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace AccessoFile {

namespace {

// The absolute path, with links, '.' and '..' resolved. realpath allocates it, and it is copied
// before being freed. Gives nothing, with errno set, when any part of the path is missing.
std::optional<QByteArray> PercorsoReale(const QByteArray& percorso) {
    char* reale = ::realpath(percorso.constData(), nullptr);
    if (reale == nullptr) {
        return std::nullopt;
    }
    QByteArray risultato(reale);
    std::free(reale);
    return risultato;
}

// The folder part and the name part of a path; nothing when the name is not
// one of a file.
std::optional<std::pair<QByteArray, QByteArray>> Dividi(const QByteArray& percorso) {
    const qsizetype barra = percorso.lastIndexOf('/');
    // For 'a/b.txt' the slash is at 1, giving folder 'a' and name 'b.txt'. For '/x' the slash is
    // at 0 and the max keeps the folder '/'. A bare 'x' gets folder '.'.
    const QByteArray cartella =
        barra < 0 ? QByteArray(".") : percorso.left(std::max<qsizetype>(barra, 1));
    const QByteArray nome = percorso.mid(barra + 1);
    if (nome.isEmpty() || nome == "." || nome == "..") {
        return std::nullopt;
    }
    return std::pair{cartella, nome};
}

// With program '/p', '/p/q' counts as inside, while '/pq' shares the prefix but fails the slash
// check. A program folder ending in '/', the root, accepts every prefix match.
bool Dentro(const QByteArray& cartella, const QByteArray& programma) {
    return cartella == programma ||
           (cartella.startsWith(programma) &&
            (programma.endsWith('/') || cartella.at(programma.size()) == '/'));
}

} // namespace

Descrittore::~Descrittore() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

Descrittore& Descrittore::operator=(Descrittore&& altro) noexcept {
    if (this != &altro) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = altro.rilascia();
    }
    return *this;
}

bool Descrittore::chiudi() {
    return ::close(rilascia()) == 0;
}

int Descrittore::rilascia() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

std::optional<Destinazione> Risolvi(const QString& percorso, const char* operazione) {
    const auto fallita = [&](const auto& causa) -> std::optional<Destinazione> {
        RegistroFile::Guasto(operazione, percorso, causa);
        return std::nullopt;
    };
    if (percorso.isEmpty()) {
        return fallita(QStringLiteral("nessun file indicato"));
    }
    const auto programma = PercorsoReale(QFile::encodeName(CartellaProgramma::Percorso()));
    if (!programma) {
        return fallita(errno);
    }
    const QByteArray nome = QFile::encodeName(percorso);
    Destinazione destinazione;
    struct stat info {};
    // lstat rather than stat, so that a link itself is seen. ENOENT only means a file still to be
    // created; any other failure stops here.
    const bool trovato = ::lstat(nome.constData(), &info) == 0;
    if (!trovato && errno != ENOENT) {
        return fallita(errno);
    }
    if (trovato && S_ISLNK(info.st_mode)) {
        // A link leads to a file that exists, or nowhere.
        const auto reale = PercorsoReale(nome);
        // realpath fails on a dangling link; stat then fills info with the target's type for the
        // regular-file check below.
        if (!reale || ::stat(reale->constData(), &info) != 0) {
            return fallita(errno);
        }
        destinazione.percorso = *reale;
        destinazione.cartella = Dividi(*reale)->first;
    } else {
        const auto parti = Dividi(nome);
        if (!parti) {
            return fallita(QStringLiteral("non è il nome di un file"));
        }
        const auto cartella = PercorsoReale(parti->first);
        if (!cartella) {
            return fallita(errno);
        }
        destinazione.cartella = *cartella;
        // Only the folder is resolved; the name is kept as given, being neither a link nor an
        // existing file. The separator is skipped when the folder is '/'.
        destinazione.percorso = *cartella + (cartella->endsWith('/') ? "" : "/") + parti->second;
    }
    destinazione.esiste = trovato;
    if (destinazione.esiste && !S_ISREG(info.st_mode)) {
        return fallita(QStringLiteral("non è un file ordinario"));
    }
    // Checked on the resolved folder, so a '..' or a linked folder that leads out is refused.
    if (!Dentro(destinazione.cartella, *programma)) {
        return fallita(QStringLiteral("si trova fuori dalla cartella del programma"));
    }
    return destinazione;
}

Descrittore Apri(const QString& percorso, Modo modo, bool crea) {
    const char* operazione = "apertura";
    const auto destinazione = Risolvi(percorso, operazione);
    if (!destinazione || (!destinazione->esiste && !crea)) {
        return {};
    }
    // No waiting on a FIFO put there meanwhile, and no link followed.
    int flag = (modo == Modo::Lettura ? O_RDONLY : O_RDWR) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    if (crea) {
        flag |= O_CREAT;
    }
    Descrittore file;
    do {
        file = Descrittore(::open(destinazione->percorso.constData(), flag, 0666));
    } while (!file.valido() && errno == EINTR);
    struct stat info {};
    if (!file.valido() || ::fstat(file.fd(), &info) != 0) {
        RegistroFile::Guasto(operazione, percorso, errno);
        return {};
    }
    if (!S_ISREG(info.st_mode)) {
        RegistroFile::Guasto(operazione, percorso, QStringLiteral("non è un file ordinario"));
        return {};
    }
    // O_NONBLOCK mattered only while opening. It is cleared once fstat shows a regular file, so
    // later reads and writes block normally.
    const int stato = ::fcntl(file.fd(), F_GETFL);
    if (stato < 0 || ::fcntl(file.fd(), F_SETFL, stato & ~O_NONBLOCK) != 0) {
        RegistroFile::Guasto(operazione, percorso, errno);
        return {};
    }
    return file;
}

Contenuto Leggi(const QString& percorso, qint64 massimo) {
    const auto destinazione = Risolvi(percorso, "lettura");
    if (!destinazione) {
        return {};
    }
    if (!destinazione->esiste) {
        return {Contenuto::Mancante, {}};
    }
    Descrittore file = Apri(percorso, Modo::Lettura, false);
    if (!file.valido()) {
        return {};
    }
    // One byte more than allowed tells a file that is too long.
    QByteArray byte(massimo + 1, Qt::Uninitialized);
    qint64 letti = 0;
    // Fills the massimo + 1 byte buffer until read returns 0, retrying on EINTR. With massimo 10,
    // an 11th byte read means too long.
    while (letti < byte.size()) {
        const ssize_t r = ::read(file.fd(), byte.data() + letti, byte.size() - letti);
        if (r < 0 && errno == EINTR) {
            continue;
        }
        if (r < 0) {
            RegistroFile::Guasto("lettura", percorso, errno);
            return {};
        }
        if (r == 0) {
            break;
        }
        letti += r;
    }
    if (letti > massimo) {
        RegistroFile::Guasto("lettura", percorso,
                             QStringLiteral("è più lungo di %1 byte").arg(massimo));
        return {};
    }
    byte.truncate(letti);
    return {Contenuto::Letto, byte};
}

} // namespace AccessoFile
