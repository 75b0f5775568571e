// Owners of the SQLite handles and the rewriting of stored-query wording; private to the
// database layer (this is the one header that includes sqlite3.h).
#pragma once

#include "platform/dao/recordset.h"

#include <sqlite3.h>

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace platform::dao::detail {

// The open handle itself, closed when its last holder goes or by closeAll(). Closing
// finalizes every statement and incremental value still open on it first: SQLite only
// defers the close of a handle with live statements, and a deferred close leaves the log
// beside the file when the process ends.
struct Handle {
    explicit Handle(sqlite3 *raw);
    ~Handle();
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;
    // Null once closed; another thread may close it (closeAll), hence atomic.
    std::atomic<sqlite3 *> db;
};

// Whoever is told of damage met on a handle (nothing by default): reads and writes pass the
// engine's failures here as they meet them. The callback runs outside every lock, once at a
// time.
void setOnDamage(sqlite3 *db, std::function<void(const QString &reason)> onDamage);
// `code` from the engine on db; the damaged answers go to the handle's callback.
void noteFailure(sqlite3 *db, int code, const QString &engineText);
bool isDamage(int code);

// An incremental value reader open on a handle: closed with it, and *blob set to nullptr.
void trackBlob(sqlite3 *db, sqlite3_blob **blob);
void untrackBlob(sqlite3_blob **blob);

// Shared by a database and the recordsets opened on it, so that closing the database
// leaves them failing cleanly instead of using a dead handle.
class Connection {
public:
    explicit Connection(sqlite3 *db)
        : m_handle(std::make_shared<Handle>(db))
    {
    }
    ~Connection() { close(); }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    sqlite3 *handle() const { return m_handle ? m_handle->db.load() : nullptr; }
    void close();

    // A database read whole into memory, opened read-only: its bytes cannot change
    // under the program, so a value may still be read from it after it was closed.
    void setReadWhole(bool readWhole) { m_readWhole = readWhole; }
    // The handle, kept open for such a late reader; nullptr for any other database
    // (a file on disk is never kept open behind the program's back) or once closed.
    std::shared_ptr<Handle> keep() const { return m_readWhole ? m_handle : nullptr; }

    // Set by Transaction while it is open: the one way a write may run outside autocommit.
    bool ownsTransaction() const { return m_ownsTransaction; }
    void setOwnsTransaction(bool owns) { m_ownsTransaction = owns; }

    // Commits go to a write-ahead log rather than a rollback journal.
    bool isLogged() const { return m_logged; }
    void setLogged(bool logged) { m_logged = logged; }

    // Text is stored as UTF-8, so that a text value's bytes can be read as they lie.
    bool storesUtf8();

    // The token this run wrote into the file at its opening (0: none). Every log the run
    // writes carries it from the log's first commit on, so that a log left over can be told
    // from any other: writeToken() writes it where the log does not hold it yet, as part of
    // the write about to begin (inside a transaction) or as a commit of its own just before.
    void setToken(quint32 token);
    bool writeToken(QString *error);
    // The token went into the log by a transaction that has now committed, or rolled back.
    void tokenCommitted(bool committed);

    // Asked before every write. A transaction that no Transaction object opened (a failed
    // COMMIT that could not be rolled back) would swallow the write and lose it at the end
    // of the program, so it is rolled back and the write refused with the reason. A write
    // outside a transaction is preceded by the token where the log needs it.
    bool mayWrite(QString *error, bool tokenFirst = true);

private:
    std::shared_ptr<Handle> m_handle;
    bool m_readWhole = false;
    bool m_ownsTransaction = false;
    bool m_logged = false;
    std::optional<bool> m_utf8;
    quint32 m_token = 0;
    bool m_tokenInLog = false;
    bool m_tokenPending = false; // written by the open transaction, not yet committed

    static int logCommitted(void *self, sqlite3 *db, const char *name, int frames);
};

class Statement {
public:
    Statement() = default;
    ~Statement();
    Statement(Statement &&other) noexcept;
    Statement &operator=(Statement &&other) noexcept;
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    // One statement only: anything but blanks and ";" after it is an error.
    bool prepare(sqlite3 *db, const QString &sql, QString *error);
    bool bindAll(const QVariantList &values, QString *error);
    // SQLITE_ROW, SQLITE_DONE or an error code (message in *error).
    int step(QString *error);
    // Ready to run again; a statement kept for reuse is reset after each use, so that it
    // does not hold the database between uses.
    void reset();
    bool isPrepared() const { return m_stmt != nullptr; }

    int columnCount() const;
    QString columnName(int i) const;
    QVariant column(int i) const;
    sqlite3_stmt *handle() const { return m_stmt; }

private:
    friend void closeLocked(Handle *handle);
    void finalize();

    sqlite3_stmt *m_stmt = nullptr;
    sqlite3 *m_db = nullptr;
};

// Finalizes what is open on the handle, then closes it for good (checkpointing the log).
void closeHandle(Handle *handle);
void closeLocked(Handle *handle); // the same, under the lock of what is open
// Every handle still open, from any thread.
void closeAll();

// An engine failure for the user: a Czech reason for the common causes (locked, disk full,
// read-only, read or write error, damaged file), the engine's own text after it.
QString describe(int code, const QString &engineText);
// A row that was read and is gone when it is written.
QString rowGone();

QString quoteName(const QString &name);

// BEGIN, COMMIT, END, ROLLBACK, SAVEPOINT or RELEASE.
bool isTransactionControl(const QString &sql);

// Stored-query wording to SQLite: "DELETE * FROM" loses its "*", trailing ";" go, and a
// plain one-table SELECT without ORDER BY is ordered by rowid, so that such reads come back
// in the order the rows were stored (an index the planner picks would reorder them).
struct TranslatedSql {
    QString sql;
    QString fallback; // the text without the added order, should the table lack a rowid
};
TranslatedSql translateSql(const QString &sql);

// Recordset construction, used by Database. Each returns an open recordset or a closed one
// carrying the error.
std::unique_ptr<Recordset> openTable(
    std::shared_ptr<Connection> connection, const QString &table, bool readOnly);
std::unique_ptr<Recordset> openQuery(std::shared_ptr<Connection> connection, const QString &sql,
    const QVariantList &params, RecordsetType type);
std::unique_ptr<Recordset> failedRecordset(const QString &error, RecordsetType type);

} // namespace platform::dao::detail
