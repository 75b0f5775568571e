// Rows read from a database: a table walked in key order and searched by its primary key,
// or the rows of one SQL query. Failures never throw: calls answer false and errorString()
// says why; reading a field without a current row gives an invalid Field.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

namespace platform::dao {

namespace detail {
class Connection;
}

enum class RecordsetType {
    Default = 0, // a table for a table name, else a dynaset
    Table = 1,
    Dynaset = 2,
    ForwardOnly = 8,
};

enum class RecordsetOption {
    None = 0,
    ReadOnly = 4,
};

// One field of the current row. Null (isNull) and empty text are different things.
class Field {
public:
    Field() = default;
    Field(QString name, QVariant value)
        : m_name(std::move(name))
        , m_value(std::move(value))
        , m_valid(true)
    {
    }

    // False when there is no such field or no current row.
    bool isValid() const { return m_valid; }
    bool isNull() const { return !m_valid || !m_value.isValid(); }
    QString name() const { return m_name; }
    // An invalid QVariant for Null; otherwise qlonglong, double, QString or QByteArray.
    QVariant value() const { return m_value; }

    QString toString() const { return m_value.toString(); }
    int toInt() const { return m_value.toInt(); }
    qlonglong toLongLong() const { return m_value.toLongLong(); }
    double toDouble() const { return m_value.toDouble(); }
    QByteArray toByteArray() const { return m_value.toByteArray(); }

private:
    QString m_name;
    QVariant m_value;
    bool m_valid = false;
};

// One text or binary value of a row, read a piece at a time as a memo field's chunks are,
// so that a value of megabytes need not be read whole to show its beginning. It keeps to its
// row wherever the recordset moves next. It holds the database only from a read to release();
// a read after that finds the value again and fails if its size has changed meanwhile.
class LongValue {
public:
    class Private;
    explicit LongValue(std::unique_ptr<Private> d);
    ~LongValue();
    LongValue(const LongValue &) = delete;
    LongValue &operator=(const LongValue &) = delete;

    // Bytes as stored (text in UTF-8), 0 for Null; -1 when the value cannot be read.
    qint64 size();
    // Up to `length` bytes from `offset`: fewer at the end. False, with nothing, on a failure.
    bool read(qint64 offset, qint64 length, QByteArray *out);
    // Exactly `length` bytes from `offset` into `to`; false when they are not all there
    // or cannot be read.
    bool read(qint64 offset, qint64 length, char *to);
    // The text of the value's first `bytes` bytes, one character more where they end inside
    // one (the whole text when it is shorter: *whole). Empty and *whole for Null or a failure.
    QString textStart(qint64 bytes, bool *whole);
    // The whole text; nullopt when the value cannot be read.
    std::optional<QString> text();
    // Lets go of the database; nothing is read until the next call.
    void release();
    // A value of a database read whole into memory (opened read-only) stays readable
    // after the database is closed, for as long as this value lives: its bytes cannot
    // change. False for a database file on disk, which is never kept open behind the
    // program's back: the value then fails once it is closed, as any other.
    bool keepDatabase();
    QString errorString() const;

private:
    std::unique_ptr<Private> d;
};

class Recordset {
public:
    class Private;

    explicit Recordset(std::unique_ptr<Private> d);
    ~Recordset();
    Recordset(const Recordset &) = delete;
    Recordset &operator=(const Recordset &) = delete;

    // False when opening failed or after close(); such a recordset is empty.
    bool isOpen() const;
    QString errorString() const;
    RecordsetType type() const;
    bool isReadOnly() const;

    // Table recordsets only. The one index is "PrimaryKey", in any spelling; setting it
    // moves to the first row in key order.
    bool setIndex(const QString &name);
    QString index() const;
    // comparison "=" only. A miss leaves no current row; noMatch() tells which.
    bool seek(const QString &comparison, const QVariant &key);
    bool noMatch() const;

    bool eof() const;
    bool moveFirst();
    bool moveNext();
    bool moveLast();
    bool movePrevious();
    // A table: its rows. A query: the rows visited so far (exact after moveLast()).
    int recordCount() const;

    // Field names match without regard to case.
    Field fields(const QString &name) const;
    QVariant field(const QString &name) const { return fields(name).value(); }
    // A field of the current row to be read a piece at a time (a table's fields are read
    // only when asked for; a query's rows are already read). Never nullptr: without a current
    // row or field, its size() is -1.
    std::shared_ptr<LongValue> longValue(const QString &name) const;

    // Writing: table recordsets that are not read-only. edit() changes the current row,
    // addNew() prepares a new one; setField() between them and update(); cancelUpdate()
    // drops the pending change. After adding, the current row stays what it was.
    bool edit();
    bool addNew();
    bool setField(const QString &name, const QVariant &value);
    bool update();
    void cancelUpdate();

    void close();

private:
    std::unique_ptr<Private> d;
};

} // namespace platform::dao
