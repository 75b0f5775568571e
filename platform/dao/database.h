// One open database file. Statements may be written the way stored queries are
// (LIKE with * ? # [..], DELETE * FROM, INNER JOIN, a trailing ;); every value is passed
// as a bound parameter ("?" in the text, one value each, in order).
#pragma once

#include "platform/dao/recordset.h"

#include <QString>
#include <QVariantList>

#include <memory>

namespace platform::dao {

class Database {
public:
    // Opens an existing database for reading and writing; never creates a file. A missing,
    // read-only or foreign file gives nullptr and the reason in *error.
    static std::unique_ptr<Database> open(const QString& path, QString* error = nullptr);

    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    QString path() const;
    bool isOpen() const;
    QString errorString() const;

    // A table name or an SQL text. Never nullptr; a failure gives a closed, empty recordset
    // carrying the message.
    std::unique_ptr<Recordset> openRecordset(const QString& source,
        RecordsetType type = RecordsetType::Default, RecordsetOption options = RecordsetOption::None);
    std::unique_ptr<Recordset> openRecordset(const QString& sql, const QVariantList& params,
        RecordsetType type = RecordsetType::Default, RecordsetOption options = RecordsetOption::None);

    // One statement that returns no rows (a DELETE). False and errorString() on failure.
    bool execute(const QString& sql, const QVariantList& params = {});

    // Recordsets still open fail from here on; their rows read so far stay readable.
    void close();

private:
    Database(std::shared_ptr<detail::Connection> connection, QString path);

    std::shared_ptr<detail::Connection> m_connection;
    QString m_path;
    QString m_error;
};

} // namespace platform::dao
