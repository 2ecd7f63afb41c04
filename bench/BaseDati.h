// An archive loaded into SQLite, so that a benchmark can time the same query
// there beside our reading of the file: one table per archive, the record
// number as its key (numero) and one text column per field, named as the
// field and holding its text as a reading decodes it (trimmed), in UTF-8.
#pragma once

#include "common/nucleo/Archivio.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <sqlite3.h>

class BaseDati {
public:
    // A new database file, replacing any earlier one.
    explicit BaseDati(const QString& percorso);
    ~BaseDati();
    BaseDati(const BaseDati&) = delete;
    BaseDati& operator=(const BaseDati&) = delete;

    void esegui(const QString& sql) const;

    // Creates the table and copies every record of the archive into it.
    template <typename Record> void carica(const QString& tabella, const QString& archivio);

    sqlite3* connessione() const { return db_; }
    // The size of the database file, in bytes.
    qint64 dimensione() const;

private:
    // One insert per record, all in one transaction.
    void carica(const QString& tabella, const QStringList& colonne,
                const std::function<bool(const std::function<void(const QString*)>&)>& scorri);

    QString percorso_;
    sqlite3* db_ = nullptr;
};

// A prepared query; each run binds its text parameters anew.
class Interrogazione {
public:
    Interrogazione(const BaseDati& base, const QString& sql);
    ~Interrogazione();
    Interrogazione(const Interrogazione&) = delete;
    Interrogazione& operator=(const Interrogazione&) = delete;

    // Runs the query with the parameters ?1, ?2... and hands every row to
    // riga, which reads its columns through testo and intero.
    void esegui(const QStringList& parametri, const std::function<void()>& riga);

    QString testo(int colonna) const;
    qint64 intero(int colonna) const;

private:
    sqlite3_stmt* istruzione_ = nullptr;
};

template <typename Record> void BaseDati::carica(const QString& tabella, const QString& archivio) {
    QStringList colonne;
    for (const DefinizioneCampo& campo : Record::campi) {
        colonne << QString::fromLatin1(campo.nome);
    }
    carica(tabella, colonne, [&archivio](const std::function<void(const QString*)>& inserisci) {
        return Archivio<Record>(archivio).scorri([&inserisci](qint64, const Record& r) {
            inserisci(r.valori.data());
            return true;
        });
    });
}
