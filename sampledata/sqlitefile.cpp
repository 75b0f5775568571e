/*
 * Writes a fresh SQLite file. The SqliteFile constructor deletes any old file with its -wal and
 * -shm companions, opens a new one, installs the Czech collation and begins a transaction.
 * Statement prepares SQL once, and run binds values and steps it, as often as needed. commit ends
 * the transaction and compacts the file. Destroying an uncommitted SqliteFile rolls back, closes
 * and deletes the file. Every error throws Failure with SQLite's message.
 */
#include "sampledata/sqlitefile.h"

#include "platform/dao/czech.h"

#include <QFile>

#include <sqlite3.h>

namespace sample {

static Failure failure(sqlite3 *db, const QString &what)
{
    // The message is the caller's text, then SQLite's latest error for the connection, joined as
    // "open x.db: " plus that error.
    return Failure(QStringLiteral("%1: %2").arg(what, QString::fromUtf8(sqlite3_errmsg(db))).toStdString());
}

Statement::Statement(sqlite3 *db, const QString &sql)
    : m_db(db)
{
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &m_stmt, nullptr) != SQLITE_OK)
        throw failure(db, sql);
}

Statement::~Statement()
{
    sqlite3_finalize(m_stmt);
}

void Statement::run(std::initializer_list<QVariant> values)
{
    // Reset and clear first, so a statement left mid-run or holding the previous call's values
    // starts clean; parameters not given stay Null.
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
    int i = 1;
    // SQLite numbers parameters from 1. QByteArray becomes a blob, Double or Float a real, Int,
    // LongLong or Bool an integer, and anything else its text.
    for (const QVariant &v : values) {
        int rc = SQLITE_OK;
        if (v.isNull()) {
            rc = sqlite3_bind_null(m_stmt, i);
        } else if (v.typeId() == QMetaType::QByteArray) {
            const QByteArray b = v.toByteArray();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, since b and t end with their branch.
            rc = sqlite3_bind_blob(m_stmt, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        } else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
            rc = sqlite3_bind_double(m_stmt, i, v.toDouble());
        } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong
            || v.typeId() == QMetaType::Bool) {
            rc = sqlite3_bind_int64(m_stmt, i, v.toLongLong());
        } else {
            const QByteArray t = v.toString().toUtf8();
            rc = sqlite3_bind_text(m_stmt, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK)
            throw failure(m_db, QStringLiteral("bind %1").arg(i));
        ++i;
    }
    // Only a statement that finishes without rows succeeds; one that yields a row returns
    // SQLITE_ROW and throws.
    if (sqlite3_step(m_stmt) != SQLITE_DONE)
        throw failure(m_db, QString::fromUtf8(sqlite3_sql(m_stmt)));
    sqlite3_reset(m_stmt);
}

SqliteFile::SqliteFile(const QString &path)
    : m_path(path)
{
    // A log left beside the old file would be read into the new one.
    for (const QString &file : { path, path + QStringLiteral("-wal"), path + QStringLiteral("-shm") })
        if (QFile::exists(file) && !QFile::remove(file))
            throw Failure(("cannot replace " + file).toStdString());
    const QByteArray name = path.toUtf8();
    if (sqlite3_open_v2(name.constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        != SQLITE_OK)
        throw failure(m_db, "open " + path);
    if (!platform::dao::installCzech(m_db))
        throw failure(m_db, "Czech collation");
    // The rollback journal is deleted at the end of each transaction, so no log file stays beside
    // the result; BEGIN opens the transaction held until commit.
    exec("PRAGMA journal_mode = DELETE; BEGIN");
    m_open = true;
}

SqliteFile::~SqliteFile()
{
    // An unfinished file is useless: drop it rather than leave half a database behind.
    if (m_open) {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(m_db);
        QFile::remove(m_path);
        return;
    }
    sqlite3_close(m_db);
}

void SqliteFile::exec(const QString &sql)
{
    char *message = nullptr;
    if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        const QString text = QString::fromUtf8(message);
        sqlite3_free(message);
        throw Failure((text + " in: " + sql.left(200)).toStdString());
    }
}

void SqliteFile::commit()
{
    exec("COMMIT");
    // VACUUM cannot run inside a transaction, so it follows COMMIT. m_open is cleared only after
    // both succeed, so a throw here still lets the destructor delete the file.
    exec("VACUUM");
    m_open = false;
}

}
