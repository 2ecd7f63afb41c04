// The files of the program folder. The program opens only regular files
// there, or creates them: a FIFO, a device, a folder, a dangling link or a
// link whose target lies outside the program folder is refused, so that no
// read hangs or runs without end and nothing is created elsewhere.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace AccessoFile {

// A file descriptor, closed when the object ends.
class Descrittore {
public:
    Descrittore() = default;
    explicit Descrittore(int fd) : fd_(fd) {}
    ~Descrittore();
    Descrittore(Descrittore&& altro) noexcept : fd_(altro.rilascia()) {}
    Descrittore& operator=(Descrittore&& altro) noexcept;
    Descrittore(const Descrittore&) = delete;
    Descrittore& operator=(const Descrittore&) = delete;

    bool valido() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    // Closes it now; false when the close reports a failure.
    bool chiudi();
    // Gives the descriptor up to a new owner.
    int rilascia();

private:
    int fd_ = -1;
};

// Where a path of the program folder leads.
struct Destinazione {
    QByteArray percorso; // the file's real path, links resolved
    QByteArray cartella; // the real path of its folder
    bool esiste = false; // false: the file is still to be created
};

// Resolves a path that names a file of the program folder or of a folder
// inside it. Nothing when it leads outside, to anything but a regular file,
// through a dangling link, or into a folder that does not exist; the failure
// is logged under the caller's operation.
std::optional<Destinazione> Risolvi(const QString& percorso, const char* operazione);

enum class Modo { Lettura, LetturaScrittura };

// Opens a regular file of the program folder; with `crea` a missing file is
// created empty. An invalid descriptor on any failure, a missing file
// without `crea` included; every failure but that one is logged.
Descrittore Apri(const QString& percorso, Modo modo, bool crea);

// A whole file read.
struct Contenuto {
    enum Esito { Letto, Mancante, Errore };
    Esito esito = Errore;
    QByteArray byte;
};

// Reads a whole regular file of the program folder. A file longer than
// `massimo` bytes is an error. Every failure is logged.
Contenuto Leggi(const QString& percorso, qint64 massimo);

} // namespace AccessoFile
