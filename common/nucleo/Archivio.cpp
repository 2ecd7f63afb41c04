#include "common/nucleo/Archivio.h"

#include "Configurazione.h"
#include "common/nucleo/AccessoFile.h"
#include "common/nucleo/CartellaProgramma.h"
#include "common/nucleo/ChiamateSistema.h"
#include "common/nucleo/RegistroFile.h"
#include "common/nucleo/ScortaFilo.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

std::atomic<std::chrono::milliseconds::rep> attesaBlocco{configurazione::attesaBloccoMs};

// The locks of an archive, on ranges of the file that belong to each opening
// of it, so that they keep out other threads as well as other programs.
// Readers share the records' range and a writer holds it alone. A writer
// first takes the booking byte alone and keeps it while it waits for the
// records; every reader shares the booking byte for a moment before it takes
// the records. So once a save waits, no new reading starts until it is done,
// while the readings already running finish: readers that follow one another
// without pause cannot keep a save out. Every opening takes the booking byte
// before the records and a reader lets it go as soon as it holds them, so no
// two openings can wait for each other in a circle; every wait is bounded
// all the same. The booking byte lies far past the end of any archive and the
// records' range ends before it; a program that locks the whole file meets
// both.
constexpr off_t bytePrenotazione = off_t{1} << 62;

// An archive file of the program folder open for reading and writing,
// created when missing, closed when the object ends.
class FileAperto {
public:
    explicit FileAperto(const QString& percorso)
        : percorso_(percorso),
          file_(AccessoFile::Apri(percorso, AccessoFile::Modo::LetturaScrittura, true)) {}

    bool aperto() const { return file_.valido(); }

    // Waits at most the set time for the records, shared to read: a writer
    // that books them first goes before.
    bool bloccaLettura() const {
        const auto limite = scadenza();
        if (!attendi(F_RDLCK, bytePrenotazione, 1, limite) ||
            !attendi(F_RDLCK, 0, bytePrenotazione, limite)) {
            return false;
        }
        if (!imposta(F_UNLCK, bytePrenotazione, 1)) {
            RegistroFile::Guasto("blocco", percorso_, errno);
            return false;
        }
        return true;
    }

    // Books the records and waits at most the set time for them alone. The
    // booking goes with the lock when the file is closed.
    bool bloccaScrittura() const {
        const auto limite = scadenza();
        return attendi(F_WRLCK, bytePrenotazione, 1, limite) &&
               attendi(F_WRLCK, 0, bytePrenotazione, limite);
    }

    std::optional<qint64> lunghezza() const {
        struct stat info {};
        if (::fstat(file_.fd(), &info) != 0) {
            RegistroFile::Guasto("lettura della lunghezza", percorso_, errno);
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
                RegistroFile::Guasto("lettura", percorso_, errno);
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
        if (!letti) {
            return false;
        }
        if (*letti != coperti) {
            RegistroFile::Guasto("lettura", percorso_, QStringLiteral("il file si è accorciato"));
            return false;
        }
        if (!scriviTutto(ChiamateDiSistema(), byte, posizione)) {
            RegistroFile::Guasto("scrittura", percorso_, errno);
        } else if (ChiamateDiSistema().sincronizzaDati(file_.fd()) != 0) {
            RegistroFile::Guasto("sincronizzazione", percorso_, errno);
        } else {
            return true;
        }
        const ChiamateSistema& reali = ChiamateReali();
        bool ripristinato = scriviTutto(reali, prima, posizione);
        if (posizione + byte.size() > lunghezza) {
            ripristinato = ::ftruncate(file_.fd(), lunghezza) == 0 && ripristinato;
        }
        ripristinato = reali.sincronizzaDati(file_.fd()) == 0 && ripristinato;
        if (!ripristinato) {
            RegistroFile::Guasto("ripristino dopo una scrittura non riuscita", percorso_, errno);
        }
        return false;
    }

    // Closes the file. A write is whole once it is on the disk, so the
    // close's answer after that changes nothing.
    void chiudiDopoScrittura() { file_.chiudi(); }

    bool chiudi() {
        if (!file_.chiudi()) {
            RegistroFile::Guasto("chiusura", percorso_, errno);
            return false;
        }
        return true;
    }

private:
    using Istante = std::chrono::steady_clock::time_point;

    static Istante scadenza() {
        return std::chrono::steady_clock::now() + std::chrono::milliseconds(attesaBlocco.load());
    }

    // Sets a lock on a range at once; false when another opening holds one
    // in the way (errno EAGAIN or EACCES) or on a failure.
    bool imposta(short tipo, off_t inizio, off_t lunghezza) const {
        struct flock blocco {};
        blocco.l_type = tipo;
        blocco.l_whence = SEEK_SET;
        blocco.l_start = inizio;
        blocco.l_len = lunghezza;
        return ::fcntl(file_.fd(), F_OFD_SETLK, &blocco) == 0;
    }

    // Tries the lock again and again, each time after a longer pause, until
    // it is set or the time is up.
    bool attendi(short tipo, off_t inizio, off_t lunghezza, Istante limite) const {
        std::chrono::microseconds pausa = 500us;
        while (!imposta(tipo, inizio, lunghezza)) {
            if (errno != EAGAIN && errno != EACCES && errno != EINTR) {
                RegistroFile::Guasto("blocco", percorso_, errno);
                return false;
            }
            const auto adesso = std::chrono::steady_clock::now();
            if (adesso >= limite) {
                RegistroFile::Guasto(
                    "blocco", percorso_,
                    QStringLiteral("un altro programma lo tiene bloccato da più di %1 ms")
                        .arg(attesaBlocco.load()));
                return false;
            }
            std::this_thread::sleep_for(
                std::min<std::chrono::steady_clock::duration>(pausa, limite - adesso));
            pausa = std::min<std::chrono::microseconds>(pausa * 2, 20ms);
        }
        return true;
    }

    bool scriviTutto(const ChiamateSistema& chiamate, QByteArrayView byte, qint64 posizione) const {
        qint64 scritti = 0;
        while (scritti < byte.size()) {
            const ssize_t w = chiamate.scriviIn(file_.fd(), byte.data() + scritti,
                                                byte.size() - scritti, posizione + scritti);
            if (w < 0 && errno == EINTR) {
                continue;
            }
            if (w == 0) {
                errno = ENOSPC;
            }
            if (w <= 0) {
                return false;
            }
            scritti += w;
        }
        return true;
    }

    QString percorso_;
    AccessoFile::Descrittore file_;
};

// A record number outside the archive: a failure of the operation.
void RegistraFuori(const QString& percorso, const char* operazione, qint64 numero, qint64 lunghezza,
                   int dimensione) {
    RegistroFile::Guasto(operazione, percorso,
                         QStringLiteral("il record %1 non esiste (l'archivio ne ha %2)")
                             .arg(numero)
                             .arg(lunghezza / dimensione));
}

// How much a reading reads at a time, whatever the record size: 256 KB, 351
// receipts or 81 customer cards. A larger block is read no faster, and
// each thread keeps its block from one reading to the next.
constexpr qint64 bytePerBlocco = 256 * 1024;

// The block a reading reads into: the one the thread kept from its last
// reading (ScortaFilo), large enough or made afresh, given back when the
// reading ends. A reading hands over only the bytes it has just read into
// it.
class BloccoLettura {
public:
    explicit BloccoLettura(qint64 byte) : memoria_(Scorta::Prendi()) {
        if (memoria_.capienza() < byte) {
            memoria_ = {std::make_unique_for_overwrite<char[]>(byte), byte};
        }
    }
    ~BloccoLettura() { Scorta::Rendi(std::move(memoria_)); }
    BloccoLettura(const BloccoLettura&) = delete;
    BloccoLettura& operator=(const BloccoLettura&) = delete;

    char* dati() const { return memoria_.byte.get(); }

private:
    struct Memoria {
        std::unique_ptr<char[]> byte;
        qint64 dimensione = 0;
        qint64 capienza() const { return dimensione; }
    };
    using Scorta = ScortaFilo<Memoria, bytePerBlocco>;

    Memoria memoria_;
};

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
    if (!file.aperto() || !file.bloccaLettura()) {
        return std::nullopt;
    }
    const auto lunghezza = file.lunghezza();
    if (!lunghezza) {
        return std::nullopt;
    }
    if (numero < 1 || numero > *lunghezza / dimensione_) {
        RegistraFuori(percorso_, "lettura", numero, *lunghezza, dimensione_);
        return std::nullopt;
    }
    QByteArray record(dimensione_, Qt::Uninitialized);
    const auto letti = file.leggi(record.data(), dimensione_, (numero - 1) * dimensione_);
    if (!letti) {
        return std::nullopt;
    }
    if (*letti != dimensione_) {
        RegistroFile::Guasto("lettura", percorso_, QStringLiteral("il file si è accorciato"));
        return std::nullopt;
    }
    if (!file.chiudi()) {
        return std::nullopt;
    }
    return record;
}

bool FileRecord::scorri(
    const std::function<bool(qint64 primo, QByteArrayView blocco)>& visita) const {
    FileAperto file(percorso_);
    if (!file.aperto() || !file.bloccaLettura()) {
        return false;
    }
    const auto lunghezza = file.lunghezza();
    if (!lunghezza) {
        return false;
    }
    const qint64 totale = *lunghezza / dimensione_;
    const qint64 recordPerBlocco = std::max<qint64>(1, bytePerBlocco / dimensione_);
    const BloccoLettura blocco(std::min(recordPerBlocco, totale) * dimensione_);
    qint64 numero = 0;
    while (numero < totale) {
        const qint64 quanti = std::min(recordPerBlocco, totale - numero);
        const auto letti = file.leggi(blocco.dati(), quanti * dimensione_, numero * dimensione_);
        if (!letti) {
            return false;
        }
        const qint64 interi = *letti / dimensione_;
        if (interi > 0 &&
            !visita(numero + 1, QByteArrayView(blocco.dati(), interi * dimensione_))) {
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
    if (!file.aperto() || !file.bloccaScrittura()) {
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
    if (!file.aperto() || !file.bloccaScrittura()) {
        return false;
    }
    const auto lunghezza = file.lunghezza();
    if (!lunghezza) {
        return false;
    }
    // Only a record that exists is overwritten: writing past the end would
    // leave a gap of empty records before it.
    if (numero < 1 || numero > *lunghezza / dimensione_) {
        RegistraFuori(percorso_, "sovrascrittura", numero, *lunghezza, dimensione_);
        return false;
    }
    if (!file.scrivi(record, (numero - 1) * dimensione_, *lunghezza)) {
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
    return cifre ? CartellaProgramma::File(anno + QStringLiteral(".ric")) : QString();
}

QString PercorsoArchivioContatti() {
    return CartellaProgramma::File(QStringLiteral("Contatti.qdv"));
}
