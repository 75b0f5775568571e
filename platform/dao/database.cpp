#include "platform/dao/database.h"

#include "platform/dao/czech.h"
#include "platform/dao/sqlitehandles.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QtEndian>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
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

bool readOnlyMedium(const QString &path)
{
    struct statvfs fs { };
    return ::statvfs(QFile::encodeName(path).constData(), &fs) == 0 && (fs.f_flag & ST_RDONLY) != 0;
}

bool writable(const QString &path)
{
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

bool littleRoom(const QString &folder)
{
    struct statvfs fs { };
    return ::statvfs(QFile::encodeName(folder).constData(), &fs) == 0
        && quint64(fs.f_bavail) * fs.f_frsize < 64 * 1024;
}

// What kept the engine from the file. Its answers to a file or folder that cannot be written,
// or a log that cannot be made, do not tell the causes apart: the file system does.
OpenFailure failureOf(int code, const QString &file)
{
    const QString folder = QFileInfo(file).absolutePath();
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return OpenFailure::Locked;
    case SQLITE_FULL:
        return OpenFailure::DiskFull;
    case SQLITE_CORRUPT:
        return OpenFailure::Damaged;
    case SQLITE_NOTADB:
        return OpenFailure::NotADatabase;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
        if (readOnlyMedium(folder) || !writable(folder))
            return OpenFailure::ReadOnlyFolder;
        if (readOnlyMedium(file) || !writable(file))
            return OpenFailure::ReadOnlyFile;
        if (littleRoom(folder))
            return OpenFailure::DiskFull;
        if ((code & 0xff) == SQLITE_IOERR)
            return OpenFailure::ReadWriteError;
        return (code & 0xff) == SQLITE_READONLY ? OpenFailure::ReadOnlyFile : OpenFailure::NotOpenable;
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

// What the book lacks of the tables expected: a table, a column, or any value in a table that
// has rows (all of them Null in every column expected); empty when it lacks nothing.
QString missingFrom(sqlite3 *raw, const QList<ExpectedTable> &expected, int *code)
{
    *code = SQLITE_OK;
    for (const ExpectedTable &t : expected) {
        Statement info;
        QString message;
        if (!info.prepare(
                raw, QStringLiteral("PRAGMA table_info(%1)").arg(detail::quoteName(t.name)), &message)) {
            *code = sqlite3_extended_errcode(raw);
            return message;
        }
        QStringList have;
        int rc;
        while ((rc = info.step(&message)) == SQLITE_ROW)
            have << info.column(1).toString().toLower();
        if (rc != SQLITE_DONE) {
            *code = rc;
            return message;
        }
        if (have.isEmpty())
            return QStringLiteral("chybí tabulka %1").arg(t.name);
        QStringList anyValue;
        for (const QString &c : t.columns) {
            if (!have.contains(c.toLower()))
                return QStringLiteral("tabulce %1 chybí sloupec %2").arg(t.name, c);
            anyValue << detail::quoteName(c) + QStringLiteral(" IS NOT NULL");
        }
        if (anyValue.isEmpty())
            continue;
        // The first row with a value ends the look: on a whole table it is the first row.
        Statement rows;
        const QString table = detail::quoteName(t.name);
        if (!rows.prepare(raw,
                QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1), EXISTS (SELECT 1 FROM %1 WHERE %2)")
                    .arg(table, anyValue.join(QStringLiteral(" OR "))),
                &message)) {
            *code = sqlite3_extended_errcode(raw);
            return message;
        }
        if ((rc = rows.step(&message)) != SQLITE_ROW) {
            *code = rc;
            return message;
        }
        if (rows.column(0).toInt() && !rows.column(1).toInt())
            return QStringLiteral("žádný řádek tabulky %1 nemá hodnotu").arg(t.name);
    }
    return QString();
}

quint32 be32(const uchar *p)
{
    return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3];
}

// The log's running checksum, as the engine computes it: 32-bit words in the byte order
// its header names.
struct LogChecksum {
    bool bigEndian = false;
    quint32 s1 = 0, s2 = 0;
    void add(const uchar *p, qsizetype n)
    {
        for (qsizetype i = 0; i + 8 <= n; i += 8) {
            const quint32 x0 = bigEndian ? be32(p + i) : qFromLittleEndian<quint32>(p + i);
            const quint32 x1 = bigEndian ? be32(p + i + 4) : qFromLittleEndian<quint32>(p + i + 4);
            s1 += x0 + s2;
            s2 += x1 + s1;
        }
    }
    bool matches(const uchar *p) const { return be32(p) == s1 && be32(p + 4) == s2; }
};

// A log as the engine would read it into the file: whether it holds any commit, and the token
// of the first page as its last commit leaves it (none when no commit writes that page).
struct LogContents {
    bool commits = false;
    quint32 pageSize = 0;
    std::optional<quint32> token;
};

LogContents readLog(const QString &log)
{
    LogContents out;
    QFile f(log);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    const QByteArray header = f.read(32);
    if (header.size() < 32)
        return out;
    const auto *h = reinterpret_cast<const uchar *>(header.constData());
    const quint32 magic = be32(h);
    const quint32 pageSize = be32(h + 8);
    if ((magic & ~1u) != 0x377f0682u || pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)))
        return out;
    LogChecksum sum;
    sum.bigEndian = magic & 1;
    sum.add(h, 24);
    if (!sum.matches(h + 24))
        return out;
    out.pageSize = pageSize;
    std::optional<quint32> latest;
    QByteArray frame(qsizetype(24 + pageSize), Qt::Uninitialized);
    auto *fr = reinterpret_cast<uchar *>(frame.data());
    while (f.read(frame.data(), frame.size()) == frame.size()) {
        if (std::memcmp(fr + 8, h + 16, 8) != 0)
            break;
        sum.add(fr, 8);
        sum.add(fr + 24, pageSize);
        if (!sum.matches(fr + 16))
            break;
        if (be32(fr) == 1)
            latest = be32(fr + 24 + 60);
        if (be32(fr + 4) != 0) {
            out.commits = true;
            out.token = latest;
        }
    }
    return out;
}

// Another connection has the log open (the engine's own lock on its index says so): the log
// is live, not left over.
bool logInUse(const QString &index)
{
    const int fd = ::open(QFile::encodeName(index).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct flock probe { };
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    probe.l_start = 128; // the byte every connection holds a read lock on while it has the index
    probe.l_len = 1;
    const bool live = ::fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
    ::close(fd);
    return live;
}

enum class LeftOverLog { None, Own, Foreign };

// Whose log lies beside the file: the file's own only when its last commit leaves the first
// page with the token the file holds (a file without a token owns none).
LeftOverLog judgeLog(const QString &file, const QString &log)
{
    if (QFileInfo(log).size() <= 0 || logInUse(file + QStringLiteral("-shm")))
        return LeftOverLog::None;
    const LogContents contents = readLog(log);
    if (!contents.commits)
        return LeftOverLog::None;
    const QByteArray header = headerOf(file);
    if (header.size() < 100)
        return LeftOverLog::Foreign;
    const auto *h = reinterpret_cast<const uchar *>(header.constData());
    const quint32 pageSize = (quint32(h[16]) << 8 | h[17]) == 1 ? 65536 : (quint32(h[16]) << 8 | h[17]);
    const quint32 token = be32(h + 60);
    if (token != 0 && contents.pageSize == pageSize && contents.token == token)
        return LeftOverLog::Own;
    return LeftOverLog::Foreign;
}

// What opening may leave beside the file: removed again when the opening is refused, unless
// it was there before.
struct Beside {
    QString log, index;
    bool logWas = false, indexWas = false;
    explicit Beside(const QString &file)
        : log(file + QStringLiteral("-wal"))
        , index(file + QStringLiteral("-shm"))
        , logWas(QFileInfo::exists(log))
        , indexWas(QFileInfo::exists(index))
    {
    }
    void restore() const
    {
        if (!logWas)
            QFile::remove(log);
        if (!indexWas)
            QFile::remove(index);
    }
};

quint32 freshToken()
{
    quint32 t = 0;
    while (t == 0)
        t = QRandomGenerator::system()->generate();
    return t;
}

}

std::unique_ptr<Database> Database::open(const QString &path, QString *error, OpenMode mode,
    OpenFailure *failure, QString *engineText, const QList<ExpectedTable> &expected)
{
    QString ignored;
    QString &message = error ? *error : ignored;
    message.clear();
    QString ignoredEngine;
    QString &engine = engineText ? *engineText : ignoredEngine;
    engine.clear();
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
        why = info.isDir() ? OpenFailure::Folder : OpenFailure::NotOpenable;
        message = failureText(path, QStringLiteral("not a file"));
        return nullptr;
    }
    if (info.size() == 0) {
        why = OpenFailure::Empty;
        message = failureText(path, QStringLiteral("the file is empty, not a database"));
        return nullptr;
    }
    const QString file = info.absoluteFilePath();
    const Beside beside(file);
    // A refusal from here on leaves the folder as it was found.
    const auto refuse = [&](std::shared_ptr<Connection> &connection, OpenFailure kind, const QString &why_,
                            const QString &engineWords) -> std::unique_ptr<Database> {
        if (connection) {
            if (sqlite3 *raw = connection->handle())
                sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            connection->close();
            connection.reset();
        }
        if (!readOnly)
            beside.restore();
        why = kind;
        engine = engineWords;
        message = failureText(path, why_);
        return nullptr;
    };

    // A log of another file, another copy or another run is set aside before the engine sees it.
    QString setAside;
    bool leftOverLog = false;
    if (!readOnly) {
        switch (judgeLog(file, beside.log)) {
        case LeftOverLog::None:
            break;
        case LeftOverLog::Own:
            leftOverLog = true;
            break;
        case LeftOverLog::Foreign: {
            setAside = asideName(beside.log);
            if (!QFile::rename(beside.log, setAside)) {
                why = OpenFailure::ReadOnlyFolder;
                message = failureText(path,
                    QStringLiteral("the log %1 left beside the file is not its own and cannot be set aside")
                        .arg(beside.log));
                return nullptr;
            }
            // Its index goes with it until the file is known to open without it.
            if (!beside.indexWas || QFile::rename(beside.index, setAside + QStringLiteral("-shm")))
                break;
            QFile::rename(setAside, beside.log);
            why = OpenFailure::ReadOnlyFolder;
            message = failureText(path, QStringLiteral("the index %1 cannot be moved").arg(beside.index));
            return nullptr;
        }
        }
    }
    // Whatever refuses the file from here on puts a log set aside back where it lay.
    const auto putBack = [&] {
        if (!setAside.isEmpty()) {
            // What the engine made in their places since is the engine's, not the user's.
            QFile::remove(beside.log);
            QFile::remove(beside.index);
            QFile::rename(setAside, beside.log);
            if (beside.indexWas)
                QFile::rename(setAside + QStringLiteral("-shm"), beside.index);
        }
    };

    sqlite3 *raw = nullptr;
    // A read-only file is read whole into a database in memory (below).
    const QByteArray name = readOnly ? QByteArrayLiteral(":memory:") : QFile::encodeName(file);
    const int rc = sqlite3_open_v2(name.constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    auto connection = std::make_shared<Connection>(raw);
    if (rc != SQLITE_OK) {
        const QString words = raw ? QString::fromUtf8(sqlite3_errmsg(raw)) : QStringLiteral("out of memory");
        auto refused = refuse(connection, failureOf(rc, file), detail::describe(rc, words), words);
        putBack();
        return refused;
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
        QString whyNot;
        if (!readWhole(raw, file, &whyNot)) {
            message = failureText(path, whyNot);
            return nullptr;
        }
        // Pages of the copy are then used where they lie instead of copied once more.
        sqlite3_exec(raw, "PRAGMA mmap_size = 268435456", nullptr, nullptr, nullptr);
        connection->setReadWhole(true);
    }
    // A read-only file opens "read-write" without complaint and fails only at the first write.
    if (!readOnly && sqlite3_db_readonly(raw, "main") == 1) {
        const QString words = QString::fromUtf8(sqlite3_errstr(SQLITE_READONLY));
        auto refused = refuse(connection,
            readOnlyMedium(info.absolutePath()) || !writable(info.absolutePath())
                ? OpenFailure::ReadOnlyFolder
                : OpenFailure::ReadOnlyFile,
            QStringLiteral("the file cannot be written"), words);
        putBack();
        return refused;
    }
    if (!installCzech(raw)) {
        const QString words = QString::fromUtf8(sqlite3_errmsg(raw));
        auto refused = refuse(connection, OpenFailure::NotOpenable, words, words);
        putBack();
        return refused;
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
            const QString words = QString::fromUtf8(sqlite3_errstr(code));
            if (readOnly) {
                why = failureOf(code, file);
                engine = words;
                message = failureText(path, text);
                return nullptr;
            }
            // A log of this file that leaves it unreadable is judged below, with the file alone.
            if (!leftOverLog || !detail::isDamage(code)) {
                auto refused = refuse(connection, failureOf(code, file), text, words);
                putBack();
                return refused;
            }
        }
    }
    if (readOnly) {
        why = OpenFailure::None;
        return std::unique_ptr<Database>(new Database(std::move(connection), path));
    }

    // The file, read with its own log if one was left: whole, with the program's tables.
    int code = SQLITE_OK;
    QString found = wholeCheck(raw, &code);
    if (code == SQLITE_OK) {
        found = missingFrom(raw, expected, &code);
        if (code == SQLITE_OK && !found.isEmpty())
            code = SQLITE_CORRUPT;
    }
    if (code != SQLITE_OK && !detail::isDamage(code)) {
        auto refused = refuse(connection, failureOf(code, file), detail::describe(code, found),
            QString::fromUtf8(sqlite3_errstr(code)));
        putBack();
        return refused;
    }
    if (code != SQLITE_OK && leftOverLog) {
        // The file's own log, and yet the two are not whole together: the file alone may be.
        connection->close();
        connection.reset();
        const QString aside = asideName(beside.log);
        if (!QFile::rename(beside.log, aside)) {
            why = OpenFailure::Damaged;
            engine = found;
            message = failureText(path,
                QStringLiteral("the log %1 left beside the file does not fit it (%2) and cannot be set aside")
                    .arg(beside.log, found));
            return nullptr;
        }
        QFile::remove(beside.index);
        OpenFailure alone = OpenFailure::None;
        QString aloneEngine;
        std::unique_ptr<Database> db = open(path, &message, mode, &alone, &aloneEngine, expected);
        if (!db) {
            // Nothing changed: the log goes back where it lay.
            QFile::remove(beside.index);
            QFile::rename(aside, beside.log);
            why = alone == OpenFailure::NotOpenable ? OpenFailure::Damaged : alone;
            engine = found;
            message = failureText(path,
                QStringLiteral("the file is not whole, with the log %1 left beside it (%2) nor without it")
                    .arg(beside.log, found));
            return nullptr;
        }
        db->m_logSetAside = aside;
        why = OpenFailure::None;
        return db;
    }
    if (code != SQLITE_OK) {
        auto refused = refuse(connection, OpenFailure::Damaged,
            setAside.isEmpty()
                ? found
                : QStringLiteral("%1, nor with the log %2 left beside it").arg(found, beside.log),
            found);
        putBack();
        return refused;
    }

    // Commits go to a log beside the file, so that one may skip the flush to the disk without
    // risking the file on a power cut (the log is checked when it is read back); the others
    // flush the log at every commit. A file that cannot switch (busy, a folder that cannot
    // take the log) keeps its rollback journal, and every commit flushes.
    // Switching writes the file's header, so it waits until the file is known to be usable.
    {
        Statement journal;
        QString ignoredText;
        if (journal.prepare(raw, QStringLiteral("PRAGMA journal_mode = WAL"), &ignoredText)
            && journal.step(&ignoredText) == SQLITE_ROW)
            connection->setLogged(journal.column(0).toString().compare(u"wal", Qt::CaseInsensitive) == 0);
        sqlite3_exec(raw, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    }
    // The file's own log is folded in first, so that nothing of this run joins it before it is
    // in the file.
    if (leftOverLog) {
        sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        const int folded
            = sqlite3_wal_checkpoint_v2(raw, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        if (folded != SQLITE_OK) {
            const QString words = QString::fromUtf8(sqlite3_errmsg(raw));
            return refuse(connection, failureOf(folded, file), detail::describe(folded, words), words);
        }
    }
    // This run's token into the file itself: the log is folded in and emptied, so that the
    // file alone holds the token, and the first commit of the run writes it into the log again.
    const quint32 token = freshToken();
    {
        Statement stamp;
        QString text;
        if (!stamp.prepare(raw, QStringLiteral("PRAGMA user_version = %1").arg(qint32(token)), &text)
            || stamp.step(&text) != SQLITE_DONE) {
            const int failed = sqlite3_extended_errcode(raw);
            auto refused
                = refuse(connection, failureOf(failed, file), text, QString::fromUtf8(sqlite3_errmsg(raw)));
            putBack();
            return refused;
        }
    }
    if (connection->isLogged()) {
        // Not waited for: a start is not held up by another program that reads the book.
        sqlite3_busy_timeout(raw, 0);
        const int folded
            = sqlite3_wal_checkpoint_v2(raw, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        sqlite3_busy_timeout(raw, kDefaultBusyTimeout);
        // Another program reading the file holds the fold back (the log is live); the close
        // folds the rest.
        if (folded != SQLITE_OK && (folded & 0xff) != SQLITE_BUSY && (folded & 0xff) != SQLITE_LOCKED) {
            const QString words = QString::fromUtf8(sqlite3_errmsg(raw));
            // The token is in the log, not yet in the file: nothing of it may be folded now.
            auto refused
                = refuse(connection, failureOf(folded, file), detail::describe(folded, words), words);
            putBack();
            return refused;
        }
    }
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    connection->setToken(token);
    why = OpenFailure::None;
    if (!setAside.isEmpty())
        QFile::remove(setAside + QStringLiteral("-shm"));
    auto db = std::unique_ptr<Database>(new Database(std::move(connection), path));
    db->m_logSetAside = setAside;
    return db;
}

void Database::setOnDamage(std::function<void(const QString &reason)> onDamage)
{
    if (isOpen())
        detail::setOnDamage(m_connection->handle(), std::move(onDamage));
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
    if (!m_connection->mayWrite(&m_error, false))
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
    // The log this transaction writes into carries the run's token from its first commit.
    if (!m_connection->writeToken(&m_error))
        rollback();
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
        m_connection->tokenCommitted(true);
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
    m_connection->tokenCommitted(false);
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
