/*
 * Drives the SQLite C interface for the benchmarks. BaseDati opens a new database file and copies
 * an archive into a table through one prepared insert inside a single transaction. Interrogazione
 * prepares a query once, binds its text parameters afresh on each run and hands each result row to
 * a callback, which reads columns through testo and intero. Any SQLite result other than OK, DONE
 * or ROW ends the program through Controlla.
 */
#include "bench/BaseDati.h"

#include <QFile>

namespace {

// DONE and ROW are what sqlite3_step returns on success, so they pass as OK does; anything else is
// fatal, with SQLite's message for db.
void Controlla(sqlite3* db, int esito, const char* dove) {
    if (esito != SQLITE_OK && esito != SQLITE_DONE && esito != SQLITE_ROW) {
        qFatal("SQLite, %s: %s", dove, sqlite3_errmsg(db));
    }
}

} // namespace

BaseDati::BaseDati(const QString& percorso) : percorso_(percorso) {
    // Removing the earlier file lets CREATE TABLE succeed on every run.
    QFile::remove(percorso);
    Controlla(db_, sqlite3_open(percorso.toUtf8().constData(), &db_), "open");
}

BaseDati::~BaseDati() {
    sqlite3_close(db_);
}

void BaseDati::esegui(const QString& sql) const {
    Controlla(db_, sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, nullptr), "exec");
}

qint64 BaseDati::dimensione() const {
    return QFile(percorso_).size();
}

void BaseDati::carica(
    const QString& tabella, const QStringList& colonne,
    const std::function<bool(const std::function<void(const QString*)>&)>& scorri) {
    // For columns {"Data", "Targa"} and table t this builds "CREATE TABLE t (numero INTEGER
    // PRIMARY KEY, Data TEXT, Targa TEXT)".
    esegui(QStringLiteral("CREATE TABLE %1 (numero INTEGER PRIMARY KEY, %2 TEXT)")
               .arg(tabella, colonne.join(QStringLiteral(" TEXT, "))));
    QStringList segnaposto;
    for (qsizetype i = 0; i < colonne.size(); ++i) {
        segnaposto << QStringLiteral("?%1").arg(i + 1);
    }
    sqlite3_stmt* inserimento = nullptr;
    // numero is left out of the insert, so SQLite numbers the rows 1, 2, 3… in the order the
    // records arrive.
    const QByteArray sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(tabella, colonne.join(u','), segnaposto.join(u','))
                               .toUtf8();
    Controlla(db_, sqlite3_prepare_v2(db_, sql.constData(), -1, &inserimento, nullptr), "prepare");
    // One transaction for every insert, so SQLite commits once rather than once per record.
    esegui(QStringLiteral("BEGIN"));
    const bool letto = scorri([&](const QString* valori) {
        for (qsizetype i = 0; i < colonne.size(); ++i) {
            const QByteArray testo = valori[i].toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the text, since testo is destroyed at the end of
            // each pass.
            sqlite3_bind_text(inserimento, static_cast<int>(i + 1), testo.constData(),
                              static_cast<int>(testo.size()), SQLITE_TRANSIENT);
        }
        Controlla(db_, sqlite3_step(inserimento), "insert");
        // The reset lets the same statement be stepped for the next record, whose values replace
        // these bindings.
        sqlite3_reset(inserimento);
    });
    // The commit comes before the check on letto, so the rows read up to a failure are kept when
    // the program stops.
    esegui(QStringLiteral("COMMIT"));
    sqlite3_finalize(inserimento);
    if (!letto) {
        qFatal("cannot read the archive to load into SQLite");
    }
}

Interrogazione::Interrogazione(const BaseDati& base, const QString& sql) {
    const QByteArray testo = sql.toUtf8();
    Controlla(base.connessione(),
              sqlite3_prepare_v2(base.connessione(), testo.constData(), -1, &istruzione_, nullptr),
              "prepare");
}

Interrogazione::~Interrogazione() {
    sqlite3_finalize(istruzione_);
}

void Interrogazione::esegui(const QStringList& parametri, const std::function<void()>& riga) {
    // The reset rewinds a statement left finished by the previous run; SQLite keeps earlier
    // bindings, and each parameter given here replaces its own.
    sqlite3_reset(istruzione_);
    for (qsizetype i = 0; i < parametri.size(); ++i) {
        const QByteArray testo = parametri[i].toUtf8();
        sqlite3_bind_text(istruzione_, static_cast<int>(i + 1), testo.constData(),
                          static_cast<int>(testo.size()), SQLITE_TRANSIENT);
    }
    int esito = SQLITE_ROW;
    // The loop ends on DONE, which Controlla accepts, or on an error, which it reports.
    while ((esito = sqlite3_step(istruzione_)) == SQLITE_ROW) {
        riga();
    }
    Controlla(sqlite3_db_handle(istruzione_), esito, "step");
}

// Meaningful only inside riga, while the row is current; the byte count SQLite gives after
// sqlite3_column_text is the length of its UTF-8 text.
QString Interrogazione::testo(int colonna) const {
    const auto* byte = reinterpret_cast<const char*>(sqlite3_column_text(istruzione_, colonna));
    return QString::fromUtf8(byte, sqlite3_column_bytes(istruzione_, colonna));
}

qint64 Interrogazione::intero(int colonna) const {
    return sqlite3_column_int64(istruzione_, colonna);
}
