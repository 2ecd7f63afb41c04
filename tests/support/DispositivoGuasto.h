// A device for the error paths of the writers: it keeps what is written to
// it up to a number of bytes, as a disk that fills up, and fails every write
// after that with the error a full disk gives.
#pragma once

#include <QByteArray>
#include <QIODevice>

class DispositivoGuasto : public QIODevice {
public:
    // A device that takes limite bytes; it still has to be opened for writing.
    explicit DispositivoGuasto(qint64 limite, QObject* proprietario = nullptr);

    // What was written before the failure.
    const QByteArray& scritti() const { return scritti_; }

protected:
    qint64 readData(char* dati, qint64 massimo) override;
    // Takes what still fits: a write that crosses the limit is cut short,
    // one that starts at the limit fails.
    qint64 writeData(const char* dati, qint64 quanti) override;

private:
    qint64 limite_;
    QByteArray scritti_;
};
