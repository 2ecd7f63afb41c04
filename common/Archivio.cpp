#include "common/Archivio.h"

#include "Configurazione.h"
#include "common/AccessoFile.h"
#include "common/CartellaProgramma.h"
#include "common/ChiamateSistema.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

std::atomic<std::chrono::milliseconds::rep> attesaBlocco{configurazione::attesaBloccoMs};

// An archive file of the program folder open for reading and writing,
// created when missing, closed when the object ends.
class FileAperto {
public:
    explicit FileAperto(const QString& percorso)
        : file_(AccessoFile::apri(percorso, AccessoFile::Modo::LetturaScrittura, true)) {}

    bool aperto() const { return file_.valido(); }

    // A lock on the whole file, shared to read, exclusive to write. It
    // belongs to this opening of the file, so it keeps out other threads as
    // well as other programs. Waits at most the set time for it.
    bool blocca(bool esclusivo) const {
        struct flock blocco {};
        blocco.l_type = esclusivo ? F_WRLCK : F_RDLCK;
        blocco.l_whence = SEEK_SET;
        blocco.l_start = 0;
        blocco.l_len = 0;
        const auto limite =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(attesaBlocco.load());
        std::chrono::microseconds pausa = 500us;
        while (::fcntl(file_.fd(), F_OFD_SETLK, &blocco) != 0) {
            if (errno != EAGAIN && errno != EACCES && errno != EINTR) {
                return false;
            }
            const auto adesso = std::chrono::steady_clock::now();
            if (adesso >= limite) {
                return false;
            }
            std::this_thread::sleep_for(
                std::min<std::chrono::steady_clock::duration>(pausa, limite - adesso));
            pausa = std::min<std::chrono::microseconds>(pausa * 2, 20ms);
        }
        return true;
    }

    std::optional<qint64> lunghezza() const {
        struct stat info {};
        if (::fstat(file_.fd(), &info) != 0) {
            return std::nullopt;
        }
        return static_cast<qint64>(info.st_size);
    }

    // Reads exactly n bytes at a position; fewer only at the end of the file.
    std::optional<qint64> leggi(char* destinazione, qint64 n, qint64 posizione) const {
        qint64 letti = 0;
        while (letti < n) {
            const ssize_t r =
                ::pread(file_.fd(), destinazione + letti, n - letti, posizione + letti);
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

    // Writes the bytes at a position of a file `lunghezza` bytes long and
    // hands them to the disk. When that fails, the bytes that were there and
    // the length come back before the lock is let go, so that a failed write
    // leaves no record behind.
    bool scrivi(QByteArrayView byte, qint64 posizione, qint64 lunghezza) const {
        const qint64 coperti = std::clamp<qint64>(lunghezza - posizione, 0, byte.size());
        QByteArray prima(coperti, Qt::Uninitialized);
        const auto letti = leggi(prima.data(), coperti, posizione);
        if (!letti || *letti != coperti) {
            return false;
        }
        if (scriviTutto(chiamateSistema(), byte, posizione) &&
            chiamateSistema().sincronizzaDati(file_.fd()) == 0) {
            return true;
        }
        const ChiamateSistema& reali = chiamateReali();
        scriviTutto(reali, prima, posizione);
        if (posizione + byte.size() > lunghezza) {
            ::ftruncate(file_.fd(), lunghezza);
        }
        reali.sincronizzaDati(file_.fd());
        return false;
    }

    // Closes the file. A write is whole once it is on the disk, so the
    // close's answer after that changes nothing.
    void chiudiDopoScrittura() { file_.chiudi(); }

    bool chiudi() { return file_.chiudi(); }

private:
    bool scriviTutto(const ChiamateSistema& chiamate, QByteArrayView byte, qint64 posizione) const {
        qint64 scritti = 0;
        while (scritti < byte.size()) {
            const ssize_t w = chiamate.scriviIn(file_.fd(), byte.data() + scritti,
                                                byte.size() - scritti, posizione + scritti);
            if (w < 0 && errno == EINTR) {
                continue;
            }
            if (w <= 0) {
                return false;
            }
            scritti += w;
        }
        return true;
    }

    AccessoFile::Descrittore file_;
};

// How much a reading reads at a time, whatever the record size: as much as
// 2048 receipts, about 1.5 MB. A larger block asks for more fresh memory at
// every reading and is read no faster.
constexpr qint64 bytePerBlocco = 2048 * TRicevuta::dimensione;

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
    const std::function<bool(qint64 primo, QByteArrayView blocco)>& visita) const {
    FileAperto file(percorso_);
    if (!file.aperto() || !file.blocca(false)) {
        return false;
    }
    const auto lunghezza = file.lunghezza();
    if (!lunghezza) {
        return false;
    }
    const qint64 totale = *lunghezza / dimensione_;
    const qint64 recordPerBlocco = std::max<qint64>(1, bytePerBlocco / dimensione_);
    QByteArray blocco(std::min(recordPerBlocco, totale) * dimensione_, Qt::Uninitialized);
    qint64 numero = 0;
    while (numero < totale) {
        const qint64 quanti = std::min(recordPerBlocco, totale - numero);
        const auto letti = file.leggi(blocco.data(), quanti * dimensione_, numero * dimensione_);
        if (!letti) {
            return false;
        }
        const qint64 interi = *letti / dimensione_;
        if (interi > 0 &&
            !visita(numero + 1, QByteArrayView(blocco.constData(), interi * dimensione_))) {
            return file.chiudi();
        }
        numero += interi;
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
    if (!file.scrivi(record, (numero - 1) * dimensione_, *lunghezza)) {
        return std::nullopt;
    }
    file.chiudiDopoScrittura();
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
    if (!lunghezza || numero > *lunghezza / dimensione_ ||
        !file.scrivi(record, (numero - 1) * dimensione_, *lunghezza)) {
        return false;
    }
    file.chiudiDopoScrittura();
    return true;
}

void ImpostaAttesaBlocco(std::chrono::milliseconds attesa) {
    attesaBlocco = attesa.count();
}

std::chrono::milliseconds AttesaBlocco() {
    return std::chrono::milliseconds(attesaBlocco.load());
}

QString PercorsoArchivioRicevute(const QString& anno) {
    const bool cifre = anno.size() == 4 && std::all_of(anno.begin(), anno.end(), [](QChar c) {
                           return c >= u'0' && c <= u'9';
                       });
    return cifre ? CartellaProgramma::file(anno + QStringLiteral(".ric")) : QString();
}

QString PercorsoArchivioContatti() {
    return CartellaProgramma::file(QStringLiteral("Contatti.qdv"));
}
