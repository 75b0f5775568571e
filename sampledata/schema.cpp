/*
 * Reads the compiled-in schema.sql, cuts it at two marker comments into the statements of each
 * database file, and runs one file's statements on an open connection. schema throws Failure;
 * createTables turns that, a collation error or a statement error into false, with the reason in
 * *error when a pointer is given.
 */
#include "sampledata/schema.h"

#include "platform/dao/czech.h"
#include "sampledata/sqlitefile.h"

#include <QFile>

#include <sqlite3.h>

// The schema is compiled into the static library; its resources need an explicit start.
static void initSchemaResource()
{
    Q_INIT_RESOURCE(sampledata);
}

namespace sample {

QString schema(Soubor soubor)
{
    initSchemaResource();
    QFile f(":/sampledata/schema.sql");
    if (!f.open(QIODevice::ReadOnly))
        throw Failure("the schema is missing from the program");
    const QString text = QString::fromUtf8(f.readAll());
    // The Vesk.drc part runs from its marker up to the ZUr.bj marker, and the ZUr.bj part from
    // there to the end of the text. A missing ZUr.bj marker gives -1, which is below any found a,
    // so it fails the check too.
    const qsizetype a = text.indexOf("-- database: Vesk.drc");
    const qsizetype b = text.indexOf("-- database: ZUr.bj");
    if (a < 0 || b < a)
        throw Failure("the schema lacks its database markers");
    return soubor == Soubor::Vesk ? text.mid(a, b - a) : text.mid(b);
}

bool createTables(sqlite3 *db, Soubor soubor, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (!platform::dao::installCzech(db))
        return fail(QStringLiteral("Czech collation: ") + QString::fromUtf8(sqlite3_errmsg(db)));
    QByteArray sql;
    try {
        sql = schema(soubor).toUtf8();
    } catch (const Failure &e) {
        return fail(QString::fromUtf8(e.what()));
    }
    char *message = nullptr;
    // sqlite3_exec runs the statements one after another and stops at the first error; the message
    // it allocates must be freed with sqlite3_free.
    if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        const QString text = QString::fromUtf8(message);
        sqlite3_free(message);
        return fail(text);
    }
    return true;
}

}
