/*
 * While a GuastoDisco lives, chosen entries of the program's system-call table are swapped for
 * failing versions. While a LimiteDimensioneFile lives, the process's file-size limit is lowered.
 * The replacements share two atomic counters: byteRimasti, which writes draw from, and
 * numeroGuasti, which guasti() reports. The destructor copies the whole real table back, not only
 * the entries it changed.
 */
#include "tests/support/Guasti.h"

#include "common/nucleo/ChiamateSistema.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace {

std::atomic<qint64> byteRimasti{0};
std::atomic<int> numeroGuasti{0};

int Guasto(int errore) {
    ++numeroGuasti;
    errno = errore;
    return -1;
}

// Writes what is left of the allowed bytes, then fails as a full disk does.
qint64 Concessi(size_t n) {
    // Takes min(rimasti, n) and retries if another thread changed the count. With 100 left, a
    // 60-byte write passes whole and the next gets 40. The one after gets 0 and fails with ENOSPC,
    // as does any zero-byte write.
    qint64 rimasti = byteRimasti.load();
    qint64 presi = 0;
    do {
        presi = std::min<qint64>(rimasti, static_cast<qint64>(n));
    } while (!byteRimasti.compare_exchange_weak(rimasti, rimasti - presi));
    return presi;
}

ssize_t ScriviGuasto(int fd, const void* dati, size_t n) {
    const qint64 presi = Concessi(n);
    return presi > 0 ? ChiamateReali().scrivi(fd, dati, presi) : Guasto(ENOSPC);
}

ssize_t ScriviInGuasto(int fd, const void* dati, size_t n, off_t posizione) {
    const qint64 presi = Concessi(n);
    return presi > 0 ? ChiamateReali().scriviIn(fd, dati, presi, posizione) : Guasto(ENOSPC);
}

int SincronizzaGuasto(int) {
    return Guasto(EIO);
}

int RinominaGuasto(const char*, const char*) {
    return Guasto(EIO);
}

} // namespace

GuastoDisco::GuastoDisco(Chiamata guasta, qint64 byteConcessi) {
    numeroGuasti = 0;
    byteRimasti = byteConcessi;
    ChiamateSistema& chiamate = ChiamateDiSistema();
    switch (guasta) {
    case Chiamata::Scrittura:
        chiamate.scrivi = ScriviGuasto;
        chiamate.scriviIn = ScriviInGuasto;
        break;
    case Chiamata::SincronizzazioneDati:
        chiamate.sincronizzaDati = SincronizzaGuasto;
        break;
    case Chiamata::Rinomina:
        chiamate.rinomina = RinominaGuasto;
        break;
    case Chiamata::SincronizzazioneCartella:
        chiamate.sincronizzaCartella = SincronizzaGuasto;
        break;
    }
}

GuastoDisco::~GuastoDisco() {
    ChiamateDiSistema() = ChiamateReali();
}

int GuastoDisco::guasti() {
    return numeroGuasti;
}

LimiteDimensioneFile::LimiteDimensioneFile(rlim_t byte) {
    gestorePrima_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &prima_);
    rlimit limite = prima_;
    // Only the soft limit is lowered and the hard one is kept, so the destructor can raise it back
    // without privilege.
    limite.rlim_cur = byte;
    ::setrlimit(RLIMIT_FSIZE, &limite);
}

LimiteDimensioneFile::~LimiteDimensioneFile() {
    ::setrlimit(RLIMIT_FSIZE, &prima_);
    std::signal(SIGXFSZ, gestorePrima_);
}
