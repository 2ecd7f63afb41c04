// The archives: headerless files of fixed-size records, numbered from 1 by
// position, in the program folder. Every operation opens the file (creating
// it empty when it is missing), does its work and closes it again; reads hold
// a shared lock and appends and overwrites an exclusive one while they run,
// so that several programs, and several threads, can share one archive. A
// save that waits for its lock goes before the readings that come after it,
// so readers that follow one another cannot keep it out. A lock is waited for
// a bounded time. An append or overwrite that fails puts the file back as it
// was before it lets the lock go. Anything but a regular file of the program
// folder (AccessoFile) cannot be opened. A failure is logged (RegistroFile)
// and comes back to the caller, which shows MessaggioAccessoArchivio.
#pragma once

#include "common/nucleo/Record.h"
#include "common/nucleo/VistaRecord.h"

#include <QString>
#include <chrono>
#include <functional>
#include <optional>
#include <utility>

inline const QString MessaggioAccessoArchivio = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di "
    "possedere i privilegi di scrittura nella cartella di installazione del programma.");

// The file operations on records of one size.
class FileRecord {
public:
    FileRecord(QString percorso, int dimensione);

    // Opens or creates the file and closes it again.
    bool tocca() const;
    // The number of whole records; a shorter piece at the end does not count.
    std::optional<qint64> conta() const;
    // Record n, counted from 1.
    std::optional<QByteArray> leggi(qint64 numero) const;
    // Hands every record to the visitor in file order, reading in large
    // blocks, a block of whole records at a time with the number of its
    // first record; the visitor returns false to stop. False on a failure,
    // after the records read so far were handed over. The block is read into
    // the memory the thread's last reading used (ScortaFilo): every reading
    // reads the file as it is now, nothing of it is kept.
    bool scorri(const std::function<bool(qint64 primo, QByteArrayView blocco)>& visita) const;
    // Writes a record after the last whole one; its number.
    std::optional<qint64> aggiungi(QByteArrayView record) const;
    // Writes record n in place; fails when there is no record n.
    bool sovrascrivi(qint64 numero, QByteArrayView record) const;

    const QString& percorso() const { return percorso_; }

private:
    QString percorso_;
    int dimensione_;
};

// An archive of one record type.
template <typename Record> class Archivio {
public:
    explicit Archivio(QString percorso) : file_(std::move(percorso), Record::dimensione) {}

    bool tocca() const { return file_.tocca(); }
    std::optional<qint64> conta() const { return file_.conta(); }

    std::optional<Record> leggi(qint64 numero) const {
        const auto byte = file_.leggi(numero);
        if (!byte) {
            return std::nullopt;
        }
        return Decodifica<Record>(*byte);
    }

    // Hands every record, decoded, to visita(qint64 numero, const Record&)
    // in file order; visita returns false to stop. False on a failure.
    template <typename Visita> bool scorri(Visita&& visita) const {
        // One record serves every visit, so its texts keep their buffers.
        Record record;
        return scorriViste([&visita, &record](qint64 numero, const VistaRecord<Record>& vista) {
            vista.leggi(record);
            return visita(numero, std::as_const(record));
        });
    }

    // The same without decoding: each record as a view into the block read,
    // handed to visita(qint64 numero, const VistaRecord<Record>&), for
    // readers that decode only the fields they look at.
    template <typename Visita> bool scorriViste(Visita&& visita) const {
        return file_.scorri([&visita](qint64 primo, QByteArrayView blocco) {
            for (qsizetype i = 0; i < blocco.size() / Record::dimensione; ++i) {
                const VistaRecord<Record> vista(
                    blocco.sliced(i * Record::dimensione, Record::dimensione));
                if (!visita(primo + i, vista)) {
                    return false;
                }
            }
            return true;
        });
    }

    std::optional<qint64> aggiungi(const Record& record) const {
        return file_.aggiungi(Codifica(record));
    }

    bool sovrascrivi(qint64 numero, const Record& record) const {
        return file_.sovrascrivi(numero, Codifica(record));
    }

    const QString& percorso() const { return file_.percorso(); }

private:
    FileRecord file_;
};

using ArchivioRicevute = Archivio<TRicevuta>;
using ArchivioContatti = Archivio<TSchedaCliente>;

// How long an operation waits for another one's lock before it fails; a
// build setting, which tests shorten.
void ImpostaAttesaBlocco(std::chrono::milliseconds attesa);
std::chrono::milliseconds AttesaBlocco();

// The receipt archive of a year in the program folder: "2026.ric". A year
// that is not exactly four digits 0 to 9 gives the empty text, which no
// archive operation can open.
QString PercorsoArchivioRicevute(const QString& anno);

// The customer archive in the program folder: "Contatti.qdv".
QString PercorsoArchivioContatti();
