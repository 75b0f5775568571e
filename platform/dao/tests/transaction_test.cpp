// Writes under other processes' locks: the busy wait is bounded, a reader never stops a
// commit, a COMMIT that fails is rolled back and reported, nothing is written into a
// transaction nobody owns, and a commit reports success only once the row is in the file. The "other process"
// is a second SQLite connection on the same file, which takes the same file locks.
#include "platform/dao/czech.h"
#include "platform/dao/database.h"
#include "platform/dao/datacontrol.h"
#include "platform/dao/sqlitehandles.h"
#include "tests/maly_disk.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

using namespace platform::dao;

namespace {

// A connection of "another program", with its own lock on the file.
class OtherProgram {
public:
    // Opens read-write without SQLITE_OPEN_CREATE and through the default file system, so the file
    // must already exist and this connection takes the same OS file locks as the program's own
    // connection.
    explicit OtherProgram(const QString &path)
    {
        sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
        installCzech(m_db);
    }
    // sqlite3_close rolls back a transaction left open by holdReadLock or holdWriteLock, so the
    // other program's locks end with the object.
    ~OtherProgram() { sqlite3_close(m_db); }
    // sqlite3_exec runs the statements one after another and stops at the first error. The result
    // is true only if every statement succeeded, and any rows are thrown away.
    bool exec(const char *sql) { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    // BEGIN and a SELECT read to its end: a shared lock until the transaction ends.
    bool holdReadLock() { return exec("BEGIN; SELECT count(*) FROM Kniha;"); }
    // BEGIN IMMEDIATE takes the write lock at once, and the UPDATE that changes nothing keeps the
    // transaction writing. Until ROLLBACK or the destructor, another connection's write waits out
    // its busy timeout and then fails.
    bool holdWriteLock() { return exec("BEGIN IMMEDIATE; UPDATE Kniha SET Nazev = Nazev WHERE ID = 2;"); }
    // Returns -1 when the step yields no row. Inside a transaction opened by holdReadLock it
    // counts the rows that transaction began with, not rows committed since.
    int count()
    {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(m_db, "SELECT count(*) FROM Kniha", -1, &st, nullptr);
        const int n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
        sqlite3_finalize(st);
        return n;
    }
    QString note()
    {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(m_db, "SELECT Vlastni FROM Kniha WHERE ID = 1", -1, &st, nullptr);
        QString text = QStringLiteral("<none>");
        if (sqlite3_step(st) == SQLITE_ROW)
            text = sqlite3_column_type(st, 0) == SQLITE_NULL
                ? QStringLiteral("<null>")
                : QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        return text;
    }

private:
    sqlite3 *m_db = nullptr;
};

// path is initialised from dir, so dir must stay declared above it. make must succeed before a
// case touches db.
struct TransactionFixture {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Vesk.drc"));
    std::unique_ptr<Database> db;

    // Builds the file through a raw connection with two rows whose notes are NULL, closes it, and
    // only then opens it as a Database. It returns false, leaving db null, if any step fails.
    bool make()
    {
        sqlite3 *raw = nullptr;
        bool ok = sqlite3_open_v2(QFile::encodeName(path).constData(), &raw,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
            == SQLITE_OK;
        ok = ok
            && sqlite3_exec(raw,
                   "CREATE TABLE Kniha (ID INTEGER PRIMARY KEY, Nazev TEXT, Vlastni TEXT);"
                   "INSERT INTO Kniha VALUES (1, 'Guláš', NULL), (2, 'Kaše', NULL);",
                   nullptr, nullptr, nullptr)
                == SQLITE_OK;
        sqlite3_close(raw);
        db = ok ? Database::open(path) : nullptr;
        // The lock-wait case checks its failure time against 100 and 5000, so it depends on this
        // 150.
        if (db)
            db->setBusyTimeout(150);
        return db != nullptr;
    }

    // The note written the way the recipe screen writes it: a table recordset, in a transaction.
    bool saveNote(const QString &text, QString *why)
    {
        // The recordset is opened and positioned on ID 1 before the Transaction begins. Only the
        // edit, update and commit fall inside it.
        auto rs = db->openRecordset(QStringLiteral("Kniha"), RecordsetType::Table);
        rs->setIndex(QStringLiteral("PrimaryKey"));
        rs->seek(QStringLiteral("="), 1);
        // Default durability, unlike the Durability::Unflushed transactions elsewhere. On every
        // early return t goes out of scope, and its destructor rolls back what was not committed.
        Transaction t(*db);
        if (!t.isActive()) {
            *why = t.errorString();
            return false;
        }
        // The short circuit stops at the first step that fails, so why carries that step's reason
        // from the recordset.
        if (!rs->edit() || !rs->setField(QStringLiteral("Vlastni"), text) || !rs->update()) {
            *why = rs->errorString();
            return false;
        }
        if (!t.commit()) {
            *why = t.errorString();
            return false;
        }
        return true;
    }

    // The probe sets no busy timeout, so BEGIN IMMEDIATE fails at once instead of waiting. Because
    // exec stops at that error, ROLLBACK runs only when the probe really got the lock.
    bool inTransaction()
    {
        // Only the engine knows: a write through a fresh connection fails while we hold a lock.
        OtherProgram probe(path);
        return !probe.exec("BEGIN IMMEDIATE; ROLLBACK;");
    }
};

// name feeds SCOPED_TRACE, and check runs on a fixture that make has just built.
struct TransactionCase {
    const char *name;
    std::function<void(TransactionFixture &)> check;
};

// An ASSERT inside a lambda returns only from that lambda. It ends that case while the loop goes
// on to the next one.
const TransactionCase kTransactionCases[] = {
    { "a reader does not stop a commit: it keeps the rows it began with",
        [](TransactionFixture &f) {
            OtherProgram reader(f.path);
            ASSERT_TRUE(reader.holdReadLock());
            {
                // Unflushed durability. The commit must succeed while the reader still holds its
                // transaction open.
                Transaction t(*f.db, Durability::Unflushed);
                ASSERT_TRUE(t.isActive()) << t.errorString().toStdString();
                ASSERT_TRUE(f.db->execute(QStringLiteral("DELETE FROM Kniha WHERE ID = 2")));
                EXPECT_TRUE(t.commit()) << t.errorString().toStdString();
            }
            // The reader's open transaction still sees both rows. Only after its COMMIT does it
            // see the single row left.
            EXPECT_EQ(reader.count(), 2);
            ASSERT_TRUE(reader.exec("COMMIT"));
            EXPECT_EQ(reader.count(), 1);
            QString why;
            EXPECT_TRUE(f.saveNote(QStringLiteral("Ahoj"), &why)) << why.toStdString();
        } },
    { "a commit that fails on a full disk is rolled back, reported, and the next save commits",
        [](TransactionFixture &f) {
            // The program's connection is closed before the file is copied onto the small disk of
            // 1 << 20 = 1,048,576 bytes.
            f.db.reset();
            MalyDisk disk(f.dir.filePath(QStringLiteral("disk")), 1 << 20);
            // Without a disk of its own the case prints a line and returns. This counts as a pass,
            // not a failure.
            if (!disk.ok()) {
                std::printf("(no disk of its own here: the full disk is not tried)\n");
                return;
            }
            const QString path = disk.path() + QStringLiteral("/Vesk.drc");
            ASSERT_TRUE(QFile::copy(f.path, path));
            // f.path is pointed at the copy, so inTransaction and OtherProgram look at the file on
            // the small disk.
            f.path = path;
            f.db = Database::open(path);
            ASSERT_TRUE(f.db);
            {
                Transaction t(*f.db);
                ASSERT_TRUE(t.isActive()) << t.errorString().toStdString();
                ASSERT_TRUE(f.db->execute(QStringLiteral("DELETE FROM Kniha WHERE ID = 2")));
                // The DELETE is already staged when the disk is filled, so the failure falls on
                // COMMIT. That commit must fail, name the full disk, and leave no active
                // transaction.
                ASSERT_TRUE(disk.zaplneni());
                EXPECT_FALSE(t.commit());
                EXPECT_TRUE(t.errorString().contains(QStringLiteral("full")))
                    << t.errorString().toStdString();
                EXPECT_FALSE(t.isActive());
            }
            disk.uvolni();
            // Both rows are still there and no lock is left behind, so the failed COMMIT was
            // rolled back.
            EXPECT_FALSE(f.inTransaction());
            EXPECT_EQ(f.db->openRecordset(QStringLiteral("Kniha"))->recordCount(), 2);
            QString why;
            EXPECT_TRUE(f.saveNote(QStringLiteral("Ahoj"), &why)) << why.toStdString();
            // The connection is closed first, so a separate connection reading the file sees
            // "Ahoj".
            f.db.reset();
            EXPECT_EQ(OtherProgram(f.path).note(), QStringLiteral("Ahoj"));
        } },
    { "a save under another writer's lock waits a bounded time and fails with the reason",
        [](TransactionFixture &f) {
            OtherProgram writer(f.path);
            ASSERT_TRUE(writer.holdWriteLock());
            QElapsedTimer clock;
            clock.start();
            QString why;
            EXPECT_FALSE(f.saveNote(QStringLiteral("Ahoj"), &why));
            // The lower bound shows the busy timeout was waited out. The upper bound shows the
            // wait ends.
            EXPECT_GE(clock.elapsed(), 100);
            EXPECT_LT(clock.elapsed(), 5000);
            EXPECT_TRUE(why.contains(QStringLiteral("locked"))) << why.toStdString();
            writer.exec("ROLLBACK");
            // Once the writer has rolled back, the note is still NULL, so the failed save wrote
            // nothing.
            EXPECT_EQ(writer.note(), QStringLiteral("<null>"));
        } },
    { "the destructor rolls back what was not committed",
        [](TransactionFixture &f) {
            {
                // Never committed: every row is deleted, and the destructor at the closing brace
                // must bring both back.
                Transaction t(*f.db);
                ASSERT_TRUE(f.db->execute(QStringLiteral("DELETE FROM Kniha")));
            }
            EXPECT_FALSE(f.inTransaction());
            EXPECT_EQ(f.db->openRecordset(QStringLiteral("Kniha"))->recordCount(), 2);
        } },
    { "transaction statements cannot be run around the object",
        [](TransactionFixture &f) {
            // Lower case and the synonyms END and SAVEPOINT are refused too, by execute and
            // openRecordset alike. The error must mention Transaction, and no transaction may be
            // left open afterwards.
            for (const char *sql :
                { "BEGIN", "begin immediate", "COMMIT", "END", "ROLLBACK", "SAVEPOINT a" }) {
                SCOPED_TRACE(sql);
                EXPECT_FALSE(f.db->execute(QString::fromLatin1(sql)));
                EXPECT_TRUE(f.db->errorString().contains(QStringLiteral("Transaction")));
                EXPECT_FALSE(f.db->openRecordset(QString::fromLatin1(sql))->isOpen());
            }
            EXPECT_FALSE(f.inTransaction());
        } },
    { "a second transaction on the same connection does not begin",
        [](TransactionFixture &f) {
            Transaction outer(*f.db);
            Transaction inner(*f.db);
            EXPECT_TRUE(outer.isActive());
            // The inner object does not begin and cannot commit. The outer one still commits, so
            // the inner failure left the outer transaction alone.
            EXPECT_FALSE(inner.isActive());
            EXPECT_FALSE(inner.commit());
            EXPECT_TRUE(outer.commit());
        } },
    { "a read-only connection refuses the save with the engine's reason",
        [](TransactionFixture &f) {
            f.db.reset();
            QString error;
            // Opening read-only succeeds. Only the save is refused, with the engine's "readonly"
            // reason, and the file keeps its NULL note.
            f.db = Database::open(f.path, &error, OpenMode::ReadOnly);
            ASSERT_NE(f.db, nullptr) << error.toStdString();
            QString why;
            EXPECT_FALSE(f.saveNote(QStringLiteral("Ahoj"), &why));
            EXPECT_TRUE(why.contains(QStringLiteral("readonly"))) << why.toStdString();
            EXPECT_EQ(OtherProgram(f.path).note(), QStringLiteral("<null>"));
        } },
    { "a full database refuses the save and keeps the old note",
        [](TransactionFixture &f) {
            // A note other than NULL is set first, so that keeping the old note can be told apart
            // from never having one.
            ASSERT_TRUE(OtherProgram(f.path).exec("UPDATE Kniha SET Vlastni = 'staré' WHERE ID = 1"));
            auto pages = f.db->openRecordset(QStringLiteral("PRAGMA page_count"));
            const int count = pages->fields(QStringLiteral("page_count")).toInt();
            ASSERT_GT(count, 0);
            pages.reset();
            auto limit = f.db->openRecordset(QStringLiteral("PRAGMA max_page_count = %1").arg(count));
            limit.reset();
            QString why;
            // 20000 characters need pages beyond that cap, so the save fails as full and must
            // leave no transaction open.
            EXPECT_FALSE(f.saveNote(QString(20000, u'x'), &why));
            EXPECT_TRUE(why.contains(QStringLiteral("full"))) << why.toStdString();
            EXPECT_FALSE(f.inTransaction());
            f.db.reset();
            EXPECT_EQ(OtherProgram(f.path).note(), QStringLiteral("staré"));
        } },
};

} // namespace

// The guard every write passes: a transaction that no Transaction object owns (what a failed
// COMMIT whose ROLLBACK failed too would leave) is undone and the write refused.
TEST(Transaction, AWriteIntoATransactionNobodyOwnsIsRefusedAndTheTransactionUndone)
{
    TransactionFixture f;
    ASSERT_TRUE(f.make());
    // The Database is closed so that only the raw connection below works on the file.
    f.db.reset();
    sqlite3 *raw = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(f.path).constData(), &raw, SQLITE_OPEN_READWRITE, nullptr),
        SQLITE_OK);
    detail::Connection connection(raw);
    // A transaction that no Transaction object began, with every row deleted inside it.
    ASSERT_EQ(sqlite3_exec(raw, "BEGIN; DELETE FROM Kniha;", nullptr, nullptr, nullptr), SQLITE_OK);
    QString why;
    EXPECT_FALSE(connection.mayWrite(&why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_TRUE(sqlite3_get_autocommit(raw));
    EXPECT_EQ(OtherProgram(f.path).note(), QStringLiteral("<null>")); // the DELETE was undone
    // With no transaction open, writing is allowed again.
    EXPECT_TRUE(connection.mayWrite(&why));
    // Once the connection is marked as owning the transaction, an open transaction no longer
    // blocks writes.
    connection.setOwnsTransaction(true);
    ASSERT_EQ(sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_TRUE(connection.mayWrite(&why));
    sqlite3_exec(raw, "ROLLBACK", nullptr, nullptr, nullptr);
}

TEST(Transaction, WritesSurviveOtherProgramsOrFailVisibly)
{
    for (const TransactionCase &c : kTransactionCases) {
        SCOPED_TRACE(c.name);
        TransactionFixture f;
        ASSERT_TRUE(f.dir.isValid());
        ASSERT_TRUE(f.make());
        c.check(f);
    }
}

TEST(Database, OpeningTellsAMissingFileFromOneThatCannotBeUsed)
{
    QTemporaryDir dir;
    const QString foreign = dir.filePath(QStringLiteral("obrazek.drc"));
    QFile file(foreign);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Starts with "BM" and 600 'x' bytes, not an SQLite header. The table expects NotADatabase for
    // this file read-write but NotOpenable read-only.
    file.write(QByteArray("BM") + QByteArray(600, 'x'));
    file.close();
    const QString empty = dir.filePath(QStringLiteral("prazdna.drc"));
    // Opening for writing creates a zero-length file, and the temporary QFile closes it at the end
    // of the statement.
    ASSERT_TRUE(QFile(empty).open(QIODevice::WriteOnly));
    const struct {
        const char *name;
        QString path;
        OpenMode mode;
        OpenFailure expected;
    } rows[] = {
        { "missing", dir.filePath(QStringLiteral("Chybi.drc")), OpenMode::ReadWrite, OpenFailure::NotFound },
        { "missing, read-only", dir.filePath(QStringLiteral("Chybi.bj")), OpenMode::ReadOnly,
            OpenFailure::NotFound },
        { "foreign", foreign, OpenMode::ReadWrite, OpenFailure::NotADatabase },
        { "foreign, read-only", foreign, OpenMode::ReadOnly, OpenFailure::NotOpenable },
        { "empty", empty, OpenMode::ReadWrite, OpenFailure::Empty },
        { "a folder", dir.path(), OpenMode::ReadWrite, OpenFailure::Folder },
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        QString error;
        // why starts at None, so a row whose open never sets it fails unless None was expected.
        OpenFailure why = OpenFailure::None;
        EXPECT_EQ(Database::open(r.path, &error, r.mode, &why), nullptr);
        EXPECT_EQ(why, r.expected);
        EXPECT_FALSE(error.isEmpty());
    }
}

// The picture database is only read: a write-protected copy (a read-only disc or file)
// must open through the data control all the same.
TEST(DataControl, AReadOnlyPictureDatabaseOpens)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("ro"));
    MalyDisk disk(folder, 1 << 20);
    const QString path = folder + QStringLiteral("/ZUr.bj");
    {
        sqlite3 *raw = nullptr;
        ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(path).constData(), &raw,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
            SQLITE_OK);
        sqlite3_exec(raw, "CREATE TABLE TabObr (obr BLOB); INSERT INTO TabObr VALUES (x'0101'), (x'0202');",
            nullptr, nullptr, nullptr);
        sqlite3_close(raw);
    }
    // The disk itself is made read-only when possible. Otherwise owner and group read permission
    // are set, and the file's real writability is checked, because some machines write regardless.
    bool readOnly = disk.ok() && disk.jenProCteni(true);
    if (!readOnly) {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup);
        readOnly = !QFileInfo(path).isWritable();
    }
    if (!readOnly)
        GTEST_SKIP() << "this machine lets the test write any file and mount nothing";

    DataControl data;
    data.setDatabaseName(path);
    data.setRecordSource(QStringLiteral("TabObr"));
    // Refresh with the default setting fails on the read-only copy. setReadOnly(true) then lets
    // the same source open.
    EXPECT_FALSE(data.refresh()); // opened for writing, as it was, a read-only copy fails
    data.setReadOnly(true);
    ASSERT_TRUE(data.refresh()) << data.errorString().toStdString();
    data.moveLast();
    // moveLast lands on the second inserted row, x'0202'.
    EXPECT_EQ(data.value(QStringLiteral("obr")).toByteArray(), QByteArray("\x02\x02"));
    data.close();
    // Read-only is turned off again only when the disk itself was made read-only.
    if (disk.ok())
        disk.jenProCteni(false);
}
