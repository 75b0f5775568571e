// The file a database leaves: closing with statements and values still open folds the log
// back (the file alone holds every commit), from another thread too; a log left beside the
// file by a run that never ended is folded in only where the file comes out whole with it;
// failures carry a Czech reason before the engine's own text.
#include "platform/dao/czech.h"
#include "platform/dao/database.h"
#include "platform/dao/sqlitehandles.h"
#include "tests/maly_disk.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <thread>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform::dao;

namespace {

const char *const kBookSchema = "CREATE TABLE Kniha (ID INTEGER PRIMARY KEY, Nazev TEXT, Vlastni TEXT);"
                                "CREATE INDEX NazevIdx ON Kniha (Nazev);";

// A raw connection, as another program or a run that is killed would hold it.
struct RawBook {
    explicit RawBook(const QString &path)
    {
        sqlite3_open_v2(
            QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        installCzech(db);
    }
    ~RawBook() { sqlite3_close(db); }
    bool exec(const QByteArray &sql)
    {
        return sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    // Its close then leaves the log beside the file, as a run that was killed does.
    void leaveLog() { sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr); }
    sqlite3 *db = nullptr;
};

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

// A book of `rows` rows in log mode, folded into its file.
bool makeBook(const QString &path, int rows, const char *name = "Recept")
{
    RawBook r(path);
    bool ok = r.exec(kBookSchema) && r.exec("PRAGMA journal_mode = WAL") && r.exec("BEGIN");
    for (int i = 1; ok && i <= rows; ++i)
        ok = r.exec(QStringLiteral("INSERT INTO Kniha VALUES (%1, '%2 %1', '%3')")
                        .arg(i)
                        .arg(QLatin1String(name), QString(200, u'x'))
                        .toUtf8());
    return ok && r.exec("COMMIT");
}

// The book's rows and whether it is whole, read past the program's layer; empty when it
// cannot be read.
QString bookContent(const QString &path)
{
    RawBook r(path);
    sqlite3_stmt *st = nullptr;
    QString out;
    if (sqlite3_prepare_v2(r.db, "PRAGMA quick_check", -1, &st, nullptr) != SQLITE_OK)
        return QStringLiteral("<unreadable: %1>").arg(QString::fromUtf8(sqlite3_errmsg(r.db)));
    while (sqlite3_step(st) == SQLITE_ROW)
        out += QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0))) + u' ';
    sqlite3_finalize(st);
    if (sqlite3_prepare_v2(r.db, "SELECT count(*), group_concat(Vlastni, '|') FROM Kniha WHERE Vlastni < 'x'",
            -1, &st, nullptr)
        == SQLITE_OK) {
        if (sqlite3_step(st) == SQLITE_ROW)
            out += QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0))) + u' '
                + QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 1)));
        sqlite3_finalize(st);
    } else {
        out += QString::fromUtf8(sqlite3_errmsg(r.db));
    }
    return out;
}

// Every table of the book, row by row, read past the program's layer: what a user's data is.
QString tablesOf(const QString &path)
{
    RawBook r(path);
    QStringList tables;
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(
            r.db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", -1, &st, nullptr)
        != SQLITE_OK)
        return QStringLiteral("<unreadable: %1>").arg(QString::fromUtf8(sqlite3_errmsg(r.db)));
    while (sqlite3_step(st) == SQLITE_ROW)
        tables << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    QString out;
    for (const QString &t : tables) {
        out += t + u':';
        const QByteArray sql = QStringLiteral("SELECT * FROM \"%1\"").arg(t).toUtf8();
        if (sqlite3_prepare_v2(r.db, sql.constData(), -1, &st, nullptr) != SQLITE_OK)
            return out + QString::fromUtf8(sqlite3_errmsg(r.db));
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(st); ++i)
                out += QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, i))) + u'|';
            out += u'\n';
        }
        sqlite3_finalize(st);
    }
    return out;
}

// A run of the program on the book: opened by the program's layer, each statement committed
// on its own, then killed (or, with `close`, closed as every end of the program does).
bool programRun(const QString &path, const QList<QByteArray> &statements, bool close = false)
{
    const pid_t child = ::fork();
    if (child == 0) {
        auto db = Database::open(path);
        if (!db)
            ::_exit(2);
        for (const QByteArray &sql : statements) {
            Transaction t(*db);
            if (!db->execute(QString::fromUtf8(sql)) || !t.commit())
                ::_exit(3);
        }
        if (close) {
            db.reset();
            ::_exit(0);
        }
        ::raise(SIGKILL);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return false;
    return close ? WIFEXITED(status) && WEXITSTATUS(status) == 0
                 : WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

QStringList filesBeside(const QString &path)
{
    QStringList names = QFileInfo(path).dir().entryList(QDir::Files);
    names.removeAll(QFileInfo(path).fileName());
    return names;
}

} // namespace

// Statements kept by recordsets (moves and field reads), a value read in place and an open
// transaction do not hold the close: the log is folded back and removed at once.
TEST(BookFile, CloseWithRecordsetsStillOpenLeavesTheFileAloneWithEveryCommit)
{
    const struct {
        const char *name;
        std::function<void(Database &)> close;
    } rows[] = {
        { "close()", [](Database &db) { db.close(); } },
        { "every database closed from another thread",
            [](Database &) { std::thread([] { closeAllDatabases(); }).join(); } },
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Vesk.drc"));
        ASSERT_TRUE(makeBook(path, 30));
        auto db = Database::open(path);
        ASSERT_TRUE(db);
        auto rs = db->openRecordset(QStringLiteral("Kniha"));
        ASSERT_TRUE(rs->isOpen());
        rs->setIndex(QStringLiteral("PrimaryKey"));
        ASSERT_TRUE(rs->seek(QStringLiteral("="), 3));
        {
            Transaction t(*db);
            ASSERT_TRUE(rs->edit() && rs->setField(QStringLiteral("Vlastni"), QStringLiteral("poznámka"))
                && rs->update());
            ASSERT_TRUE(t.commit());
        }
        rs->moveNext();
        ASSERT_EQ(rs->field(QStringLiteral("Nazev")).toString(), QStringLiteral("Recept 4"));
        const auto value = rs->longValue(QStringLiteral("Vlastni"));
        ASSERT_GT(value->size(), 0);
        auto query = db->openRecordset(QStringLiteral("SELECT Nazev FROM Kniha WHERE ID > ?"), { 5 });
        Transaction open(*db); // a transaction nobody ended: rolled back by the close
        ASSERT_TRUE(open.isActive());
        ASSERT_TRUE(db->execute(QStringLiteral("UPDATE Kniha SET Vlastni = 'neuloženo' WHERE ID = 9")));
        ASSERT_TRUE(QFileInfo::exists(path + QStringLiteral("-wal")));

        r.close(*db);
        EXPECT_EQ(filesBeside(path), QStringList());
        EXPECT_FALSE(rs->moveNext());
        EXPECT_EQ(value->text(), std::nullopt);
        open.rollback();

        // Copied alone, the file holds the commit and only it.
        const QString copy = dir.filePath(QStringLiteral("kopie.drc"));
        ASSERT_TRUE(QFile::copy(path, copy));
        EXPECT_EQ(bookContent(copy), QStringLiteral("ok 1 poznámka"));
    }
}

// A log left beside the book by a run that was killed: folded in only when it was written
// against this very file (the token the file and the log both carry), with every note it
// committed; any other is set aside, and the book opens holding exactly what it held. A file
// that is not whole without the log either is refused and nothing moves.
TEST(BookFile, ALeftOverLogIsFoldedOnlyIntoTheFileItWasWrittenFor)
{
    const QString log = QStringLiteral("-wal");
    const QList<QByteArray> twoNotes = { "UPDATE Kniha SET Vlastni = 'první' WHERE ID = 1",
        "UPDATE Kniha SET Vlastni = 'druhá' WHERE ID = 2" };
    // The killed run of another file beside it, whose log is then copied beside the book.
    const auto logOf = [&](const QString &path, const QString &other, const QList<QByteArray> &statements) {
        return programRun(other, statements) && writeFile(path + log, fileBytes(other + log));
    };
    const struct Row {
        const char *name;
        // Lays out the file and the log beside it in the folder.
        std::function<bool(const QString &path, const QString &dir)> prepare;
        QString expected; // bookContent() of the file after opening, "" when refused
        bool setAside; // the log renamed
    } rows[] = {
        { "its own log: the notes are kept",
            [&](const QString &path, const QString &) { return programRun(path, twoNotes); },
            QStringLiteral("ok 2 první|druhá"), false },
        { "its own log, cut in the middle of the second note: the first is kept",
            [&](const QString &path, const QString &) {
                if (!programRun(path, twoNotes))
                    return false;
                const QByteArray wal = fileBytes(path + log);
                return writeFile(path + log, wal.left(wal.size() - 100));
            },
            QStringLiteral("ok 1 první"), false },
        { "its own log, begun afresh within the run after a thousand pages: every note is kept",
            [&](const QString &path, const QString &) {
                QList<QByteArray> statements;
                for (int i = 0; i < 12; ++i)
                    statements << QStringLiteral("INSERT INTO Kniha VALUES (%1, 'Velký', '%2')")
                                      .arg(1000 + i)
                                      .arg(QString(400000, u'y'))
                                      .toUtf8();
                return programRun(path, statements + twoNotes);
            },
            QStringLiteral("ok 2 první|druhá"), false },
        { "garbage in its place: ignored",
            [&](const QString &path, const QString &) {
                return writeFile(path + log, QByteArray(70000, '\x5a'));
            },
            QStringLiteral("ok 0 "), false },
        { "the log of another database, which writes its whole first page",
            [&](const QString &path, const QString &dir) {
                const QString other = dir + QStringLiteral("/o.db");
                {
                    RawBook r(other);
                    if (!r.exec("PRAGMA journal_mode = WAL"))
                        return false;
                }
                RawBook r(other);
                r.leaveLog();
                return r.exec("PRAGMA wal_autocheckpoint = 0") && r.exec("CREATE TABLE t(a)")
                    && r.exec("INSERT INTO t VALUES ('x')") && writeFile(path + log, fileBytes(other + log));
            },
            QStringLiteral("ok 0 "), true },
        { "the log of another book of the program",
            [&](const QString &path, const QString &dir) {
                const QString other = dir + QStringLiteral("/jina.drc");
                return makeBook(other, 60, "Jiná")
                    && logOf(path, other, { "UPDATE Kniha SET Vlastni = 'cizí' WHERE ID IN (1, 40)" });
            },
            QStringLiteral("ok 0 "), true },
        { "the log of another copy of the same book",
            [&](const QString &path, const QString &dir) {
                const QString copy = dir + QStringLiteral("/kopie.drc");
                return programRun(path, {}, true) && QFile::copy(path, copy)
                    && programRun(path, { "UPDATE Kniha SET Vlastni = 'vlastní' WHERE ID = 3" }, true)
                    && logOf(path, copy, { "UPDATE Kniha SET Vlastni = 'z kopie' WHERE ID = 3" });
            },
            QStringLiteral("ok 1 vlastní"), true },
        { "the log of an identical copy",
            [&](const QString &path, const QString &dir) {
                const QString copy = dir + QStringLiteral("/kopie.drc");
                return programRun(path, {}, true) && QFile::copy(path, copy)
                    && logOf(path, copy, { "UPDATE Kniha SET Vlastni = 'z kopie' WHERE ID = 3" });
            },
            QStringLiteral("ok 0 "), true },
        { "a later log of the same book, beside a backup put back",
            [&](const QString &path, const QString &dir) {
                const QString backup = dir + QStringLiteral("/zaloha.drc");
                if (!programRun(path, {}, true) || !QFile::copy(path, backup))
                    return false;
                // The book grows past the backup, is closed, then a run is killed.
                const QByteArray grow = "WITH RECURSIVE n(i) AS (SELECT 100 UNION ALL SELECT i + 1 FROM n "
                                        "WHERE i < 599) INSERT INTO Kniha SELECT i, 'Nový ' || i, "
                                        "hex(zeroblob(150)) FROM n";
                if (!programRun(path, { grow }, true) || !programRun(path, twoNotes))
                    return false;
                const QByteArray later = fileBytes(path + log);
                return QFile::remove(path) && QFile::remove(path + log) && QFile::copy(backup, path)
                    && writeFile(path + log, later);
            },
            QStringLiteral("ok 0 "), true },
        { "its own log beside a file damaged on its own: refused",
            [&](const QString &path, const QString &) {
                if (!programRun(path, twoNotes))
                    return false;
                // Every page past the first few written over.
                QByteArray file = fileBytes(path);
                for (qsizetype i = 2 * 4096; i < file.size(); ++i)
                    file[i] = char(0xA5);
                return writeFile(path, file);
            },
            QString(), false },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Vesk.drc"));
        ASSERT_TRUE(makeBook(path, 60));
        ASSERT_TRUE(r.prepare(path, dir.path()));
        ASSERT_TRUE(QFileInfo(path + log).size() > 0);
        const QByteArray fileBefore = fileBytes(path), logBefore = fileBytes(path + log);
        // What the book holds, read from a copy of the file alone.
        const QString alone = dir.filePath(QStringLiteral("samotna.drc"));
        ASSERT_TRUE(QFile::copy(path, alone));
        const QString tablesBefore = tablesOf(alone);

        QString error;
        OpenFailure why = OpenFailure::None;
        auto db = Database::open(path, &error, OpenMode::ReadWrite, &why);
        if (r.expected.isEmpty()) {
            EXPECT_EQ(db, nullptr);
            EXPECT_EQ(why, OpenFailure::Damaged);
            EXPECT_TRUE(error.contains(path + log)) << error.toStdString();
            EXPECT_EQ(fileBytes(path), fileBefore) << "the file changed";
            EXPECT_EQ(fileBytes(path + log), logBefore) << "the log changed";
            continue;
        }
        ASSERT_NE(db, nullptr) << error.toStdString();
        EXPECT_EQ(!db->logSetAside().isEmpty(), r.setAside) << db->logSetAside().toStdString();
        const QString setAside = db->logSetAside();
        if (r.setAside) {
            EXPECT_EQ(fileBytes(setAside), logBefore);
            EXPECT_TRUE(QFileInfo(setAside).fileName().startsWith(QStringLiteral("Vesk.drc-wal.")));
            EXPECT_EQ(tablesOf(path), tablesBefore) << "the book changed";
        }
        // The program writes on: the book takes it and stays whole.
        EXPECT_TRUE(db->execute(QStringLiteral("UPDATE Kniha SET Nazev = 'upraveno' WHERE ID = 5")));
        db.reset();
        EXPECT_EQ(bookContent(path).toStdString(), r.expected.toStdString());
        // Beside the book: only the log set aside, if any.
        const QStringList left = filesBeside(path).filter(QStringLiteral("Vesk.drc"));
        EXPECT_EQ(left, r.setAside ? QStringList { QFileInfo(setAside).fileName() } : QStringList())
            << left.join(u' ').toStdString();
    }
}

// Failures name their common causes in Czech, the engine's text after it.
TEST(BookFile, FailuresGiveACzechReasonBeforeTheEnginesText)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Vesk.drc"));
    ASSERT_TRUE(makeBook(path, 3));
    auto db = Database::open(path);
    ASSERT_TRUE(db);
    db->setBusyTimeout(50);
    {
        RawBook other(path);
        ASSERT_TRUE(other.exec("BEGIN IMMEDIATE; UPDATE Kniha SET Nazev = 'x' WHERE ID = 1"));
        Transaction t(*db);
        EXPECT_FALSE(t.isActive());
        EXPECT_EQ(
            t.errorString(), QStringLiteral("Databázi právě používá jiný program. (database is locked)"));
    }
    const struct {
        int code;
        const char *reason;
    } rows[] = {
        { SQLITE_FULL, "Na disku není volné místo." },
        { SQLITE_READONLY_DIRECTORY, "Soubor databáze nebo jeho složka je jen pro čtení." },
        { SQLITE_IOERR_WRITE, "Při čtení nebo zápisu na disk došlo k chybě." },
        { SQLITE_CORRUPT, "Soubor databáze je poškozený." },
        { SQLITE_BUSY_SNAPSHOT, "Databázi právě používá jiný program." },
        { SQLITE_CONSTRAINT, nullptr },
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.code);
        const QString engine = QString::fromUtf8(sqlite3_errstr(r.code));
        EXPECT_EQ(detail::describe(r.code, engine),
            r.reason ? QStringLiteral("%1 (%2)").arg(QString::fromUtf8(r.reason), engine) : engine);
    }
    // A row deleted by another program under an edit.
    auto rs = db->openRecordset(QStringLiteral("Kniha"));
    rs->setIndex(QStringLiteral("PrimaryKey"));
    ASSERT_TRUE(rs->seek(QStringLiteral("="), 2));
    {
        RawBook other(path);
        ASSERT_TRUE(other.exec("DELETE FROM Kniha WHERE ID = 2"));
    }
    ASSERT_TRUE(rs->edit());
    rs->setField(QStringLiteral("Vlastni"), QStringLiteral("pozdě"));
    EXPECT_FALSE(rs->update());
    EXPECT_TRUE(rs->errorString().startsWith(QStringLiteral("Záznam už v databázi není.")))
        << rs->errorString().toStdString();
}

// Opening on a full disk names the full disk (the log, its index or the token cannot be
// written) and leaves the folder as it found it: the book unchanged, nothing beside it.
TEST(BookFile, OpeningOnAFullDiskSaysTheDiskIsFullAndLeavesNothing)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("maly"));
    MalyDisk disk(folder, 512 * 1024);
    if (!disk.ok())
        GTEST_SKIP() << "no small disk can be mounted here";
    const QString path = folder + QStringLiteral("/Vesk.drc");
    ASSERT_TRUE(makeBook(path, 60));
    const QByteArray before = fileBytes(path);
    ASSERT_TRUE(disk.zaplneni());
    const QStringList filesBefore = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QString error, engine;
    OpenFailure why = OpenFailure::None;
    auto db = Database::open(path, &error, OpenMode::ReadWrite, &why, &engine);
    EXPECT_EQ(db, nullptr);
    EXPECT_EQ(why, OpenFailure::DiskFull) << error.toStdString();
    EXPECT_FALSE(engine.isEmpty());
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), filesBefore);
    db.reset();
    disk.uvolni();
    EXPECT_EQ(fileBytes(path), before);
}

// A log that another program is still writing and reading is live, not left over: the file
// opens with it, nothing is set aside, and the fold waits for the other program.
TEST(BookFile, ALiveLogOfAnotherProgramIsLeftToIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Vesk.drc"));
    ASSERT_TRUE(makeBook(path, 20));
    {
        RawBook other(path);
        ASSERT_TRUE(other.exec("UPDATE Kniha SET Vlastni = 'hotová' WHERE ID = 3"));
        ASSERT_TRUE(other.exec("BEGIN; SELECT count(*) FROM Kniha;"));
        ASSERT_GT(QFileInfo(path + QStringLiteral("-wal")).size(), 0);
        QString error;
        auto db = Database::open(path, &error);
        ASSERT_NE(db, nullptr) << error.toStdString();
        EXPECT_EQ(db->logSetAside(), QString());
        auto rs = db->openRecordset(QStringLiteral("SELECT Vlastni FROM Kniha WHERE ID = ?"), { 3 });
        EXPECT_EQ(rs->field(QStringLiteral("Vlastni")).toString(), QStringLiteral("hotová"));
        db.reset();
        EXPECT_TRUE(other.exec("COMMIT"));
    }
    EXPECT_EQ(filesBeside(path), QStringList());
    EXPECT_EQ(bookContent(path), QStringLiteral("ok 1 hotová"));
}
