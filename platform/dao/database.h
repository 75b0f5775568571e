// One open database file. Statements may be written the way stored queries are
// (LIKE with * ? # [..], DELETE * FROM, INNER JOIN, a trailing ;); every value is passed
// as a bound parameter ("?" in the text, one value each, in order).
#pragma once

#include "platform/dao/recordset.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

#include <memory>

namespace platform::dao {

enum class OpenMode {
    ReadWrite,
    ReadOnly, // for a file the program only reads: a read-only copy opens too
};

// Why open() gave nothing.
enum class OpenFailure {
    None,
    NotFound, // no such file
    NotOpenable, // any other cause
    Folder, // a folder where the file should be
    Empty, // a file of no bytes
    NotADatabase, // a file of something else
    ReadOnlyFile, // (ReadWrite) the file cannot be written
    ReadOnlyFolder, // (ReadWrite) its folder or the whole medium cannot be written
    Locked, // another program holds the file
    DiskFull, // no room on the disk for what opening writes (the log beside the file)
    ReadWriteError, // the disk failed to read or write
    Damaged, // the file (with the log left beside it, if any) is not a whole database
};

// A table the program relies on, with the columns it reads.
struct ExpectedTable {
    QString name;
    QStringList columns;
};

// Starts reading, on a thread of its own, the file of a database that is soon
// opened with OpenMode::ReadOnly (which reads such a file whole): the opening
// then finds the bytes read. It takes them only while the file is still the one
// that was read (the same file, size and time of its last change); otherwise it
// reads the file itself, as it does when nothing was read ahead.
void readAhead(const QString &path);
// Returns once the reading readAhead started, if any, is over.
void waitForReadAhead();

class Database {
public:
    // Opens an existing database; never creates a file. A missing, foreign or (for ReadWrite)
    // read-only file gives nullptr, the reason in *error, its kind in *failure and the
    // engine's own words, where it said any, in *engineText.
    //
    // ReadWrite: the file must be whole (the engine's check), and hold the `expected` tables
    // with their columns, none of them rows without any value; otherwise it is Damaged. Only
    // then is anything written: a fresh token into the file itself, which every log of this
    // run carries from its first commit. A log left beside the file by a run that did not end
    // is folded in only when it carries the token the file holds: any other (another file's,
    // another copy's, one written before a backup was put back) is set aside under its own
    // name (logSetAside()) and the file opens as it lies. A refused file is left as it lay,
    // with nothing beside it that was not there.
    static std::unique_ptr<Database> open(const QString &path, QString *error = nullptr,
        OpenMode mode = OpenMode::ReadWrite, OpenFailure *failure = nullptr, QString *engineText = nullptr,
        const QList<ExpectedTable> &expected = {});

    // Called with the reason ("Soubor databáze je poškozený. (engine text)") whenever a read or
    // write on this database meets damage, at the moment it does, before the caller sees the
    // failure. Not called again while it runs.
    void setOnDamage(std::function<void(const QString &reason)> onDamage);

    // Closes the database (see close()).
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    QString path() const;
    bool isOpen() const;
    QString errorString() const;

    // A table name or an SQL text. Never nullptr; a failure gives a closed, empty recordset
    // carrying the message.
    std::unique_ptr<Recordset> openRecordset(const QString &source,
        RecordsetType type = RecordsetType::Default, RecordsetOption options = RecordsetOption::None);
    std::unique_ptr<Recordset> openRecordset(const QString &sql, const QVariantList &params,
        RecordsetType type = RecordsetType::Default, RecordsetOption options = RecordsetOption::None);

    // One statement that returns no rows (a DELETE). False and errorString() on failure.
    bool execute(const QString &sql, const QVariantList &params = {});

    // Recordsets still open fail from here on; the fields they have read stay readable.
    // Every statement on the file is ended first, so the close is complete at once: the log
    // is folded back into the file and removed, and the file alone holds every commit.
    void close();

    // Where a left-over log that did not fit the file was put; empty when none was.
    QString logSetAside() const { return m_logSetAside; }

    // How long a statement waits for another process's lock before it fails as busy.
    void setBusyTimeout(int milliseconds);
    static constexpr int kDefaultBusyTimeout = 2000;

private:
    friend class Transaction;
    Database(std::shared_ptr<detail::Connection> connection, QString path);

    std::shared_ptr<detail::Connection> m_connection;
    QString m_path;
    QString m_error;
    QString m_logSetAside;
};

// Closes every database still open, from any thread: the end of the process on a signal,
// when the thread that uses them may be busy. Their recordsets fail from then on.
void closeAllDatabases();

// How far a commit has gone when it returns.
enum class Durability {
    OnDisk, // flushed to the disk: a power cut right after cannot take it back
    // Written, flushed later: a power cut may take it back but never leaves the file broken.
    // For rows worked out again at every use.
    Unflushed,
};

// A scoped write transaction: begun by the constructor (waiting the busy timeout for another
// writer), rolled back by the destructor unless commit() succeeded. Writes on the database
// between the two belong to it; transaction statements through execute() are refused, so this
// is the only way to open one.
class Transaction {
public:
    explicit Transaction(Database &db, Durability durability = Durability::OnDisk);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    // False when it could not begin (busy, closed, another one open); errorString() says why.
    bool isActive() const { return m_active; }
    // True only once the data is in the file. A failed commit is rolled back, so nothing of
    // the transaction stays pending, and the engine's reason is in errorString().
    bool commit();
    void rollback();
    QString errorString() const { return m_error; }

private:
    void ended();

    std::shared_ptr<detail::Connection> m_connection;
    bool m_active = false;
    bool m_unflushed = false;
    QString m_error;
};

} // namespace platform::dao
