// The generator's writing access to a fresh SQLite file: statements with bound
// values, one transaction per file. Errors end the run, so they throw.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <initializer_list>
#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

namespace sample {

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Statement {
public:
    Statement(sqlite3 *db, const QString &sql);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    // Binds the values in order (a null QVariant is Null) and runs the statement once.
    void run(std::initializer_list<QVariant> values);

private:
    sqlite3 *m_db;
    sqlite3_stmt *m_stmt = nullptr;
};

class SqliteFile {
public:
    // Replaces any file at path with an empty database; the Czech collation is installed.
    explicit SqliteFile(const QString &path);
    ~SqliteFile();
    SqliteFile(const SqliteFile &) = delete;
    SqliteFile &operator=(const SqliteFile &) = delete;

    void exec(const QString &sql); // one or more statements, no values
    Statement prepare(const QString &sql) { return Statement(m_db, sql); }
    void commit(); // ends the transaction begun by the constructor

private:
    sqlite3 *m_db = nullptr;
    QString m_path;
    bool m_open = false;
};

}
