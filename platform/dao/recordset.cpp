/*
 * Serves the rows of an SQLite table or query, and single field values that can be read a piece at
 * a time. A query recordset reads every row when opened and moves by an index into them. A table
 * recordset reads live: each move runs a one-row query ordered by the key, reusing prepared
 * statements, and each field of the row is read when first asked for. Changes are staged by edit()
 * or addNew() and setField() and written by update(); any move drops them. LongValue, made by
 * longValue(), either holds its value whole or finds it by table, column and rowid and reads it
 * through SQLite's incremental blob I/O.
 */
#include "platform/dao/recordset.h"

#include "platform/dao/sqlitehandles.h"

#include <QHash>

#include <algorithm>
#include <map>
#include <vector>

namespace platform::dao {

using detail::Connection;
using detail::Statement;

// A value found in its row by rowid and read through SQLite's incremental I/O, or one held
// whole: a query's, or one that cannot be read in place (Null, a number).
class LongValue::Private {
public:
    std::shared_ptr<Connection> connection; // null: held whole
    std::shared_ptr<detail::Handle> kept; // the handle of a database read whole, past its close
    QString table;
    QString column;
    qint64 rowid = 0;
    sqlite3_blob *blob = nullptr;
    qint64 size = -2; // -2: not yet found; -1: cannot be read
    QByteArray held;
    QString error;

    ~Private() { release(); }

    // The kept handle comes first, so a value whose database was kept still reads after the
    // connection's own handle is gone.
    sqlite3 *db() const { return kept ? kept->db.load() : connection->handle(); }

    // A byte array is held as it is, any other valid value as its UTF-8 text, and Null as nothing
    // (size 0). Clearing the connection sends every later read to the held bytes.
    void hold(const QVariant &value)
    {
        connection.reset();
        if (value.metaType().id() == QMetaType::QByteArray)
            held = value.toByteArray();
        else if (value.isValid())
            held = value.toString().toUtf8();
        size = held.size();
    }

    void release()
    {
        // The handle is nulled after closing, so a second release, as from the destructor, does
        // nothing.
        if (blob) {
            detail::untrackBlob(&blob);
            sqlite3_blob_close(blob);
            blob = nullptr;
        }
    }

    bool fail(const QString &message)
    {
        // Closing the blob here means the next open() starts from the row again.
        release();
        error = message;
        return false;
    }

    // Opens the value in its row. At the first opening, a value that cannot be read in place
    // is read whole instead; at a later one, a value whose size has changed is refused.
    bool open()
    {
        if (connection && !kept && !connection->handle())
            return fail(QStringLiteral("database is closed"));
        // Already open, or held whole: a held value is readable unless it was marked -1.
        if (blob || !connection)
            return size >= 0;
        sqlite3 *db = this->db();
        const QByteArray t = table.toUtf8(), c = column.toUtf8();
        // The flag 0 opens the blob read-only. SQLite refuses values that are not text or blob, as
        // well as a row that is gone.
        if (sqlite3_blob_open(db, "main", t.constData(), c.constData(), rowid, 0, &blob) != SQLITE_OK) {
            const QString message = QString::fromUtf8(sqlite3_errmsg(db));
            blob = nullptr;
            // Only the first opening falls back to a whole read; a later failure is reported as it
            // is.
            if (size != -2)
                return fail(message);
            return readWhole();
        }
        detail::trackBlob(db, &blob);
        const qint64 bytes = sqlite3_blob_bytes(blob);
        // The first opening records the size; a later one compares against it. For example, a
        // value first opened at 1000 bytes and rewritten to 900 is refused.
        if (size == -2)
            size = bytes;
        else if (bytes != size)
            return fail(QStringLiteral("the value has changed since it was first read"));
        return true;
    }

    // A one-column query by rowid; a failure marks the size -1, so a later open() fails instead of
    // reading whole again.
    bool readWhole()
    {
        Statement st;
        QString message;
        if (!st.prepare(db(),
                QStringLiteral("SELECT %1 FROM %2 WHERE _rowid_ = ?")
                    .arg(detail::quoteName(column), detail::quoteName(table)),
                &message)
            || !st.bindAll({ rowid }, &message)) {
            size = -1;
            return fail(message);
        }
        const int rc = st.step(&message);
        if (rc != SQLITE_ROW) {
            size = -1;
            // SQLITE_DONE means the row was deleted after the value was found.
            return fail(rc == SQLITE_DONE ? detail::rowGone() : message);
        }
        // hold() drops the connection, so the value is served from memory from now on.
        hold(st.column(0));
        return true;
    }

    bool read(qint64 offset, qint64 length, QByteArray *out)
    {
        out->clear();
        if (!open())
            return false;
        // The range is clamped to the value rather than refused. With size 10, offset 8 and length
        // 5 give bytes 8 to 9; offset -3 starts at 0; offset 15 gives nothing.
        const qint64 from = std::clamp<qint64>(offset, 0, size);
        const qint64 n = std::clamp<qint64>(length, 0, size - from);
        if (!connection) {
            *out = held.mid(from, n);
            return true;
        }
        // The buffer is sized first and filled directly, so the bytes are copied only once.
        out->resize(n);
        if (!readExactly(from, n, out->data())) {
            out->clear();
            return false;
        }
        return true;
    }

    // The value is open and the bytes lie within it.
    bool readExactly(qint64 from, qint64 n, char *to)
    {
        if (!connection) {
            std::copy_n(held.constData() + from, n, to);
            return true;
        }
        if (n > 0) {
            // sqlite3_blob_read takes the destination and count first, then the offset.
            const int rc = sqlite3_blob_read(blob, to, int(n), int(from));
            if (rc != SQLITE_OK) {
                // SQLITE_ABORT: the row was changed while it was open.
                const QString engine = QString::fromUtf8(sqlite3_errstr(rc));
                // The database handle is taken and the engine's message is built before fail()
                // closes the blob; noteFailure then gets both.
                sqlite3 *on = db();
                fail(detail::describe(rc, engine));
                detail::noteFailure(on, rc, engine);
                return false;
            }
        }
        return true;
    }
};

LongValue::LongValue(std::unique_ptr<Private> dd)
    : d(std::move(dd))
{
}

LongValue::~LongValue() = default;

qint64 LongValue::size()
{
    // Opening first finds the size. Both -2 (never found) and -1 (unreadable) are reported as -1.
    d->open();
    return d->size < 0 ? -1 : d->size;
}

bool LongValue::read(qint64 offset, qint64 length, QByteArray *out)
{
    return d->read(offset, length, out);
}

// Unlike the QByteArray overload, this refuses a range outside the value instead of clamping it.
// With size 100, offset 90 and length 20 it fails and sets the error.
bool LongValue::read(qint64 offset, qint64 length, char *to)
{
    if (!d->open())
        return false;
    // The length is compared with size minus offset, so a huge offset plus length cannot overflow.
    if (offset < 0 || length < 0 || offset > d->size || length > d->size - offset) {
        d->error = QStringLiteral("bytes %1 to %2 lie outside the value of %3 bytes")
                       .arg(offset)
                       .arg(offset + length)
                       .arg(d->size);
        return false;
    }
    return d->readExactly(offset, length, to);
}

// A held value needs no database. Otherwise the connection is asked once to keep its handle, and
// false means keep() gave none.
bool LongValue::keepDatabase()
{
    if (!d->connection)
        return true;
    if (!d->kept)
        d->kept = d->connection->keep();
    return d->kept != nullptr;
}

// Reads three bytes past the limit, then extends the end over UTF-8 continuation bytes (10xxxxxx)
// so a character cut at the limit is kept whole. With bytes 5, where bytes 5 and 6 are
// continuations, the text ends at byte 7. A failed read gives empty text with whole left true.
QString LongValue::textStart(qint64 bytes, bool *whole)
{
    *whole = true;
    QByteArray b;
    // A character is at most four bytes: its end lies within the next three.
    if (!d->read(0, std::max<qint64>(bytes, 0) + 3, &b))
        return QString();
    // The read may return fewer bytes than asked for when the value is shorter, hence the minimum.
    qsizetype end = std::min<qsizetype>(std::max<qint64>(bytes, 0), b.size());
    for (int k = 0; k < 3 && end < b.size() && (uchar(b.at(end)) & 0xC0) == 0x80; ++k)
        ++end;
    *whole = end >= d->size;
    return QString::fromUtf8(b.constData(), end);
}

// The whole value decoded as UTF-8; nullopt on failure, so a failure can be told apart from empty
// text.
std::optional<QString> LongValue::text()
{
    if (!d->open())
        return std::nullopt;
    QByteArray b;
    if (!d->read(0, d->size, &b))
        return std::nullopt;
    return QString::fromUtf8(b);
}

void LongValue::release()
{
    // Closes the blob; the next read reopens it and refuses the value if its size has changed.
    d->release();
}

QString LongValue::errorString() const
{
    return d->error;
}

// Holds the state of both modes; each public method branches on mode.
class Recordset::Private {
public:
    enum class Mode { Table, Query };
    // Where a table recordset stands; a query recordset uses m_pos instead.
    enum class Position { OnRow, BeforeFirst, AfterLast, Empty, NoCurrent };
    enum class Pending { None, Editing, Adding };
    enum class Fetch { Found, Missing, Failed };

    std::shared_ptr<Connection> connection;
    Mode mode = Mode::Query;
    RecordsetType type = RecordsetType::Default;
    bool readOnly = true;
    bool open = false;
    mutable QString error;

    QStringList names;
    QHash<QString, int> lookup; // lower-case name -> column; the first of equal names wins

    // Query: every row read at opening.
    std::vector<std::vector<QVariant>> rows;
    // A query position ranges from -1 (before the first row) to rows.size() (after the last).
    // visited counts the rows reached so far, and recordCount() reports it.
    qsizetype pos = 0;
    qsizetype visited = 0;

    // Table: read live, one row at a time, so that large tables cost nothing to open and
    // a change written through another recordset is seen at the next move. A move reads the
    // row's key only and each field is read when first asked for, so that a row's long texts
    // cost nothing until they are wanted.
    QString table; // quoted
    QString tableName; // as the schema spells it
    QStringList keyColumns; // quoted primary-key columns, or _rowid_ without one
    QStringList primaryKey; // plain names
    bool hasRowid = false; // rows are found again by rowid (the key may be a text)
    // Either empty or "PrimaryKey"; seek() needs it set.
    QString index;
    bool noMatch = false;
    Position position = Position::BeforeFirst;
    mutable std::vector<std::optional<QVariant>> current; // by column, once read
    QVariantList currentKey;
    qint64 currentRowid = 0;
    // Kept for reuse, reset after each: moves by their text, field reads by column.
    std::map<QString, Statement> moves;
    mutable std::vector<Statement> reads;

    Pending pending = Pending::None;
    std::map<int, QVariant> changes;

    // The error is mutable so that const reads can still report why they failed.
    bool fail(const QString &message) const
    {
        error = message;
        return false;
    }
    sqlite3 *db() const { return connection ? connection->handle() : nullptr; }

    // Lookup is case-insensitive. For columns "Id" and "ID", "id" maps to column 0.
    void setNames(const QStringList &columnNames)
    {
        names = columnNames;
        lookup.clear();
        for (int i = 0; i < names.size(); ++i) {
            const QString key = names.at(i).toLower();
            if (!lookup.contains(key))
                lookup.insert(key, i);
        }
    }

    int columnOf(const QString &name) const { return lookup.value(name.toLower(), -1); }

    // For key columns a and b with " DESC", this gives "a DESC, b DESC".
    QString keyList(const char *direction) const
    {
        QStringList parts;
        for (const QString &k : keyColumns)
            parts << k + QLatin1String(direction);
        return parts.join(QStringLiteral(", "));
    }

    // A compound key uses a row-value comparison such as ("a", "b") > (?, ?). This orders rows the
    // same way as keyList, so moveNext reaches the key that follows in ORDER BY order.
    QString keyCondition(const char *op) const
    {
        QStringList marks;
        for (qsizetype i = 0; i < keyColumns.size(); ++i)
            marks << QStringLiteral("?");
        if (keyColumns.size() == 1)
            return keyColumns.first() + QLatin1String(op) + QStringLiteral("?");
        return u'(' + keyColumns.join(QStringLiteral(", ")) + u')' + QLatin1String(op) + u'('
            + marks.join(QStringLiteral(", ")) + u')';
    }

    // Builds, for example, SELECT "id", _rowid_ FROM "t" WHERE "id" > ? ORDER BY "id" ASC LIMIT 1.
    // It stores the key and rowid of the row found, marks every field unread, and fills in the key
    // fields from the key.
    Fetch fetch(const QString &where, const QString &order, const QVariantList &params)
    {
        QString sql = QStringLiteral("SELECT ") + keyColumns.join(QStringLiteral(", "));
        if (hasRowid)
            sql += QStringLiteral(", _rowid_");
        sql += QStringLiteral(" FROM ") + table;
        if (!where.isEmpty())
            sql += QStringLiteral(" WHERE ") + where;
        sql += QStringLiteral(" ORDER BY ") + order + QStringLiteral(" LIMIT 1");
        if (!db()) {
            fail(QStringLiteral("database is closed"));
            return Fetch::Failed;
        }
        // The statement is found by its SQL text and created on first use. An entry that fails to
        // prepare is erased, so the map never keeps it.
        Statement &st = moves[sql];
        QString message;
        if (!st.isPrepared() && !st.prepare(db(), sql, &message)) {
            moves.erase(sql);
            fail(message);
            return Fetch::Failed;
        }
        if (!st.bindAll(params, &message)) {
            // Each statement is reset after use so that it can be bound again at the next move.
            st.reset();
            fail(message);
            return Fetch::Failed;
        }
        const int rc = st.step(&message);
        if (rc == SQLITE_DONE) {
            st.reset();
            return Fetch::Missing;
        }
        if (rc != SQLITE_ROW) {
            fail(message);
            return Fetch::Failed;
        }
        const int keys = int(keyColumns.size());
        currentKey.clear();
        for (int i = 0; i < keys; ++i)
            currentKey << st.column(i);
        // The rowid is selected after the key columns, so its column index equals the key count.
        currentRowid = hasRowid ? st.column(keys).toLongLong() : 0;
        st.reset();
        current.assign(size_t(names.size()), std::nullopt);
        // primaryKey comes from the table's own column names, so columnOf never gives -1 here. A
        // table keyed by _rowid_ alone fills nothing.
        for (qsizetype k = 0; k < primaryKey.size(); ++k)
            current[size_t(columnOf(primaryKey.at(k)))] = currentKey.at(k);
        return Fetch::Found;
    }

    // Where the current row is found again.
    QString rowCondition() const { return hasRowid ? QStringLiteral("_rowid_ = ?") : keyCondition(" = "); }
    QVariantList rowKey() const { return hasRowid ? QVariantList { currentRowid } : currentKey; }

    // One field of the current table row, read now; nullopt when it cannot be (the row is gone).
    std::optional<QVariant> readColumn(int column) const
    {
        if (!db()) {
            fail(QStringLiteral("database is closed"));
            return std::nullopt;
        }
        // One statement per column, made on the first read of that column and reused for every
        // row.
        if (reads.size() < size_t(names.size()))
            reads.resize(size_t(names.size()));
        Statement &st = reads[size_t(column)];
        QString message;
        if (!st.isPrepared()
            && !st.prepare(db(),
                QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                    .arg(detail::quoteName(names.at(column)), table, rowCondition()),
                &message)) {
            fail(message);
            return std::nullopt;
        }
        if (!st.bindAll(rowKey(), &message)) {
            st.reset();
            fail(message);
            return std::nullopt;
        }
        const int rc = st.step(&message);
        // The row found by the last move has since been deleted.
        if (rc == SQLITE_DONE) {
            st.reset();
            fail(detail::rowGone());
            return std::nullopt;
        }
        if (rc != SQLITE_ROW) {
            fail(message);
            return std::nullopt;
        }
        QVariant value = st.column(0);
        st.reset();
        return value;
    }

    // Moves a table recordset; `ifMissing` is where it stands when no row qualifies.
    bool moveTable(
        const QString &where, const char *direction, const QVariantList &params, Position ifMissing)
    {
        // A missing row still counts as success and moves to ifMissing. Only a failed query
        // returns false, and then the position is left as it was.
        switch (fetch(where, keyList(direction), params)) {
        case Fetch::Found:
            position = Position::OnRow;
            return true;
        case Fetch::Missing:
            position = ifMissing;
            current.clear();
            currentKey.clear();
            return true;
        case Fetch::Failed:
            break;
        }
        return false;
    }

    bool hasCurrentRow() const
    {
        if (mode == Mode::Table)
            return position == Position::OnRow;
        return pos >= 0 && pos < qsizetype(rows.size());
    }

    // nullopt when a table's field cannot be read.
    std::optional<QVariant> currentValue(int column) const
    {
        // Callers check hasCurrentRow() first, so pos lies within rows here.
        if (mode == Mode::Query)
            return rows.at(size_t(pos)).at(size_t(column));
        // The read value goes into the cache. A failed read leaves nullopt, so the next request
        // reads again.
        std::optional<QVariant> &value = current.at(size_t(column));
        if (!value)
            value = readColumn(column);
        return value;
    }

    bool usable() const
    {
        if (!open)
            return fail(QStringLiteral("the recordset is closed"));
        return true;
    }

    bool noCurrentRecord() const { return fail(QStringLiteral("no current record")); }
};

Recordset::Recordset(std::unique_ptr<Private> dd)
    : d(std::move(dd))
{
}

Recordset::~Recordset() = default;

bool Recordset::isOpen() const
{
    return d->open;
}

QString Recordset::errorString() const
{
    return d->error;
}

RecordsetType Recordset::type() const
{
    return d->type;
}

bool Recordset::isReadOnly() const
{
    return d->readOnly;
}

// Only the primary key can be chosen, by the name PrimaryKey in any case. A table keyed by rowid
// alone has none. Setting the index also moves to the first row.
bool Recordset::setIndex(const QString &name)
{
    if (!d->usable())
        return false;
    if (d->mode != Private::Mode::Table)
        return d->fail(QStringLiteral("only a table recordset has an index"));
    if (d->primaryKey.isEmpty() || name.compare(QLatin1String("PrimaryKey"), Qt::CaseInsensitive) != 0)
        return d->fail(QStringLiteral("no index named \"%1\"").arg(name));
    d->index = QStringLiteral("PrimaryKey");
    return moveFirst();
}

QString Recordset::index() const
{
    return d->index;
}

// Only equality on the first key column is supported. For a compound key, the first match in key
// order is found.
bool Recordset::seek(const QString &comparison, const QVariant &key)
{
    // Whatever goes wrong, callers read noMatch() next and must see a miss.
    d->noMatch = true;
    if (!d->usable())
        return false;
    if (d->mode != Private::Mode::Table)
        return d->fail(QStringLiteral("only a table recordset can seek"));
    if (d->index.isEmpty())
        return d->fail(QStringLiteral("set the index before seeking"));
    if (comparison.trimmed() != QLatin1String("="))
        return d->fail(QStringLiteral("unsupported comparison \"%1\"").arg(comparison));
    cancelUpdate();
    const QString where = d->keyColumns.first() + QStringLiteral(" = ?");
    // A miss still returns true, with position NoCurrent and noMatch set. A failed query returns
    // false and also leaves no current row.
    if (!d->moveTable(where, " ASC", { key }, Private::Position::NoCurrent)) {
        d->position = Private::Position::NoCurrent;
        return false;
    }
    d->noMatch = d->position != Private::Position::OnRow;
    return true;
}

bool Recordset::noMatch() const
{
    return d->noMatch;
}

// A table standing before its first row is not at eof; neither is a query at pos -1.
bool Recordset::eof() const
{
    if (!d->open)
        return true;
    if (d->mode == Private::Mode::Table) {
        using P = Private::Position;
        return d->position == P::AfterLast || d->position == P::Empty || d->position == P::NoCurrent;
    }
    return d->rows.empty() || d->pos >= qsizetype(d->rows.size());
}

bool Recordset::moveFirst()
{
    if (!d->usable())
        return false;
    cancelUpdate();
    // An empty table leaves the position Empty and still returns true.
    if (d->mode == Private::Mode::Table)
        return d->moveTable(QString(), " ASC", {}, Private::Position::Empty);
    if (d->rows.empty())
        return d->noCurrentRecord();
    // A forward-only query may go to the first row only while it has not yet moved past it.
    if (d->type == RecordsetType::ForwardOnly && d->pos > 0)
        return d->fail(QStringLiteral("a forward-only recordset cannot move back"));
    d->pos = 0;
    return true;
}

bool Recordset::moveLast()
{
    if (!d->usable())
        return false;
    cancelUpdate();
    if (d->mode == Private::Mode::Table)
        return d->moveTable(QString(), " DESC", {}, Private::Position::Empty);
    if (d->rows.empty())
        return d->noCurrentRecord();
    d->pos = qsizetype(d->rows.size()) - 1;
    // Every row has now been reached, so recordCount() gives the full count from here on.
    d->visited = qsizetype(d->rows.size());
    return true;
}

bool Recordset::moveNext()
{
    if (!d->usable())
        return false;
    cancelUpdate();
    if (d->mode == Private::Mode::Table) {
        using P = Private::Position;
        // From a row, the next key strictly greater is found; before the first row, the first row
        // is found. At AfterLast, Empty or NoCurrent the move is refused.
        switch (d->position) {
        case P::OnRow:
            return d->moveTable(d->keyCondition(" > "), " ASC", d->currentKey, P::AfterLast);
        case P::BeforeFirst:
            return d->moveTable(QString(), " ASC", {}, P::Empty);
        default:
            return d->noCurrentRecord();
        }
    }
    // pos may step to rows.size() (eof), and no further.
    if (d->pos >= qsizetype(d->rows.size()))
        return d->noCurrentRecord();
    ++d->pos;
    // With 5 rows, moving from pos 0 to 1 makes visited max(1, min(2, 5)) = 2. Stepping to pos 5
    // (eof) caps it at 5.
    d->visited = std::max(d->visited, std::min(d->pos + 1, qsizetype(d->rows.size())));
    return true;
}

bool Recordset::movePrevious()
{
    if (!d->usable())
        return false;
    cancelUpdate();
    if (d->mode == Private::Mode::Table) {
        using P = Private::Position;
        switch (d->position) {
        case P::OnRow:
            return d->moveTable(d->keyCondition(" < "), " DESC", d->currentKey, P::BeforeFirst);
        case P::AfterLast:
            return d->moveTable(QString(), " DESC", {}, P::Empty);
        default:
            return d->noCurrentRecord();
        }
    }
    if (d->type == RecordsetType::ForwardOnly)
        return d->fail(QStringLiteral("a forward-only recordset cannot move back"));
    // pos may step to -1 (before the first row), and no further.
    if (d->pos < 0 || d->rows.empty())
        return d->noCurrentRecord();
    --d->pos;
    return true;
}

int Recordset::recordCount() const
{
    if (!d->open)
        return 0;
    // A query counts only the rows reached so far. A table is counted live by count(*), and a
    // failed count gives 0 with the error set.
    if (d->mode == Private::Mode::Query)
        return int(d->visited);
    Statement st;
    QString message;
    if (!st.prepare(d->db(), QStringLiteral("SELECT count(*) FROM ") + d->table, &message)
        || st.step(&message) != SQLITE_ROW) {
        d->fail(message);
        return 0;
    }
    return st.column(0).toInt();
}

Field Recordset::fields(const QString &name) const
{
    if (!d->usable())
        return Field();
    const int column = d->columnOf(name);
    if (column < 0) {
        d->fail(QStringLiteral("no field named \"%1\"").arg(name));
        return Field();
    }
    const QString &realName = d->names.at(column);
    // Staged changes are seen before the row: a change to Null reads as an invalid value, and an
    // unset field of a new record reads as Null.
    if (d->pending != Private::Pending::None) {
        if (const auto it = d->changes.find(column); it != d->changes.end())
            return Field(realName, it->second.isNull() ? QVariant() : it->second);
        if (d->pending == Private::Pending::Adding)
            return Field(realName, QVariant());
    }
    if (!d->hasCurrentRow()) {
        d->noCurrentRecord();
        return Field();
    }
    const std::optional<QVariant> value = d->currentValue(column);
    // A table field that cannot be read gives an empty Field, with the error set by readColumn.
    return value ? Field(realName, *value) : Field();
}

bool Recordset::edit()
{
    if (!d->usable())
        return false;
    if (d->mode != Private::Mode::Table || d->readOnly)
        return d->fail(QStringLiteral("this recordset cannot be changed"));
    if (!d->hasCurrentRow())
        return d->noCurrentRecord();
    // Editing needs a current row; earlier changes are discarded.
    d->pending = Private::Pending::Editing;
    d->changes.clear();
    return true;
}

bool Recordset::addNew()
{
    if (!d->usable())
        return false;
    if (d->mode != Private::Mode::Table || d->readOnly)
        return d->fail(QStringLiteral("this recordset cannot be changed"));
    // Adding needs no current row.
    d->pending = Private::Pending::Adding;
    d->changes.clear();
    return true;
}

bool Recordset::setField(const QString &name, const QVariant &value)
{
    if (!d->usable())
        return false;
    if (d->pending == Private::Pending::None)
        return d->fail(QStringLiteral("call edit() or addNew() before setting a field"));
    const int column = d->columnOf(name);
    if (column < 0)
        return d->fail(QStringLiteral("no field named \"%1\"").arg(name));
    // Setting the same field twice keeps the last value.
    d->changes[column] = value;
    return true;
}

bool Recordset::update()
{
    if (!d->usable())
        return false;
    if (d->pending == Private::Pending::None)
        return d->fail(QStringLiteral("update() without edit() or addNew()"));

    QStringList columns;
    QVariantList values;
    for (const auto &[column, value] : d->changes) {
        columns << detail::quoteName(d->names.at(column));
        values << value;
    }
    QString sql;
    if (d->pending == Private::Pending::Adding) {
        // A new record with no fields set takes every column's default.
        if (columns.isEmpty()) {
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(d->table);
        } else {
            QStringList marks;
            for (qsizetype i = 0; i < columns.size(); ++i)
                marks << QStringLiteral("?");
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(d->table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
        }
    } else {
        // An edit that changed nothing ends without writing.
        if (columns.isEmpty()) {
            d->pending = Private::Pending::None;
            return true;
        }
        for (QString &c : columns)
            c += QStringLiteral(" = ?");
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                  .arg(d->table, columns.join(QStringLiteral(", ")), d->keyCondition(" = "));
        values << d->currentKey;
    }

    Statement st;
    QString message;
    // Write permission is checked before anything is prepared.
    if (!d->connection->mayWrite(&message))
        return d->fail(message);
    if (!st.prepare(d->db(), sql, &message) || !st.bindAll(values, &message)
        || st.step(&message) != SQLITE_DONE)
        return d->fail(message);

    if (d->pending == Private::Pending::Editing) {
        // No changed row means the row was deleted since the move.
        if (sqlite3_changes(d->db()) == 0)
            return d->fail(detail::rowGone());
        // The key may have been among the changed fields: find the row again by its new key.
        QVariantList key = d->currentKey;
        if (!d->primaryKey.isEmpty()) {
            for (qsizetype k = 0; k < d->primaryKey.size(); ++k) {
                const auto it = d->changes.find(d->columnOf(d->primaryKey.at(k)));
                if (it != d->changes.end())
                    key[k] = it->second;
            }
        }
        d->pending = Private::Pending::None;
        d->changes.clear();
        return d->moveTable(d->keyCondition(" = "), " ASC", key, Private::Position::NoCurrent);
    }
    // A new record does not move the recordset: it stays where it stood before addNew().
    d->pending = Private::Pending::None;
    d->changes.clear();
    return true;
}

void Recordset::cancelUpdate()
{
    d->pending = Private::Pending::None;
    d->changes.clear();
}

// The statements are dropped before the connection is let go, because they were prepared on its
// handle.
void Recordset::close()
{
    d->open = false;
    d->pending = Private::Pending::None;
    d->changes.clear();
    d->rows.clear();
    d->current.clear();
    d->moves.clear();
    d->reads.clear();
    d->connection.reset();
}

// Without the field, with changes pending or without a current row, it gives a value of size -1
// that carries the error.
std::shared_ptr<LongValue> Recordset::longValue(const QString &name) const
{
    auto v = std::make_unique<LongValue::Private>();
    const int column = d->open ? d->columnOf(name) : -1;
    if (column < 0 || d->pending != Private::Pending::None || !d->hasCurrentRow()) {
        v->error = column < 0 ? QStringLiteral("no field named \"%1\"").arg(name)
                              : QStringLiteral("no current record");
        v->size = -1;
        return std::make_shared<LongValue>(std::move(v));
    }
    // A field already read is held whole; asking whether it was must not copy it.
    const bool read = d->mode == Private::Mode::Table && d->current.at(size_t(column)).has_value();
    // The value is streamed in place only when the field is still unread, the row has a rowid and
    // the database stores text as UTF-8. In every other case the current value is held whole.
    if (d->mode == Private::Mode::Table && d->hasRowid && !read && d->connection->storesUtf8()) {
        v->connection = d->connection;
        v->table = d->tableName;
        v->column = d->names.at(column);
        v->rowid = d->currentRowid;
        return std::make_shared<LongValue>(std::move(v));
    }
    const std::optional<QVariant> value = d->currentValue(column);
    if (value)
        v->hold(*value);
    else {
        v->error = d->error;
        v->size = -1;
    }
    return std::make_shared<LongValue>(std::move(v));
}

namespace detail {

// The recordset is closed, so every call fails through usable() and eof() is true, while
// errorString() carries the error.
std::unique_ptr<Recordset> failedRecordset(const QString &error, RecordsetType type)
{
    auto d = std::make_unique<Recordset::Private>();
    d->type = type;
    d->error = error;
    return std::make_unique<Recordset>(std::move(d));
}

std::unique_ptr<Recordset> openTable(
    std::shared_ptr<Connection> connection, const QString &table, bool readOnly)
{
    Statement info;
    QString message;
    if (!info.prepare(
            connection->handle(), QStringLiteral("PRAGMA table_info(%1)").arg(quoteName(table)), &message))
        return failedRecordset(message, RecordsetType::Table);
    QStringList names;
    std::map<int, QString> keyByOrder;
    int rc;
    while ((rc = info.step(&message)) == SQLITE_ROW) {
        const QString name = info.column(1).toString();
        names << name;
        if (const int pk = info.column(5).toInt(); pk > 0)
            keyByOrder[pk] = name;
    }
    if (rc != SQLITE_DONE)
        return failedRecordset(message, RecordsetType::Table);
    if (names.isEmpty())
        return failedRecordset(QStringLiteral("no table named \"%1\"").arg(table), RecordsetType::Table);

    auto d = std::make_unique<Recordset::Private>();
    d->connection = std::move(connection);
    d->mode = Recordset::Private::Mode::Table;
    d->type = RecordsetType::Table;
    d->readOnly = readOnly;
    d->table = quoteName(table);
    d->tableName = table;
    d->setNames(names);
    for (const auto &[order, name] : keyByOrder) {
        d->primaryKey << name;
        d->keyColumns << quoteName(name);
    }
    // A table without rowids, or one with a column of that name, is found by its key.
    Statement rowid;
    // Selecting _rowid_ fails to prepare on a table without rowids, which then finds its rows by
    // the key.
    d->hasRowid = !names.contains(QStringLiteral("_rowid_"), Qt::CaseInsensitive)
        && rowid.prepare(d->db(), QStringLiteral("SELECT _rowid_ FROM %1 LIMIT 0").arg(d->table), &message);
    if (d->keyColumns.isEmpty())
        d->keyColumns << QStringLiteral("_rowid_");
    d->open = true;
    // The recordset opens standing on its first row, or Empty.
    if (!d->moveTable(QString(), " ASC", {}, Recordset::Private::Position::Empty))
        return failedRecordset(d->error, RecordsetType::Table);
    return std::make_unique<Recordset>(std::move(d));
}

std::unique_ptr<Recordset> openQuery(std::shared_ptr<Connection> connection, const QString &sql,
    const QVariantList &params, RecordsetType type)
{
    // The fallback SQL is tried only when it differs from the translation that failed.
    const TranslatedSql translated = translateSql(sql);
    Statement st;
    QString message;
    if (!st.prepare(connection->handle(), translated.sql, &message)) {
        if (translated.fallback == translated.sql
            || !st.prepare(connection->handle(), translated.fallback, &message))
            return failedRecordset(message, type);
    }
    // A statement with no result columns returns no rows.
    if (st.columnCount() == 0)
        return failedRecordset(QStringLiteral("the statement returns no rows: %1").arg(sql), type);
    if (!st.bindAll(params, &message))
        return failedRecordset(message, type);

    auto d = std::make_unique<Recordset::Private>();
    QStringList names;
    for (int i = 0; i < st.columnCount(); ++i)
        names << st.columnName(i);
    d->setNames(names);
    int rc;
    // Every row is read now; afterwards the statement is not needed.
    while ((rc = st.step(&message)) == SQLITE_ROW) {
        std::vector<QVariant> row(size_t(st.columnCount()));
        for (int i = 0; i < st.columnCount(); ++i)
            row[size_t(i)] = st.column(i);
        d->rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE)
        return failedRecordset(message, type);

    d->connection = std::move(connection);
    d->mode = Recordset::Private::Mode::Query;
    // Default becomes Dynaset; any other type asked for is kept.
    d->type = type == RecordsetType::Default ? RecordsetType::Dynaset : type;
    // Query rows are never written back: nothing needs it, and a join has no one row to write.
    d->readOnly = true;
    d->pos = 0;
    // The first row, if any, is current and counts as reached.
    d->visited = d->rows.empty() ? 0 : 1;
    d->open = true;
    return std::make_unique<Recordset>(std::move(d));
}

} // namespace detail

} // namespace platform::dao
