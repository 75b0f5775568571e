#include "platform/dao/database.h"

#include "platform/dao/czech.h"
#include "platform/dao/sqlitehandles.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <future>
#include <mutex>
#include <optional>
#include <system_error>

namespace platform::dao {

using detail::Connection;
using detail::Statement;

namespace {

QString failureText(const QString &path, const QString &why)
{
    return QStringLiteral("Cannot open database \"%1\": %2").arg(path, why);
}

// Which file, as it stood: a file replaced, rewritten or cut since differs.
struct FileState {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec changed {};

    static FileState of(const struct stat &st)
    {
        return FileState { st.st_dev, st.st_ino, st.st_size, st.st_mtim };
    }
    bool operator==(const FileState &o) const
    {
        return device == o.device && inode == o.inode && size == o.size && changed.tv_sec == o.changed.tv_sec
            && changed.tv_nsec == o.changed.tv_nsec;
    }
};

std::optional<FileState> stateOf(const QString &path)
{
    struct stat st { };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return FileState::of(st);
}

std::optional<FileState> stateOf(int fd)
{
    struct stat st { };
    if (::fstat(fd, &st) != 0)
        return std::nullopt;
    return FileState::of(st);
}

struct SqliteFree {
    void operator()(unsigned char *p) const { sqlite3_free(p); }
};

// A database's header: its change counter moves with every write, also one
// that leaves the file's size and time of change as they were.
QByteArray headerOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.read(100) : QByteArray();
}

// A file's bytes, in memory SQLite can take over.
struct FileBytes {
    std::unique_ptr<unsigned char, SqliteFree> bytes;
    qint64 size = 0;
    QString why; // when reading failed
    // The file as it stood while it was read; none when it changed meanwhile.
    std::optional<FileState> state;
};

FileBytes readFile(const QString &file)
{
    FileBytes out;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        out.why = f.errorString();
        return out;
    }
    const std::optional<FileState> before = stateOf(f.handle());
    const qint64 expected = f.size();
    out.bytes.reset(
        static_cast<unsigned char *>(sqlite3_malloc64(sqlite3_uint64(std::max<qint64>(expected, 1)))));
    if (!out.bytes) {
        out.why = QStringLiteral("out of memory");
        return out;
    }
    while (out.size < expected) {
        const qint64 n = f.read(reinterpret_cast<char *>(out.bytes.get()) + out.size, expected - out.size);
        if (n < 0) {
            out.bytes.reset();
            out.why = f.errorString();
            return out;
        }
        if (n == 0)
            break;
        out.size += n;
    }
    if (before && before == stateOf(f.handle()))
        out.state = before;
    return out;
}

struct ReadAhead {
    QString path;
    std::future<FileBytes> bytes;
    std::shared_future<void> read; // ready once the file is read
};

std::mutex g_readAheadMutex;
std::optional<ReadAhead> g_readAhead;

// The bytes read ahead of `path`, while the file is still the one read.
std::optional<FileBytes> takeReadAhead(const QString &path)
{
    std::future<FileBytes> pending;
    {
        const std::lock_guard lock(g_readAheadMutex);
        if (!g_readAhead || g_readAhead->path != path)
            return std::nullopt;
        pending = std::move(g_readAhead->bytes);
        g_readAhead.reset();
    }
    FileBytes read = pending.get();
    if (!read.bytes || !read.state || read.state != stateOf(path) || read.size < 100
        || headerOf(path) != QByteArray::fromRawData(reinterpret_cast<const char *>(read.bytes.get()), 100))
        return std::nullopt;
    return read;
}

// The file's bytes as the read-only main database of raw. A file cut short while it was read
// is refused here: its header names more pages than arrived.
bool readWhole(sqlite3 *raw, const QString &file, QString *why)
{
    std::optional<FileBytes> ahead = takeReadAhead(file);
    FileBytes read = ahead ? std::move(*ahead) : readFile(file);
    if (!read.bytes) {
        *why = read.why;
        return false;
    }
    const qint64 got = read.size;
    unsigned char *bytes = read.bytes.get();
    const auto be = [bytes](int at, int width) {
        quint32 v = 0;
        for (int i = 0; i < width; ++i)
            v = v << 8 | bytes[at + i];
        return v;
    };
    if (got < 100) {
        *why = QStringLiteral("the file is too short for a database (%1 bytes)").arg(got);
        return false;
    }
    const quint32 pageSize = be(16, 2) == 1 ? 65536 : be(16, 2);
    // The page count in the header counts only when its stamp matches the change counter.
    const quint32 pages = be(92, 4) == be(24, 4) ? be(28, 4) : 0;
    if (qint64(pageSize) * pages > got) {
        *why
            = QStringLiteral("the file ends after %1 of its %2 bytes").arg(got).arg(qint64(pageSize) * pages);
        return false;
    }
    // The copy has no log beside it: a file left in log mode is read as a plain one.
    if (bytes[18] == 2 || bytes[19] == 2)
        bytes[18] = bytes[19] = 1;
    // SQLite frees the bytes from here on, also when it refuses them.
    const int rc = sqlite3_deserialize(raw, "main", read.bytes.release(), got, got,
        SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY);
    if (rc != SQLITE_OK) {
        *why = QString::fromUtf8(sqlite3_errmsg(raw));
        return false;
    }
    return true;
}

} // namespace

void readAhead(const QString &path)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    const std::lock_guard lock(g_readAheadMutex);
    if (g_readAhead && g_readAhead->path == file)
        return;
    std::promise<void> read;
    std::shared_future<void> done = read.get_future().share();
    try {
        g_readAhead = ReadAhead { file,
            std::async(std::launch::async,
                [file, read = std::move(read)]() mutable {
                    FileBytes bytes = readFile(file);
                    read.set_value();
                    return bytes;
                }),
            std::move(done) };
    } catch (const std::system_error &) {
        // No thread to be had: the opening reads the file itself.
    }
}

void waitForReadAhead()
{
    std::shared_future<void> read;
    {
        const std::lock_guard lock(g_readAheadMutex);
        if (g_readAhead)
            read = g_readAhead->read;
    }
    if (read.valid())
        read.wait();
}

namespace {

OpenFailure failureOf(int code, const QString &file)
{
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return OpenFailure::Locked;
    case SQLITE_FULL:
        return OpenFailure::DiskFull;
    case SQLITE_CORRUPT:
        return OpenFailure::Damaged;
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN: {
        // A log or its index that cannot be made for want of room fails as a read or write
        // error: the free room of the folder tells the two apart.
        struct statvfs fs { };
        if (::statvfs(QFile::encodeName(QFileInfo(file).absolutePath()).constData(), &fs) == 0
            && quint64(fs.f_bavail) * fs.f_frsize < 64 * 1024)
            return OpenFailure::DiskFull;
        return (code & 0xff) == SQLITE_IOERR ? OpenFailure::ReadWriteError : OpenFailure::NotOpenable;
    }
    default:
        return OpenFailure::NotOpenable;
    }
}

// The first free name of the form <log>.odlozeny-<stamp>[-n] beside the log.
QString asideName(const QString &log)
{
    const QString base = log + QStringLiteral(".odlozeny-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = base;
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = base + QStringLiteral("-%1").arg(n);
    return name;
}

// "ok", or what the check found (its first lines), with the engine's code in *code. The whole
// check, indexes against their tables too: a log of another file may leave every page sound
// and only the indexes telling of rows that are not there.
QString wholeCheck(sqlite3 *raw, int *code)
{
    Statement st;
    QString message;
    *code = SQLITE_OK;
    if (!st.prepare(raw, QStringLiteral("PRAGMA integrity_check(5)"), &message)) {
        *code = sqlite3_extended_errcode(raw);
        return message;
    }
    QStringList found;
    for (int rc; (rc = st.step(&message)) != SQLITE_DONE;) {
        if (rc != SQLITE_ROW) {
            *code = rc;
            return message;
        }
        found << st.column(0).toString();
    }
    if (found == QStringList { QStringLiteral("ok") })
        return found.first();
    *code = SQLITE_CORRUPT;
    return found.join(QStringLiteral("; "));
}

}

std::unique_ptr<Database> Database::open(
    const QString &path, QString *error, OpenMode mode, OpenFailure *failure)
{
    QString ignored;
    QString &message = error ? *error : ignored;
    message.clear();
    OpenFailure ignoredFailure;
    OpenFailure &why = failure ? *failure : ignoredFailure;
    why = OpenFailure::NotOpenable;
    const bool readOnly = mode == OpenMode::ReadOnly;

    // SQLite would happily create a missing file or treat an empty one as a new database;
    // the program's databases must already be there.
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        why = OpenFailure::NotFound;
        message = failureText(path, QStringLiteral("the file does not exist"));
        return nullptr;
    }
    if (!info.isFile()) {
        message = failureText(path, QStringLiteral("not a file"));
        return nullptr;
    }
    if (info.size() == 0) {
        message = failureText(path, QStringLiteral("the file is empty, not a database"));
        return nullptr;
    }
    const QString log = info.absoluteFilePath() + QStringLiteral("-wal");
    const bool leftOverLog = !readOnly && QFileInfo(log).size() > 0;

    sqlite3 *raw = nullptr;
    // A read-only file is read whole into a database in memory (below).
    const QByteArray name
        = readOnly ? QByteArrayLiteral(":memory:") : QFile::encodeName(info.absoluteFilePath());
    const int rc = sqlite3_open_v2(name.constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    auto connection = std::make_shared<Connection>(raw);
    if (rc != SQLITE_OK) {
        why = failureOf(rc, info.absoluteFilePath());
        message = failureText(path,
            raw ? detail::describe(rc, QString::fromUtf8(sqlite3_errmsg(raw)))
                : QStringLiteral("out of memory"));
        return nullptr;
    }
    sqlite3_extended_result_codes(raw, 1);
    // Nothing of a left-over log reaches the file before the file is known to be whole with it.
    if (leftOverLog)
        sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Another process reading or writing the file is waited for, but not for ever.
    sqlite3_busy_timeout(raw, kDefaultBusyTimeout);
    // A file only read is read whole at once into memory: a picture of a megabyte is then one
    // read, not hundreds of a page each, and a file cut short or gone while the program uses it
    // cannot reach it later (through a mapping it would end the program on SIGBUS).
    if (readOnly) {
        QString why;
        if (!readWhole(raw, info.absoluteFilePath(), &why)) {
            message = failureText(path, why);
            return nullptr;
        }
        // Pages of the copy are then used where they lie instead of copied once more.
        sqlite3_exec(raw, "PRAGMA mmap_size = 268435456", nullptr, nullptr, nullptr);
        connection->setReadWhole(true);
    }
    // A read-only file opens "read-write" without complaint and fails only at the first write.
    if (!readOnly && sqlite3_db_readonly(raw, "main") == 1) {
        message = failureText(path, QStringLiteral("the file cannot be written"));
        return nullptr;
    }
    // Commits go to a log beside the file, so that one may skip the flush to the disk without
    // risking the file on a power cut (the log is checked when it is read back); the others
    // flush the log at every commit. A file that cannot switch (busy, a folder that cannot
    // take the log) keeps its rollback journal, and every commit flushes.
    if (!readOnly) {
        Statement mode;
        QString ignored;
        if (mode.prepare(raw, QStringLiteral("PRAGMA journal_mode = WAL"), &ignored)
            && mode.step(&ignored) == SQLITE_ROW)
            connection->setLogged(mode.column(0).toString().compare(u"wal", Qt::CaseInsensitive) == 0);
        sqlite3_exec(raw, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    }
    if (!installCzech(raw)) {
        message = failureText(path, QString::fromUtf8(sqlite3_errmsg(raw)));
        return nullptr;
    }
    // Reading the schema is what tells a foreign file from a database.
    {
        Statement probe;
        QString text;
        int code = SQLITE_OK;
        if (!probe.prepare(raw, QStringLiteral("SELECT count(*) FROM sqlite_master"), &text))
            code = sqlite3_extended_errcode(raw);
        else if (const int step = probe.step(&text); step != SQLITE_ROW)
            code = step;
        if (code != SQLITE_OK) {
            // A log of another file may make the file unreadable: it is judged below.
            if (!leftOverLog || (code & 0xff) != SQLITE_CORRUPT) {
                why = failureOf(code, info.absoluteFilePath());
                message = failureText(path, text);
                return nullptr;
            }
        }
    }
    if (leftOverLog) {
        int code = SQLITE_OK;
        QString found = wholeCheck(raw, &code);
        // Folding the log in checks once more that its pages fit the file (its size among
        // them) before it writes any of them.
        if (code == SQLITE_OK) {
            code = sqlite3_wal_checkpoint_v2(raw, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            // Another program reading the file holds the fold back (the log is live); the
            // passive fold does not wait for it, and the close folds the rest.
            if ((code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED)
                code = SQLITE_OK;
            if (code != SQLITE_OK)
                found = QString::fromUtf8(sqlite3_errmsg(raw));
        }
        if (code == SQLITE_OK) {
            sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        } else if ((code & 0xff) != SQLITE_CORRUPT && (code & 0xff) != SQLITE_NOTADB) {
            why = failureOf(code, info.absoluteFilePath());
            message = failureText(path, detail::describe(code, found));
            return nullptr;
        } else {
            // Closed without a checkpoint: the file is as it was before this opening.
            connection->close();
            connection.reset();
            const QString setAside = asideName(log);
            const QString index = info.absoluteFilePath() + QStringLiteral("-shm");
            if (!QFile::rename(log, setAside)) {
                why = OpenFailure::Damaged;
                message = failureText(path,
                    QStringLiteral("the log %1 left beside the file does not fit it (%2) and cannot be "
                                   "set aside")
                        .arg(log, found));
                return nullptr;
            }
            QFile::remove(index);
            OpenFailure alone = OpenFailure::None;
            std::unique_ptr<Database> db = open(path, &message, mode, &alone);
            if (db) {
                int aloneCode = SQLITE_OK;
                wholeCheck(db->m_connection->handle(), &aloneCode);
                if (aloneCode != SQLITE_OK) {
                    db.reset();
                    alone = OpenFailure::Damaged;
                }
            }
            if (!db) {
                // Nothing changed: the log goes back where it lay.
                QFile::remove(index);
                QFile::rename(setAside, log);
                why = alone == OpenFailure::NotOpenable ? OpenFailure::Damaged : alone;
                message = failureText(path,
                    QStringLiteral("the file is not whole, with the log %1 left beside it (%2) nor "
                                   "without it")
                        .arg(log, found));
                return nullptr;
            }
            db->m_logSetAside = setAside;
            why = OpenFailure::None;
            return db;
        }
    }
    why = OpenFailure::None;
    return std::unique_ptr<Database>(new Database(std::move(connection), path));
}

void closeAllDatabases()
{
    detail::closeAll();
}

Database::Database(std::shared_ptr<Connection> connection, QString path)
    : m_connection(std::move(connection))
    , m_path(std::move(path))
{
}

Database::~Database()
{
    close();
}

QString Database::path() const
{
    return m_path;
}

bool Database::isOpen() const
{
    return m_connection && m_connection->handle();
}

QString Database::errorString() const
{
    return m_error;
}

std::unique_ptr<Recordset> Database::openRecordset(
    const QString &source, RecordsetType type, RecordsetOption options)
{
    return openRecordset(source, QVariantList(), type, options);
}

std::unique_ptr<Recordset> Database::openRecordset(
    const QString &source, const QVariantList &params, RecordsetType type, RecordsetOption options)
{
    const bool readOnly = options == RecordsetOption::ReadOnly;
    std::unique_ptr<Recordset> rs;
    if (!isOpen()) {
        rs = detail::failedRecordset(QStringLiteral("the database is closed"), type);
    } else {
        // A bare name that the schema knows as a table is a table; anything else is SQL.
        QString table;
        const QString name = source.trimmed();
        Statement lookup;
        QString message;
        if (!name.contains(u' ')
            && lookup.prepare(m_connection->handle(),
                QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                               "AND name = ? COLLATE NOCASE"),
                &message)
            && lookup.bindAll({ name }, &message) && lookup.step(&message) == SQLITE_ROW)
            table = lookup.column(0).toString();

        if (!table.isEmpty() && (type == RecordsetType::Default || type == RecordsetType::Table)) {
            if (!params.isEmpty())
                rs = detail::failedRecordset(QStringLiteral("a table takes no parameters"), type);
            else
                rs = detail::openTable(m_connection, table, readOnly);
        } else if (!table.isEmpty()) {
            rs = detail::openQuery(
                m_connection, QStringLiteral("SELECT * FROM ") + detail::quoteName(table), params, type);
        } else if (detail::isTransactionControl(source)) {
            rs = detail::failedRecordset(
                QStringLiteral("transactions are opened and ended through Transaction: %1").arg(source),
                type);
        } else if (type == RecordsetType::Table) {
            rs = detail::failedRecordset(QStringLiteral("no table named \"%1\"").arg(name), type);
        } else {
            rs = detail::openQuery(m_connection, source, params, type);
        }
    }
    m_error = rs->errorString();
    return rs;
}

bool Database::execute(const QString &sql, const QVariantList &params)
{
    m_error.clear();
    if (!isOpen()) {
        m_error = QStringLiteral("the database is closed");
        return false;
    }
    const detail::TranslatedSql translated = detail::translateSql(sql);
    Statement st;
    if (!st.prepare(m_connection->handle(), translated.fallback, &m_error))
        return false;
    if (st.columnCount() != 0) {
        m_error = QStringLiteral("execute() runs statements that return no rows: %1").arg(sql);
        return false;
    }
    if (detail::isTransactionControl(translated.fallback)) {
        m_error = QStringLiteral("transactions are opened and ended through Transaction: %1").arg(sql);
        return false;
    }
    if (!sqlite3_stmt_readonly(st.handle()) && !m_connection->mayWrite(&m_error))
        return false;
    if (!st.bindAll(params, &m_error))
        return false;
    return st.step(&m_error) == SQLITE_DONE;
}

void Database::close()
{
    if (m_connection)
        m_connection->close();
}

void Database::setBusyTimeout(int milliseconds)
{
    if (isOpen())
        sqlite3_busy_timeout(m_connection->handle(), milliseconds);
}

Transaction::Transaction(Database &db, Durability durability)
    : m_connection(db.m_connection)
{
    sqlite3 *raw = m_connection ? m_connection->handle() : nullptr;
    if (!raw) {
        m_error = QStringLiteral("the database is closed");
        return;
    }
    if (m_connection->ownsTransaction()) {
        m_error = QStringLiteral("a transaction is already open");
        return;
    }
    // A transaction nobody finished is not ours to write into.
    if (!m_connection->mayWrite(&m_error))
        return;
    // Only a logged file stays whole when a commit is not flushed; the level must be set
    // outside a transaction to count for it.
    if (durability == Durability::Unflushed && m_connection->isLogged()) {
        m_unflushed = true;
        sqlite3_exec(raw, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    }
    // IMMEDIATE takes the write lock now, while waiting is still allowed; a deferred
    // transaction that must upgrade later can fail busy at once.
    Statement begin;
    if (!begin.prepare(raw, QStringLiteral("BEGIN IMMEDIATE"), &m_error)
        || begin.step(&m_error) != SQLITE_DONE) {
        ended();
        return;
    }
    m_active = true;
    m_connection->setOwnsTransaction(true);
}

Transaction::~Transaction()
{
    // Never throws: a failed rollback leaves the connection outside autocommit, which the next
    // write finds and undoes (Connection::mayWrite).
    rollback();
}

bool Transaction::commit()
{
    if (!m_active) {
        if (m_error.isEmpty())
            m_error = QStringLiteral("no transaction is open");
        return false;
    }
    sqlite3 *raw = m_connection->handle();
    Statement st;
    QString message;
    if (raw && st.prepare(raw, QStringLiteral("COMMIT"), &message) && st.step(&message) == SQLITE_DONE) {
        m_active = false;
        m_connection->setOwnsTransaction(false);
        ended();
        return true;
    }
    m_error = message.isEmpty() ? QStringLiteral("the database is closed") : message;
    rollback();
    return false;
}

void Transaction::rollback()
{
    if (!m_active)
        return;
    m_active = false;
    m_connection->setOwnsTransaction(false);
    if (sqlite3 *raw = m_connection->handle(); raw && !sqlite3_get_autocommit(raw))
        sqlite3_exec(raw, "ROLLBACK", nullptr, nullptr, nullptr);
    ended();
}

void Transaction::ended()
{
    // Every other write on the connection flushes again.
    if (!m_unflushed)
        return;
    m_unflushed = false;
    if (sqlite3 *raw = m_connection->handle())
        sqlite3_exec(raw, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
}

} // namespace platform::dao
