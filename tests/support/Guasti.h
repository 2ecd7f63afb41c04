// Faults of the disk that tests reach without root: a system call of the
// program's table that fails on purpose, and a file-size limit.
#pragma once

#include <QtGlobal>
#include <sys/resource.h>

// While it lives, one kind of system call of the program fails.
class GuastoDisco {
public:
    enum class Chiamata {
        Scrittura,               // ENOSPC once the allowed bytes are written: a full disk
        SincronizzazioneDati,    // fdatasync gives EIO
        Rinomina,                // rename gives EIO
        SincronizzazioneCartella // fsync of a folder gives EIO
    };
    explicit GuastoDisco(Chiamata guasta, qint64 byteConcessi = 0);
    ~GuastoDisco();
    GuastoDisco(const GuastoDisco&) = delete;
    GuastoDisco& operator=(const GuastoDisco&) = delete;

    // How many calls failed so far.
    static int guasti();
};

// One row of a table of disk faults: a name for the failure messages, the
// call that fails and, for writes, the bytes written before.
struct CasoGuastoDisco {
    const char* nome;
    GuastoDisco::Chiamata chiamata;
    qint64 byteConcessi = 0;
};

// While it lives, the process may write files of at most `byte` bytes, and
// SIGXFSZ is ignored (as the program ignores it), so a longer write fails
// with EFBIG.
class LimiteDimensioneFile {
public:
    explicit LimiteDimensioneFile(rlim_t byte);
    ~LimiteDimensioneFile();
    LimiteDimensioneFile(const LimiteDimensioneFile&) = delete;
    LimiteDimensioneFile& operator=(const LimiteDimensioneFile&) = delete;

private:
    rlimit prima_{};
    void (*gestorePrima_)(int) = nullptr;
};
