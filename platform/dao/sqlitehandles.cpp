/*
 * Keeps one process-wide registry, keyed by the raw sqlite3 pointer and guarded by one mutex, of
 * the Handle that owns each connection and of the Statements and incremental blob readers open on
 * it. Closing a handle, whether its last holder goes or closeAll() runs from another thread, first
 * finalizes those statements and closes those blobs through the registry, then closes the engine
 * handle. Connection adds write checks, the encoding check and the run token that goes into the
 * write-ahead log. Statement registers itself when prepared and leaves the registry on destruction
 * or move. Last comes a coarse tokenizer used to spot transaction-control statements and to
 * rewrite stored-query wording.
 */
#include "platform/dao/sqlitehandles.h"

#include <QMetaType>
#include <QSet>

#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace platform::dao::detail {

namespace {

// What is open on each handle, so that closing it can end them first. The signal path
// closes handles from a thread of its own, hence the lock.
struct Open {
    // Null for an entry made by setOnDamage, trackBlob or prepare on a pointer no Handle
    // registered; closeAll() skips such entries.
    Handle *handle = nullptr;
    std::unordered_set<Statement *> statements;
    // Addresses of the callers' own blob pointer variables, not the blobs, so that closing can
    // both close each blob and set the caller's pointer to nullptr.
    std::unordered_set<sqlite3_blob **> blobs;
    // Shared so that noteFailure can copy it out under the lock and run it afterwards, even if
    // setOnDamage replaces it meanwhile.
    std::shared_ptr<std::function<void(const QString &)>> onDamage;
};

std::mutex &registryMutex()
{
    static auto *m = new std::mutex; // never destroyed: a database closed at exit still takes it
    return *m;
}

std::unordered_map<sqlite3 *, Open> &registry()
{
    static auto *r = new std::unordered_map<sqlite3 *, Open>; // never destroyed: used up to _Exit
    return *r;
}

// Reverse map from a tracked blob slot to its connection, so untrackBlob needs only the slot.
std::unordered_map<sqlite3_blob **, sqlite3 *> &blobOwners()
{
    static auto *r = new std::unordered_map<sqlite3_blob **, sqlite3 *>;
    return *r;
}

}

// A null raw pointer (a failed open) is not registered; operator[] keeps any entry already made
// for the same pointer.
Handle::Handle(sqlite3 *raw)
    : db(raw)
{
    if (raw) {
        const std::lock_guard lock(registryMutex());
        registry()[raw].handle = this;
    }
}

// A handle already closed by closeAll() has a null db, so this close does nothing.
Handle::~Handle()
{
    closeHandle(this);
}

void closeHandle(Handle *handle)
{
    const std::lock_guard lock(registryMutex());
    closeLocked(handle);
}

// The atomic exchange lets exactly one caller close the handle; any later or concurrent caller
// sees nullptr and returns.
void closeLocked(Handle *handle)
{
    sqlite3 *db = handle->db.exchange(nullptr);
    if (!db)
        return;
    if (const auto it = registry().find(db); it != registry().end()) {
        // finalize() also clears each Statement's m_db, so its later destructor finds nothing to
        // erase and a later step() reports the database as closed.
        for (Statement *st : it->second.statements)
            st->finalize();
        // The caller's pointer is set to nullptr so its reader sees the value as closed; the
        // blobOwners entry goes too, so a later untrackBlob finds nothing.
        for (sqlite3_blob **blob : it->second.blobs) {
            if (*blob)
                sqlite3_blob_close(*blob);
            *blob = nullptr;
            blobOwners().erase(blob);
        }
        // Dropping the entry also drops the damage callback, so a later connection that is given
        // the same address starts with an empty entry.
        registry().erase(it);
    }
    // An interrupt would also stop the checkpoint of the close; a statement run with no
    // other active clears it.
    sqlite3_exec(db, "SELECT 1", nullptr, nullptr, nullptr);
    // With nothing open on it the close is immediate, and the last connection to a logged
    // file folds the log back and removes it.
    if (sqlite3_close(db) != SQLITE_OK)
        sqlite3_close_v2(db);
}

void closeAll()
{
    // A handle being destroyed meanwhile waits for the lock in its own close, so every
    // handle listed stays valid while it is held.
    const std::lock_guard lock(registryMutex());
    // Handles are copied out first because closeLocked() erases registry entries, which would
    // invalidate this loop's iterator.
    std::vector<Handle *> handles;
    for (const auto &[db, open] : registry())
        if (open.handle)
            handles.push_back(open.handle);
    // A statement running on another thread ends at its next step.
    for (Handle *h : handles)
        if (sqlite3 *db = h->db.load())
            sqlite3_interrupt(db);
    // closeLocked(), not closeHandle(): the lock is already held and std::mutex is not recursive.
    for (Handle *h : handles)
        closeLocked(h);
}

// An empty function clears the callback; operator[] creates the entry if db has none yet.
void setOnDamage(sqlite3 *db, std::function<void(const QString &reason)> onDamage)
{
    if (!db)
        return;
    const std::lock_guard lock(registryMutex());
    registry()[db].onDamage
        = onDamage ? std::make_shared<std::function<void(const QString &)>>(std::move(onDamage)) : nullptr;
}

// The low byte of an extended result code is its primary code, e.g. SQLITE_IOERR_READ 266 & 0xff =
// 10, SQLITE_IOERR.
bool isDamage(int code)
{
    return (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB;
}

// Only damage codes reach the callback, which runs after the lock is released, so it may itself
// prepare or step statements, which take the lock.
void noteFailure(sqlite3 *db, int code, const QString &engineText)
{
    if (!db || !isDamage(code))
        return;
    std::shared_ptr<std::function<void(const QString &)>> onDamage;
    {
        const std::lock_guard lock(registryMutex());
        if (const auto it = registry().find(db); it != registry().end())
            onDamage = it->second.onDamage;
    }
    // The callback may itself read (and meet the damage again) while it tells the user.
    static std::atomic<bool> telling { false };
    // The flag is shared by all handles: a report arriving while another callback is running is
    // dropped, not queued.
    if (!onDamage || telling.exchange(true))
        return;
    (*onDamage)(describe(code, engineText));
    telling = false;
}

// Precondition: the pointer variable at blob must stay alive until untrackBlob, since
// closeLocked() writes nullptr through it.
void trackBlob(sqlite3 *db, sqlite3_blob **blob)
{
    const std::lock_guard lock(registryMutex());
    registry()[db].blobs.insert(blob);
    blobOwners()[blob] = db;
}

// A slot never tracked, or already dropped by closeLocked(), is ignored; the blob itself is not
// closed here.
void untrackBlob(sqlite3_blob **blob)
{
    const std::lock_guard lock(registryMutex());
    const auto owner = blobOwners().find(blob);
    if (owner == blobOwners().end())
        return;
    if (const auto it = registry().find(owner->second); it != registry().end())
        it->second.blobs.erase(blob);
    blobOwners().erase(owner);
}

QString describe(int code, const QString &engineText)
{
    QString cause;
    // Extended codes are grouped by their low byte; an unlisted code returns the engine text
    // alone, a listed one gives "cause (engine text)".
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        cause = QStringLiteral("Databázi právě používá jiný program.");
        break;
    case SQLITE_FULL:
        cause = QStringLiteral("Na disku není volné místo.");
        break;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
        cause = QStringLiteral("Soubor databáze nebo jeho složka je jen pro čtení.");
        break;
    case SQLITE_IOERR:
        cause = QStringLiteral("Při čtení nebo zápisu na disk došlo k chybě.");
        break;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        cause = QStringLiteral("Soubor databáze je poškozený.");
        break;
    default:
        return engineText;
    }
    return QStringLiteral("%1 (%2)").arg(cause, engineText);
}

QString rowGone()
{
    return QStringLiteral("Záznam už v databázi není. (the row no longer exists)");
}

void Connection::close()
{
    // A late reader keeping the handle (keep()) closes it when it is done.
    m_handle.reset();
}

// A new token is in no log yet, so both flags reset; the hook is installed only for a nonzero
// token and removed for 0.
void Connection::setToken(quint32 token)
{
    m_token = token;
    m_tokenInLog = false;
    m_tokenPending = false;
    // Taking over the engine's own checkpoints after so many pages of log: the one after
    // each of them begins a fresh log, which must carry the token again.
    if (sqlite3 *db = handle())
        sqlite3_wal_hook(db, token ? &Connection::logCommitted : nullptr, token ? this : nullptr);
}

// Called after each commit in log mode with the log's frame count: 999 frames does nothing, 1000
// or more runs a passive checkpoint, which waits for no reader. After it the next writer may begin
// the log afresh, so the flag is cleared and the token is written again, even into a log that may
// still hold it.
int Connection::logCommitted(void *self, sqlite3 *db, const char *name, int frames)
{
    if (frames >= 1000) {
        sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        static_cast<Connection *>(self)->m_tokenInLog = false;
    }
    return SQLITE_OK;
}

bool Connection::writeToken(QString *error)
{
    if (!m_logged || m_token == 0 || m_tokenInLog || m_tokenPending)
        return true;
    Statement st;
    if (!st.prepare(handle(), QStringLiteral("PRAGMA user_version = %1").arg(qint32(m_token)), error)
        || st.step(error) != SQLITE_DONE)
        return false;
    if (sqlite3_get_autocommit(handle()))
        m_tokenInLog = true;
    else
        m_tokenPending = true;
    return true;
}

// On rollback the token left with the transaction, so both flags end false and the next write
// writes it again.
void Connection::tokenCommitted(bool committed)
{
    if (m_tokenPending && committed)
        m_tokenInLog = true;
    m_tokenPending = false;
}

// Checks run in order: closed handle, a Transaction's own transaction (no token here), autocommit
// (token unless tokenFirst is false), and otherwise a stray transaction, which is rolled back.
bool Connection::mayWrite(QString *error, bool tokenFirst)
{
    if (!handle()) {
        *error = QStringLiteral("database is closed");
        return false;
    }
    if (m_ownsTransaction)
        return true;
    if (sqlite3_get_autocommit(handle()))
        return !tokenFirst || writeToken(error);
    sqlite3_exec(handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    *error = QStringLiteral("an unfinished transaction was open on the database; it was rolled back and "
                            "nothing was written");
    return false;
}

bool Connection::storesUtf8()
{
    if (!handle())
        return false;
    // Only a successful answer is cached; a failed query or a closed handle returns false and asks
    // again next time. Any answer but UTF-8, e.g. "UTF-16le", gives false.
    if (!m_utf8) {
        Statement st;
        QString ignored;
        if (!st.prepare(handle(), QStringLiteral("PRAGMA encoding"), &ignored)
            || st.step(&ignored) != SQLITE_ROW)
            return false;
        m_utf8 = st.column(0).toString().compare(u"UTF-8", Qt::CaseInsensitive) == 0;
    }
    return *m_utf8;
}

// Under the registry's lock.
void Statement::finalize()
{
    // The registry entry is not touched here: callers erase it first, or closeLocked() erases the
    // whole entry.
    if (m_stmt)
        sqlite3_finalize(m_stmt);
    m_stmt = nullptr;
    m_db = nullptr;
}

Statement::~Statement()
{
    // If the handle was closed first, m_db is null and only finalize() runs.
    const std::lock_guard lock(registryMutex());
    if (m_db)
        if (const auto it = registry().find(m_db); it != registry().end())
            it->second.statements.erase(this);
    finalize();
}

// Members start null, so the assignment's finalize() on this does nothing.
Statement::Statement(Statement &&other) noexcept
{
    *this = std::move(other);
}

// The registry holds Statement addresses, so the entry moves from &other to this; otherwise
// closing the handle would finalize through a stale pointer. The self-move check keeps finalize()
// from dropping the statement being moved.
Statement &Statement::operator=(Statement &&other) noexcept
{
    if (this == &other)
        return *this;
    const std::lock_guard lock(registryMutex());
    if (m_db)
        if (const auto it = registry().find(m_db); it != registry().end())
            it->second.statements.erase(this);
    finalize();
    if (other.m_db)
        if (const auto it = registry().find(other.m_db); it != registry().end()) {
            it->second.statements.erase(&other);
            it->second.statements.insert(this);
        }
    m_stmt = std::exchange(other.m_stmt, nullptr);
    m_db = std::exchange(other.m_db, nullptr);
    return *this;
}

// Every failure returns before the locked part, so a failed prepare leaves a previously prepared
// statement in place.
bool Statement::prepare(sqlite3 *db, const QString &sql, QString *error)
{
    if (!db) {
        *error = QStringLiteral("database is closed");
        return false;
    }
    const QByteArray text = sql.toUtf8();
    const char *tail = nullptr;
    sqlite3_stmt *stmt = nullptr;
    if (const int rc = sqlite3_prepare_v2(db, text.constData(), int(text.size()), &stmt, &tail);
        rc != SQLITE_OK) {
        const QString engine = QString::fromUtf8(sqlite3_errmsg(db));
        *error = QStringLiteral("%1 (in: %2)").arg(describe(rc, engine), sql);
        if (stmt)
            sqlite3_finalize(stmt);
        noteFailure(db, rc, engine);
        return false;
    }
    // SQLite gives no statement for text holding only blanks or comments.
    if (!stmt) {
        *error = QStringLiteral("empty statement");
        return false;
    }
    // Only blanks and ";" may follow: "SELECT 1; SELECT 2" fails at 'S', and "SELECT 1; -- x"
    // fails at '-'.
    for (const char *p = tail; p && *p; ++p) {
        if (*p != ';' && *p != ' ' && *p != '\t' && *p != '\r' && *p != '\n') {
            sqlite3_finalize(stmt);
            *error = QStringLiteral("only one statement may be given (in: %1)").arg(sql);
            return false;
        }
    }
    const std::lock_guard lock(registryMutex());
    if (m_db)
        if (const auto it = registry().find(m_db); it != registry().end())
            it->second.statements.erase(this);
    finalize();
    registry()[db].statements.insert(this);
    m_stmt = stmt;
    m_db = db;
    return true;
}

// Values bind by position, the first to parameter 1; the count must match exactly. A null QVariant
// of any type binds NULL; integer kinds, bool included, bind as 64-bit integers; anything else,
// such as a date, binds its toString() text in UTF-8.
bool Statement::bindAll(const QVariantList &values, QString *error)
{
    if (!m_stmt) {
        *error = QStringLiteral("database is closed");
        return false;
    }
    const int expected = sqlite3_bind_parameter_count(m_stmt);
    if (expected != values.size()) {
        *error = QStringLiteral("the statement takes %1 values, %2 given").arg(expected).arg(values.size());
        return false;
    }
    for (int i = 0; i < expected; ++i) {
        const QVariant &v = values.at(i);
        const int n = i + 1;
        int rc = SQLITE_OK;
        if (!v.isValid() || v.isNull()) {
            rc = sqlite3_bind_null(m_stmt, n);
        } else {
            switch (v.metaType().id()) {
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::Short:
            case QMetaType::UShort:
            case QMetaType::Char:
            case QMetaType::SChar:
            case QMetaType::UChar:
            case QMetaType::Long:
            case QMetaType::ULong:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
                rc = sqlite3_bind_int64(m_stmt, n, v.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(m_stmt, n, v.toDouble());
                break;
            case QMetaType::QByteArray: {
                // SQLITE_TRANSIENT makes the engine copy, since the local array dies at the end of
                // the case.
                const QByteArray bytes = v.toByteArray();
                // A zero-length blob through bind_blob would turn into Null.
                rc = bytes.isEmpty() ? sqlite3_bind_zeroblob(m_stmt, n, 0)
                                     : sqlite3_bind_blob64(m_stmt, n, bytes.constData(),
                                         sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
                break;
            }
            default: {
                const QByteArray text = v.toString().toUtf8();
                rc = sqlite3_bind_text64(
                    m_stmt, n, text.constData(), sqlite3_uint64(text.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
                break;
            }
            }
        }
        if (rc != SQLITE_OK) {
            *error = describe(rc, QString::fromUtf8(sqlite3_errmsg(m_db)));
            return false;
        }
    }
    return true;
}

// After an error the statement is reset so it can run again, and damage codes go to the handle's
// callback.
int Statement::step(QString *error)
{
    if (!m_stmt) {
        *error = QStringLiteral("database is closed");
        return SQLITE_MISUSE;
    }
    const int rc = sqlite3_step(m_stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        const QString engine = QString::fromUtf8(sqlite3_errmsg(m_db));
        *error = describe(rc, engine);
        sqlite3_reset(m_stmt);
        noteFailure(m_db, rc, engine);
    }
    return rc;
}

void Statement::reset()
{
    if (m_stmt)
        sqlite3_reset(m_stmt);
}

int Statement::columnCount() const
{
    return sqlite3_column_count(m_stmt);
}

QString Statement::columnName(int i) const
{
    return QString::fromUtf8(sqlite3_column_name(m_stmt, i));
}

// A Null column gives an invalid QVariant, which Field::isNull reports. The length comes from
// column_bytes after column_text, so text or bytes holding NUL are kept whole.
QVariant Statement::column(int i) const
{
    switch (sqlite3_column_type(m_stmt, i)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(m_stmt, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_stmt, i));
    case SQLITE_TEXT: {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, i));
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(m_stmt, i)));
    }
    case SQLITE_BLOB: {
        const auto *bytes = static_cast<const char *>(sqlite3_column_blob(m_stmt, i));
        return QVariant(QByteArray(bytes, sqlite3_column_bytes(m_stmt, i)));
    }
    default:
        return QVariant();
    }
}

// Quotes inside are doubled: a"b becomes "a""b".
QString quoteName(const QString &name)
{
    QString quoted = name;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

namespace {

// upper is filled only for Word and Symbol tokens; depth counts the parentheses the token lies in.
struct Token {
    enum Kind { Word, Name, Literal, Symbol } kind;
    QString upper;
    qsizetype start;
    qsizetype end;
    int depth;
};

// Coarse on purpose: no comments or numbers are recognized, and an unclosed quote runs to the end.
// In "SELECT (a) FROM t", "(" and "a" get depth 1 and ")" gets depth 0. Inside [ ] a doubled "]]"
// is not taken as an escape.
std::vector<Token> tokenize(const QString &sql)
{
    std::vector<Token> tokens;
    int depth = 0;
    qsizetype i = 0;
    const qsizetype n = sql.size();
    while (i < n) {
        const QChar c = sql.at(i);
        if (c.isSpace()) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        if (c.isLetterOrNumber() || c == u'_') {
            while (i < n && (sql.at(i).isLetterOrNumber() || sql.at(i) == u'_'))
                ++i;
            tokens.push_back({ Token::Word, sql.mid(start, i - start).toUpper(), start, i, depth });
        } else if (c == u'\'' || c == u'"' || c == u'[' || c == u'`') {
            const QChar close = c == u'[' ? u']' : c;
            ++i;
            while (i < n) {
                if (sql.at(i) == close) {
                    // A doubled quote stands for itself inside the literal or name.
                    if (close != u']' && i + 1 < n && sql.at(i + 1) == close) {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
            tokens.push_back({ c == u'\'' ? Token::Literal : Token::Name, QString(), start, i, depth });
        } else {
            if (c == u'(')
                ++depth;
            ++i;
            tokens.push_back({ Token::Symbol, QString(c), start, i, c == u')' ? depth - 1 : depth });
            if (c == u')')
                --depth;
        }
    }
    return tokens;
}

// Only depth-0 words count, so "SELECT (SELECT x FROM u ORDER BY x) FROM t" is accepted with t,
// and a quoted 'FROM' is a Literal. The table must follow the first FROM and be followed by
// nothing or WHERE: "SELECT * FROM t WHERE a=1" gives token 3, while "FROM t AS x", "FROM t, u"
// and "FROM main.t" are rejected.
bool isPlainOneTableSelect(const std::vector<Token> &t, qsizetype *tableToken)
{
    if (t.empty() || t[0].upper != QLatin1String("SELECT"))
        return false;
    static const QSet<QString> blockers = { QStringLiteral("ORDER"), QStringLiteral("GROUP"),
        QStringLiteral("UNION"), QStringLiteral("EXCEPT"), QStringLiteral("INTERSECT"),
        QStringLiteral("LIMIT"), QStringLiteral("HAVING"), QStringLiteral("DISTINCT"), QStringLiteral("JOIN"),
        QStringLiteral("WINDOW") };
    qsizetype from = -1;
    for (qsizetype i = 0; i < qsizetype(t.size()); ++i) {
        if (t[i].depth != 0 || t[i].kind != Token::Word)
            continue;
        if (blockers.contains(t[i].upper))
            return false;
        if (from < 0 && t[i].upper == QLatin1String("FROM"))
            from = i;
    }
    if (from < 0 || from + 1 >= qsizetype(t.size()))
        return false;
    const Token &table = t[from + 1];
    if (table.kind != Token::Word && table.kind != Token::Name)
        return false;
    if (from + 2 < qsizetype(t.size()) && t[from + 2].upper != QLatin1String("WHERE"))
        return false;
    *tableToken = from + 1;
    return true;
}

} // namespace

// Only the first token is looked at, case-insensitively, so "begin transaction" matches.
bool isTransactionControl(const QString &sql)
{
    const std::vector<Token> tokens = tokenize(sql);
    if (tokens.empty())
        return false;
    static const QSet<QString> words
        = { QStringLiteral("BEGIN"), QStringLiteral("COMMIT"), QStringLiteral("END"),
              QStringLiteral("ROLLBACK"), QStringLiteral("SAVEPOINT"), QStringLiteral("RELEASE") };
    return words.contains(tokens.front().upper);
}

TranslatedSql translateSql(const QString &input)
{
    QString sql = input;
    // Trailing ";" and blanks.
    qsizetype end = sql.size();
    while (end > 0 && (sql.at(end - 1).isSpace() || sql.at(end - 1) == u';'))
        --end;
    sql.truncate(end);

    std::vector<Token> tokens = tokenize(sql);
    if (tokens.size() >= 3 && tokens[0].upper == QLatin1String("DELETE") && tokens[1].kind == Token::Symbol
        && tokens[1].upper == QLatin1String("*") && tokens[2].upper == QLatin1String("FROM")) {
        // Removes from '*' up to FROM: "DELETE * FROM t" becomes "DELETE FROM t".
        sql.remove(tokens[1].start, tokens[2].start - tokens[1].start);
        return { sql, sql };
    }
    qsizetype table = -1;
    if (isPlainOneTableSelect(tokens, &table)) {
        const Token &t = tokens[size_t(table)];
        // The table token's own text, quotes kept: "SELECT a FROM [my t] WHERE b=1" becomes "...
        // WHERE b=1 ORDER BY [my t].rowid", with the unordered text as fallback.
        const QString ordered = sql + QStringLiteral(" ORDER BY ") + sql.mid(t.start, t.end - t.start)
            + QStringLiteral(".rowid");
        return { ordered, sql };
    }
    return { sql, sql };
}

} // namespace platform::dao::detail
