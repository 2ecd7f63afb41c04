// A file the operator chose with the file dialog (an attachment, a logo),
// anywhere on the system, read as a device. Only a regular file, or a link to
// one, is read: a FIFO, a device, a socket or a folder is refused before it
// is opened, so nothing waits for a writer that never comes or reads without
// end. And only the bytes the file had when it was opened are read: a file
// that grows meanwhile ends there, one cut short is a read error. Failures
// are logged (RegistroFile).
#pragma once

#include "common/nucleo/AccessoFile.h"

#include <QIODevice>
#include <QString>

class FileScelto : public QIODevice {
public:
    enum class Esito {
        Aperto,       // a regular file, open for reading
        NonOrdinario, // not a regular file: natura() says what it is
        Illeggibile,  // missing, or the system refused to open it
    };

    explicit FileScelto(const QString& percorso);

    Esito esito() const { return esito_; }
    // What a path that is not a regular file leads to, as a message names
    // it: "una FIFO", "un collegamento a un dispositivo", ...
    const QString& natura() const { return natura_; }

    bool isSequential() const override { return false; }
    // The size the file had when it was opened.
    qint64 size() const override { return dimensione_; }

protected:
    qint64 readData(char* dati, qint64 massimo) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    void rifiuta(const QString& natura);

    QString percorso_;
    AccessoFile::Descrittore file_;
    qint64 dimensione_ = 0;
    Esito esito_ = Esito::Illeggibile;
    QString natura_;
};
