/*
 * Creates test databases from the sample generator's table statements, and turns a table into a
 * copy without constraints. The path variant removes any old file, opens the new one with sqlite3,
 * creates the tables for the chosen file kind, and runs the test's rows in one sqlite3_exec. The
 * connection variant does the same steps on a connection the caller holds, and otevriVesk then
 * opens the file through the database layer. bezPovinnychPrikazy cuts a table's CREATE statement
 * out of the schema text, drops NOT NULL and rebuilds the table with it, keeping its rows and
 * indexes.
 */
#include "tests/kit/schema.h"

#include "sampledata/schema.h"

#include <QFile>
#include <QStringList>

#include <sqlite3.h>

namespace kit {

namespace {

bool proved(sqlite3 *db, const QString &sql, QString *chyba)
{
    // sqlite3_exec runs the statements in the string in turn and stops at the first error; its
    // message is allocated by SQLite and is freed here after copying.
    char *zprava = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &zprava) == SQLITE_OK)
        return true;
    if (chyba)
        *chyba = QString::fromUtf8(zprava);
    sqlite3_free(zprava);
    return false;
}

bool vytvor(sqlite3 *db, sample::Soubor soubor, const QString &radky, QString *chyba)
{
    // Tables are created before the rows run; empty rows skip the exec.
    return sample::createTables(db, soubor, chyba) && (radky.isEmpty() || proved(db, radky, chyba));
}

bool vytvor(const QString &path, sample::Soubor soubor, const QString &radky, QString *chyba)
{
    if (QFile::exists(path) && !QFile::remove(path)) {
        if (chyba)
            *chyba = QStringLiteral("cannot replace ") + path;
        return false;
    }
    sqlite3 *db = nullptr;
    // sqlite3_open can return a connection even when it fails, so its message is read and the
    // connection is closed before returning.
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK) {
        if (chyba)
            *chyba = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        return false;
    }
    const bool ok = vytvor(db, soubor, radky, chyba);
    sqlite3_close(db);
    return ok;
}

}

bool vytvorVesk(const QString &path, const QString &radky, QString *chyba)
{
    return vytvor(path, sample::Soubor::Vesk, radky, chyba);
}

bool vytvorZur(const QString &path, const QString &radky, QString *chyba)
{
    return vytvor(path, sample::Soubor::Zur, radky, chyba);
}

bool vytvorVesk(sqlite3 *db, const QString &radky, QString *chyba)
{
    return vytvor(db, sample::Soubor::Vesk, radky, chyba);
}

std::unique_ptr<platform::dao::Database> otevriVesk(const QString &path, const QString &radky, QString *chyba)
{
    if (!vytvorVesk(path, radky, chyba))
        return nullptr;
    return platform::dao::Database::open(path, chyba);
}

QStringList bezPovinnychPrikazy(const QString &tabulka)
{
    // The program's own statements, only the constraints taken out.
    const QString text = sample::schema(sample::Soubor::Vesk);
    const qsizetype od = text.indexOf(QStringLiteral("CREATE TABLE %1 (").arg(tabulka));
    // Its columns carry comments, some with a ";": the statement ends at its closing bracket.
    const qsizetype konec = text.indexOf(QStringLiteral("\n);"), od);
    // Both the statement's start and its closing bracket after that start must be found.
    if (od < 0 || konec < 0)
        return {};
    // konec points at the newline, so konec + 2 takes in "\n)" but not the semicolon.
    QString vytvor = text.mid(od, konec + 2 - od);
    vytvor.replace(QStringLiteral(" NOT NULL"), QString());
    // SQLite cannot drop a NOT NULL constraint in place. The table is therefore renamed, recreated
    // without the constraint, refilled with SELECT * (same column order), and the old table is
    // dropped; dropping it drops its indexes, so the index statements follow.
    QStringList prikazy = { QStringLiteral("ALTER TABLE %1 RENAME TO Puvodni").arg(tabulka), vytvor,
        QStringLiteral("INSERT INTO %1 SELECT * FROM Puvodni").arg(tabulka),
        QStringLiteral("DROP TABLE Puvodni") };
    const QString naTabulce = QStringLiteral(" ON %1 (").arg(tabulka);
    for (qsizetype i = text.indexOf(QStringLiteral("CREATE INDEX ")); i >= 0;
         i = text.indexOf(QStringLiteral("CREATE INDEX "), i + 1)) {
        // Each index statement is taken up to its semicolon, which is left out; only indexes whose
        // text contains " ON <table> (" are kept.
        const QString index = text.mid(i, text.indexOf(u';', i) - i);
        if (index.contains(naTabulce))
            prikazy << index;
    }
    return prikazy;
}

bool bezPovinnych(platform::dao::Database &db, const QString &tabulka)
{
    const QStringList prikazy = bezPovinnychPrikazy(tabulka);
    if (prikazy.isEmpty())
        return false;
    for (const QString &prikaz : prikazy)
        if (!db.execute(prikaz))
            return false;
    return true;
}

}
