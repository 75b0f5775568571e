#include "platform/dao/database.h"

#include "platform/dao/czech.h"
#include "platform/dao/sqlitehandles.h"

#include <QFile>
#include <QFileInfo>

namespace platform::dao {

using detail::Connection;
using detail::Statement;

namespace {

QString failure(const QString& path, const QString& why)
{
    return QStringLiteral("Cannot open database \"%1\": %2").arg(path, why);
}

} // namespace

std::unique_ptr<Database> Database::open(const QString& path, QString* error)
{
    QString ignored;
    QString& message = error ? *error : ignored;
    message.clear();

    // SQLite would happily create a missing file or treat an empty one as a new database;
    // the program's databases must already be there.
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        message = failure(path, QStringLiteral("the file does not exist"));
        return nullptr;
    }
    if (!info.isFile()) {
        message = failure(path, QStringLiteral("not a file"));
        return nullptr;
    }
    if (info.size() == 0) {
        message = failure(path, QStringLiteral("the file is empty, not a database"));
        return nullptr;
    }

    sqlite3* raw = nullptr;
    const QByteArray name = QFile::encodeName(info.absoluteFilePath());
    const int rc = sqlite3_open_v2(name.constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    auto connection = std::make_shared<Connection>(raw);
    if (rc != SQLITE_OK) {
        message
            = failure(path, raw ? QString::fromUtf8(sqlite3_errmsg(raw)) : QStringLiteral("out of memory"));
        return nullptr;
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, 2000);
    // A read-only file opens "read-write" without complaint and fails only at the first write.
    if (sqlite3_db_readonly(raw, "main") == 1) {
        message = failure(path, QStringLiteral("the file cannot be written"));
        return nullptr;
    }
    if (!installCzech(raw)) {
        message = failure(path, QString::fromUtf8(sqlite3_errmsg(raw)));
        return nullptr;
    }
    // Reading the schema is what tells a foreign file from a database.
    {
        Statement probe;
        QString why;
        if (!probe.prepare(raw, QStringLiteral("SELECT count(*) FROM sqlite_master"), &why)
            || probe.step(&why) != SQLITE_ROW) {
            message = failure(path, why);
            return nullptr;
        }
    }
    return std::unique_ptr<Database>(new Database(std::move(connection), path));
}

Database::Database(std::shared_ptr<Connection> connection, QString path)
    : m_connection(std::move(connection))
    , m_path(std::move(path))
{
}

Database::~Database() = default;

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
    const QString& source, RecordsetType type, RecordsetOption options)
{
    return openRecordset(source, QVariantList(), type, options);
}

std::unique_ptr<Recordset> Database::openRecordset(
    const QString& source, const QVariantList& params, RecordsetType type, RecordsetOption options)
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
        } else if (type == RecordsetType::Table) {
            rs = detail::failedRecordset(QStringLiteral("no table named \"%1\"").arg(name), type);
        } else {
            rs = detail::openQuery(m_connection, source, params, type);
        }
    }
    m_error = rs->errorString();
    return rs;
}

bool Database::execute(const QString& sql, const QVariantList& params)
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
    if (!st.bindAll(params, &m_error))
        return false;
    return st.step(&m_error) == SQLITE_DONE;
}

void Database::close()
{
    if (m_connection)
        m_connection->close();
}

} // namespace platform::dao
