/*
 * Tests for the dao layer's Database, Recordset, LongValue and DataControl, each run against a
 * small SQLite file built directly with the sqlite3 C API and the Czech collation installed.
 * makeDatabase writes the file, Database::open opens it, and recordsets read it through either a
 * table name with setIndex and seek or parameterised SQL. The kCases table runs in one test, and
 * each case gets a fresh directory, file and open Database, so no case sees another's writes. The
 * later tests check a DataControl walking picture rows, read-ahead and files cut short or changed
 * on disk. The last tests check LongValue pieces read from a row and values kept after their
 * database is closed.
 */
#include "platform/dao/czech.h"
#include "platform/dao/database.h"
#include "platform/dao/datacontrol.h"
#include "platform/forms/guard.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

using namespace platform::dao;

namespace {

// A tiny database in the book's manner, under names of its own: keys inserted out of order,
// Czech names, Null and empty notes, tree IDs as text, ingredient rows whose index order
// differs from their stored order.
const char *const kSchema = R"(
CREATE TABLE Suroviny (ID INTEGER PRIMARY KEY, Polozka TEXT COLLATE CZECH);
INSERT INTO Suroviny VALUES (30, 'cibule'), (10, 'Chléb'), (20, 'Čočka'), (50, 'Hrách'), (40, 'citron');
CREATE TABLE Kniha (ID INTEGER PRIMARY KEY, Nazev TEXT COLLATE CZECH, Vlastni TEXT);
INSERT INTO Kniha VALUES (1, 'Čočková polévka', NULL), (2, 'Hrachová kaše', '');
CREATE TABLE SpojSur (ID_Receptu INTEGER, ID_Polozky INTEGER, MnozstviKg REAL);
CREATE INDEX SpojSurPodle ON SpojSur (ID_Receptu, ID_Polozky);
INSERT INTO SpojSur VALUES (1, 30, 0.1), (1, 10, 0.2), (2, 50, 0.3), (1, 20, 0.4);
CREATE TABLE Strom (ID TEXT COLLATE CZECH PRIMARY KEY, Label TEXT COLLATE CZECH, Odkazy TEXT);
INSERT INTO Strom VALUES ('12', 'Hledání', ''), ('121', 'b', ''), ('120', 'a', ''), ('1210', 'c', ''),
  ('13', 'd', ''), ('0', 'e', ''), ('001', 'f', ''), ('002', 'g', ''), ('1', 'h', '');
CREATE TABLE Bez (K TEXT PRIMARY KEY, V TEXT) WITHOUT ROWID;
INSERT INTO Bez VALUES ('b', 'druhý'), ('a', 'první');
)";

// Creates or opens the file at path read-write, installs the Czech collation and runs sql as one
// script. Returns true only when all three steps succeed.
bool makeDatabase(const QString &path, const char *sql)
{
    sqlite3 *db = nullptr;
    // QFile::encodeName gives the bytes the filesystem expects, so paths outside ASCII reach
    // sqlite3 unchanged.
    const QByteArray name = QFile::encodeName(path);
    // sqlite3_open_v2 may still hand back a handle when it fails, so db is closed below whatever
    // ok says.
    bool ok = sqlite3_open_v2(name.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        == SQLITE_OK;
    // The collation must be installed before the script, because CREATE TABLE with COLLATE CZECH
    // fails on a connection that does not know it. The && chain stops at the first failure.
    ok = ok && installCzech(db) && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// Reads one field from the current row to the end, leaving rs at eof. Callers that move backwards
// afterwards start from past the last row.
QStringList column(Recordset &rs, const QString &field)
{
    QStringList values;
    // The loop starts wherever rs stands, so a recordset already moved loses the rows it passed.
    for (; !rs.eof(); rs.moveNext())
        values << rs.field(field).toString();
    return values;
}

// Opens sql with the given parameters and returns one field of every row as text. The field
// defaults to ID, and a failed open is reported with the engine's message rather than silently
// giving an empty list.
QStringList query(Database &db, const QString &sql, const QVariantList &params = {},
    const QString &field = QStringLiteral("ID"))
{
    auto rs = db.openRecordset(sql, params);
    EXPECT_TRUE(rs->isOpen()) << rs->errorString().toStdString();
    return column(*rs, field);
}

// State each case receives. The temporary directory is declared first, so path is built from it,
// and the directory is removed only after db, the last member, is destroyed.
struct Fixture {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Vesk.drc"));
    std::unique_ptr<Database> db;
};

// One named check run against a freshly built and opened Fixture.
struct Case {
    const char *name;
    std::function<void(Fixture &)> check;
};

// Suroviny's keys in ascending order. The rows were inserted as 30, 10, 20, 50, 40, so this order
// can only come from a walk by key.
const QStringList kKeyOrder = { "10", "20", "30", "40", "50" };

// Each lambda may use ASSERT_*, which returns from the lambda only and so ends just that case.
const Case kCases[] = {
    { "seek finds the row by its key",
        [](Fixture &f) {
            auto rs = f.db->openRecordset(QStringLiteral("Suroviny"));
            ASSERT_TRUE(rs->setIndex(QStringLiteral("PrimaryKey")));
            // The key is given as an int; seek reports a completed search even when nothing
            // matches, and noMatch tells which.
            EXPECT_TRUE(rs->seek(QStringLiteral("="), 20));
            EXPECT_FALSE(rs->noMatch());
            EXPECT_EQ(rs->field(QStringLiteral("Polozka")).toString(), QStringLiteral("Čočka"));
        } },
    { "a missed seek leaves no current row",
        [](Fixture &f) {
            auto rs = f.db->openRecordset(QStringLiteral("Suroviny"));
            ASSERT_TRUE(rs->setIndex(QStringLiteral("PrimaryKey")));
            EXPECT_TRUE(rs->seek(QStringLiteral("="), 20));
            // A second seek that misses must clear the row found by the first, not leave the old
            // current row in place.
            EXPECT_TRUE(rs->seek(QStringLiteral("="), 99));
            EXPECT_TRUE(rs->noMatch());
            // fields() gives an invalid handle when there is no current row, whereas field() is
            // used elsewhere to read a value.
            EXPECT_FALSE(rs->fields(QStringLiteral("Polozka")).isValid());
            EXPECT_TRUE(rs->eof());
            EXPECT_FALSE(rs->moveNext());
        } },
    { "seek without an index is a miss",
        [](Fixture &f) {
            auto rs = f.db->openRecordset(QStringLiteral("Suroviny"));
            // With no index set, seek returns false and also sets noMatch, so callers checking
            // either one see the miss.
            EXPECT_FALSE(rs->seek(QStringLiteral("="), 20));
            EXPECT_TRUE(rs->noMatch());
        } },
    { "the index name matches in any spelling",
        [](Fixture &f) {
            // The table name is given in lower case to check that table names also match whatever
            // their case.
            auto rs = f.db->openRecordset(QStringLiteral("suroviny"));
            for (const char *name : { "PrimaryKey", "primarykey", "Primarykey" }) {
                SCOPED_TRACE(name);
                EXPECT_TRUE(rs->setIndex(QString::fromLatin1(name)));
                // Setting an index moves the recordset to the lowest key, 10, even though the
                // first stored row has key 30.
                EXPECT_EQ(rs->field(QStringLiteral("ID")).toInt(), 10); // stands on the first key
            }
            // Only the primary key has a name setIndex accepts here; a column name is refused.
            EXPECT_FALSE(rs->setIndex(QStringLiteral("Polozka")));
        } },
    { "menu rows are sought by digit text",
        [](Fixture &f) {
            auto rs = f.db->openRecordset(QStringLiteral("Strom"));
            ASSERT_TRUE(rs->setIndex(QStringLiteral("primarykey")));
            // Strom's keys are text, so "12" matches the stored '12' as it stands.
            rs->seek(QStringLiteral("="), QStringLiteral("12"));
            EXPECT_FALSE(rs->noMatch());
            EXPECT_EQ(rs->field(QStringLiteral("label")).toString(), QStringLiteral("Hledání"));
            // The int 120 still finds the text key '120', so a numeric argument is compared as its
            // digits.
            rs->seek(QStringLiteral("="), 120);
            EXPECT_EQ(rs->field(QStringLiteral("Label")).toString(), QStringLiteral("a"));
            // A leading zero makes a different text key, so "012" must miss rather than match '12'
            // by value.
            rs->seek(QStringLiteral("="), QStringLiteral("012"));
            EXPECT_TRUE(rs->noMatch());
        } },
    { "field names match in any case",
        [](Fixture &f) {
            auto rs
                = f.db->openRecordset(QStringLiteral("SELECT Polozka FROM Suroviny WHERE ID = ?"), { 30 });
            // The SELECT names Polozka, but the lookup in capitals still finds it. The single
            // value 30 is bound to the ?, selecting cibule.
            EXPECT_EQ(rs->field(QStringLiteral("POLOZKA")).toString(), QStringLiteral("cibule"));
            // name() returns the spelling the result set uses, not the spelling asked for.
            EXPECT_EQ(rs->fields(QStringLiteral("polozka")).name(), QStringLiteral("Polozka"));
            // A column that exists in another table but not in this result is invalid, not Null.
            EXPECT_FALSE(rs->fields(QStringLiteral("Nazev")).isValid());
        } },
    { "Null differs from empty text",
        [](Fixture &f) {
            auto rs = f.db->openRecordset(QStringLiteral("Kniha"));
            ASSERT_TRUE(rs->setIndex(QStringLiteral("PrimaryKey")));
            // Row 1 was inserted with NULL in Vlastni and row 2 with ''.
            rs->seek(QStringLiteral("="), 1);
            EXPECT_TRUE(rs->fields(QStringLiteral("Vlastni")).isValid());
            EXPECT_TRUE(rs->fields(QStringLiteral("Vlastni")).isNull());
            rs->seek(QStringLiteral("="), 2);
            EXPECT_FALSE(rs->fields(QStringLiteral("Vlastni")).isNull());
            // Empty text reads as a valid empty QString, not as a null QVariant.
            EXPECT_EQ(rs->field(QStringLiteral("Vlastni")), QVariant(QString()));
        } },
    { "a query counts visited rows until moveLast",
        [](Fixture &f) {
            auto rs = f.db->openRecordset(QStringLiteral("SELECT * FROM Suroviny"), {},
                RecordsetType::Dynaset, RecordsetOption::ReadOnly);
            // Before moveLast, the count for a query covers only the rows visited so far: one, the
            // first row.
            EXPECT_EQ(rs->recordCount(), 1);
            EXPECT_TRUE(rs->moveLast());
            // moveLast visits all five rows, and the count stays at five after moving back to the
            // first.
            EXPECT_EQ(rs->recordCount(), 5);
            EXPECT_TRUE(rs->moveFirst());
            EXPECT_EQ(rs->recordCount(), 5);
            // A query with no rows still opens: the count is 0 and eof is set at once.
            auto none = f.db->openRecordset(QStringLiteral("SELECT * FROM Suroviny WHERE ID = ?"), { 7 });
            EXPECT_TRUE(none->isOpen());
            EXPECT_EQ(none->recordCount(), 0);
            EXPECT_TRUE(none->eof());
        } },
    { "a table counts all its rows and walks in key order",
        [](Fixture &f) {
            auto rs = f.db->openRecordset(QStringLiteral("Suroviny"));
            // A table recordset knows its whole count, 5, from the start.
            EXPECT_EQ(rs->recordCount(), 5);
            EXPECT_EQ(column(*rs, QStringLiteral("ID")), kKeyOrder);
            // After the walk leaves the recordset past the end, movePrevious returns to the last
            // key, 50.
            EXPECT_TRUE(rs->movePrevious());
            EXPECT_EQ(rs->field(QStringLiteral("ID")).toInt(), 50);
            EXPECT_TRUE(rs->moveFirst());
            // Moving before the first row succeeds once and leaves no current row. A second move
            // back fails, and moveNext then returns to key 10.
            EXPECT_TRUE(rs->movePrevious());
            EXPECT_FALSE(rs->fields(QStringLiteral("ID")).isValid());
            EXPECT_FALSE(rs->movePrevious());
            EXPECT_TRUE(rs->moveNext());
            EXPECT_EQ(rs->field(QStringLiteral("ID")).toInt(), 10);
        } },
    { "a query without order gives the stored order",
        [](Fixture &f) {
            // Recipe 1's rows were inserted as 30, 10, 20, while the SpojSurPodle index would give
            // 10, 20, 30. The test expects the insertion order, so the query must not be read
            // through that index.
            const QStringList stored = { "30", "10", "20" };
            EXPECT_EQ(query(*f.db, QStringLiteral("SELECT * FROM SpojSur WHERE ID_Receptu = ?"), { 1 },
                          QStringLiteral("ID_Polozky")),
                stored);
            // Square brackets around the table name and a trailing semicolon with spaces must be
            // accepted and give the same rows.
            EXPECT_EQ(query(*f.db, QStringLiteral("SELECT * FROM [SpojSur] WHERE ID_Receptu = ? ; "), { 1 },
                          QStringLiteral("id_polozky")),
                stored);
        } },
    { "text sorts in Czech order",
        [](Fixture &f) {
            // In Czech order c comes before č, and ch is a letter of its own after h. Hrách
            // therefore sorts before Chléb, and case is ignored for cibule, citron and Čočka.
            EXPECT_EQ(query(*f.db, QStringLiteral("SELECT Polozka FROM Suroviny ORDER BY Polozka"), {},
                          QStringLiteral("Polozka")),
                QStringList({ "cibule", "citron", "Čočka", "Hrách", "Chléb" }));
        } },
    { "a prefix matches as a Czech reader expects",
        [](Fixture &f) {
            const QString sql
                = QStringLiteral("SELECT Polozka FROM Suroviny WHERE Polozka LIKE ? ORDER BY Polozka");
            const QString name = QStringLiteral("Polozka");
            // The patterns use * as the wildcard. č* matches only Čočka, so č is not folded to c,
            // and CH* matches Chléb whatever the case.
            EXPECT_EQ(query(*f.db, sql, { QStringLiteral("č*") }, name), QStringList({ "Čočka" }));
            EXPECT_EQ(query(*f.db, sql, { QStringLiteral("CH*") }, name), QStringList({ "Chléb" }));
            EXPECT_EQ(
                query(*f.db, sql, { QStringLiteral("ci*") }, name), QStringList({ "cibule", "citron" }));
            // escapeLikePattern turns * into a literal star, so the pattern asks for names
            // beginning with *, and no name does.
            EXPECT_EQ(
                query(*f.db, sql, { escapeLikePattern(QStringLiteral("*")) + u'*' }, name), QStringList());
        } },
    { "menu patterns select children by their text IDs",
        [](Fixture &f) {
            // The pattern '12?' is written into the SQL: ? inside quotes is a one-character
            // wildcard, not a parameter. It matches only three-character IDs beginning 12.
            auto rs
                = f.db->openRecordset(QStringLiteral("SELECT * FROM strom WHERE ID LIKE '12?' ORDER BY Id"),
                    RecordsetType::ForwardOnly);
            // Neither 12 nor 1210 has three characters, so only 120 and 121 are left.
            EXPECT_EQ(column(*rs, QStringLiteral("id")), QStringList({ "120", "121" }));
            // A ForwardOnly recordset cannot move back.
            EXPECT_FALSE(rs->movePrevious());
            // 0* matches IDs beginning with 0. Czech text order puts 0 before 001 and 002, because
            // a shorter prefix sorts first.
            EXPECT_EQ(query(*f.db, QStringLiteral("SELECT * FROM strom WHERE ID LIKE ? ORDER BY Id"),
                          { QStringLiteral("0*") }),
                QStringList({ "0", "001", "002" }));
            // 1* also matches 1 itself, and text order puts 1210 before 13 because the comparison
            // is by character, not by number.
            EXPECT_EQ(query(*f.db, QStringLiteral("SELECT * FROM strom WHERE ID LIKE ? ORDER BY Id"),
                          { QStringLiteral("1*") }),
                QStringList({ "1", "12", "120", "121", "1210", "13" }));
        } },
    { "a join keeps its wording",
        [](Fixture &f) {
            const QString sql
                = QStringLiteral("SELECT DISTINCT Kniha.Nazev, Kniha.ID, SpojSur.ID_Polozky "
                                 "FROM Kniha INNER JOIN SpojSur ON Kniha.ID = SpojSur.ID_Receptu "
                                 "WHERE (((SpojSur.ID_Polozky) = ?)) ORDER BY Kniha.Nazev; ");
            // The extra parentheses and trailing "; " must pass through unharmed. Ingredient 20
            // belongs only to recipe 1, so one name comes back.
            EXPECT_EQ(query(*f.db, sql, { 20 }, QStringLiteral("nazev")), QStringList({ "Čočková polévka" }));
        } },
    { "an edit is written back",
        [](Fixture &f) {
            auto rs = f.db->openRecordset(QStringLiteral("Kniha"));
            ASSERT_TRUE(rs->setIndex(QStringLiteral("PrimaryKey")));
            rs->seek(QStringLiteral("="), 1);
            ASSERT_TRUE(rs->edit());
            // The field name is given in capitals.
            ASSERT_TRUE(rs->setField(QStringLiteral("VLASTNI"), QStringLiteral("Méně soli")));
            // update writes the edit to the file and keeps the new value on the current row, and a
            // query run afterwards sees it.
            ASSERT_TRUE(rs->update()) << rs->errorString().toStdString();
            EXPECT_EQ(rs->field(QStringLiteral("Vlastni")).toString(), QStringLiteral("Méně soli"));
            EXPECT_EQ(query(*f.db, QStringLiteral("SELECT Vlastni FROM Kniha WHERE ID = 1"), {},
                          QStringLiteral("Vlastni")),
                QStringList({ "Méně soli" }));
            // Row 2 must be untouched, so update writes to the edited row alone.
            EXPECT_EQ(query(*f.db, QStringLiteral("SELECT Nazev FROM Kniha WHERE ID = 2"), {},
                          QStringLiteral("Nazev")),
                QStringList({ "Hrachová kaše" }));
        } },
    { "an added row is written and the current row stays",
        [](Fixture &f) {
            auto rs = f.db->openRecordset(QStringLiteral("Strom"));
            ASSERT_TRUE(rs->setIndex(QStringLiteral("PrimaryKey")));
            // The recordset stands on '13' before addNew, so the test can check that it stays
            // there after update.
            rs->seek(QStringLiteral("="), QStringLiteral("13"));
            ASSERT_TRUE(rs->addNew());
            rs->setField(QStringLiteral("id"), QStringLiteral("003"));
            rs->setField(QStringLiteral("Label"), QStringLiteral("Řepa"));
            rs->setField(QStringLiteral("Odkazy"), QStringLiteral("60"));
            ASSERT_TRUE(rs->update()) << rs->errorString().toStdString();
            // After update, the current row is still the one before addNew, not the added row.
            EXPECT_EQ(rs->field(QStringLiteral("ID")).toString(), QStringLiteral("13"));
            rs->seek(QStringLiteral("="), QStringLiteral("003"));
            EXPECT_FALSE(rs->noMatch());
            EXPECT_EQ(rs->field(QStringLiteral("Label")).toString(), QStringLiteral("Řepa"));
            // Strom held nine rows; the added row '003' makes ten.
            EXPECT_EQ(rs->recordCount(), 10);
        } },
    { "an update without edit or a read-only recordset changes nothing",
        [](Fixture &f) {
            auto table = f.db->openRecordset(
                QStringLiteral("Kniha"), RecordsetType::Default, RecordsetOption::ReadOnly);
            // A table opened ReadOnly refuses edit, setField and update, so nothing changes.
            EXPECT_FALSE(table->edit());
            EXPECT_FALSE(table->setField(QStringLiteral("Vlastni"), QStringLiteral("x")));
            EXPECT_FALSE(table->update());
            // A query recordset opened with default options still refuses edit and addNew.
            auto rows = f.db->openRecordset(QStringLiteral("SELECT * FROM Kniha"));
            EXPECT_FALSE(rows->edit());
            EXPECT_FALSE(rows->addNew());
        } },
    { "execute deletes with the stored wording",
        [](Fixture &f) {
            // The "DELETE *" wording and the * wildcard are expected to be accepted by execute.
            ASSERT_TRUE(f.db->execute(QStringLiteral("DELETE * FROM Strom WHERE ID LIKE '0*';")))
                << f.db->errorString().toStdString();
            EXPECT_EQ(query(*f.db, QStringLiteral("SELECT ID FROM Strom WHERE ID LIKE ?"),
                          { QStringLiteral("0*") }),
                QStringList());
            // The pattern 0* removed 0, 001 and 002, leaving 6 of Strom's 9 rows.
            EXPECT_EQ(f.db->openRecordset(QStringLiteral("Strom"))->recordCount(), 6);
        } },
    { "values stay values, never SQL",
        [](Fixture &f) {
            // The quotes and OR in this text must match only as literal text once bound to a
            // parameter.
            const QString hostile = QStringLiteral("x' OR '1'='1");
            EXPECT_EQ(
                query(*f.db, QStringLiteral("SELECT ID FROM Suroviny WHERE Polozka LIKE ?"), { hostile }),
                QStringList());
            // A bound value that matches no row deletes nothing and still succeeds; all five rows
            // remain.
            EXPECT_TRUE(f.db->execute(QStringLiteral("DELETE FROM Suroviny WHERE Polozka = ?"), { hostile }));
            EXPECT_EQ(f.db->openRecordset(QStringLiteral("Suroviny"))->recordCount(), 5);
            // A script of two statements is refused as a whole. The count of 9 shows that even the
            // first statement did not run.
            EXPECT_FALSE(f.db->execute(QStringLiteral("DELETE FROM Strom; DELETE FROM Suroviny")));
            EXPECT_EQ(f.db->openRecordset(QStringLiteral("Strom"))->recordCount(), 9);
        } },
    { "errors carry the engine's message",
        [](Fixture &f) {
            // A failed open still gives a recordset object: it reports not open, stands at eof,
            // and carries the engine's error text.
            auto rs = f.db->openRecordset(QStringLiteral("SELECT * FROM Nic"));
            EXPECT_FALSE(rs->isOpen());
            EXPECT_TRUE(rs->eof());
            EXPECT_TRUE(rs->errorString().contains(QStringLiteral("no such table")));
            // A failed execute leaves its message on the Database.
            EXPECT_FALSE(f.db->execute(QStringLiteral("DELETE * FROM Nic")));
            EXPECT_TRUE(f.db->errorString().contains(QStringLiteral("no such table")));
            // A ? with no value bound makes the open fail rather than run with Null.
            EXPECT_FALSE(f.db->openRecordset(QStringLiteral("SELECT * FROM Strom WHERE ID = ?"))->isOpen());
        } },
    { "a row gone after the move keeps its key and the fields already read",
        [](Fixture &f) {
            auto rs = f.db->openRecordset(QStringLiteral("Kniha"));
            ASSERT_TRUE(rs->setIndex(QStringLiteral("PrimaryKey")));
            rs->seek(QStringLiteral("="), 1);
            EXPECT_EQ(rs->field(QStringLiteral("Nazev")).toString(), QStringLiteral("Čočková polévka"));
            // The row is deleted behind the recordset while it still stands on it.
            ASSERT_TRUE(f.db->execute(QStringLiteral("DELETE FROM Kniha WHERE ID = 1")));
            EXPECT_EQ(rs->field(QStringLiteral("Nazev")).toString(), QStringLiteral("Čočková polévka"));
            // Values read before the delete, and the key the recordset stood on, stay readable
            // from the recordset.
            EXPECT_EQ(rs->field(QStringLiteral("ID")).toInt(), 1);
            // A field first asked for now has nothing to come from.
            EXPECT_FALSE(rs->fields(QStringLiteral("Vlastni")).isValid());
            // The failed read leaves an error on the recordset saying the row is gone.
            EXPECT_TRUE(rs->errorString().contains(QStringLiteral("no longer exists")));
            // The recordset can still move on from the missing row to the next one, row 2.
            EXPECT_TRUE(rs->moveNext());
            EXPECT_EQ(rs->field(QStringLiteral("Nazev")).toString(), QStringLiteral("Hrachová kaše"));
        } },
    { "a table without rowids is walked, sought and read by its key",
        [](Fixture &f) {
            auto rs = f.db->openRecordset(QStringLiteral("Bez"));
            // Bez has no rowid, so the walk follows its text key: a, then b, whatever the
            // insertion order.
            EXPECT_EQ(column(*rs, QStringLiteral("V")), QStringList({ "první", "druhý" }));
            ASSERT_TRUE(rs->setIndex(QStringLiteral("PrimaryKey")));
            rs->seek(QStringLiteral("="), QStringLiteral("b"));
            bool whole = false;
            // Asking for 100 bytes of a six-byte value returns the whole value and sets whole.
            EXPECT_EQ(rs->longValue(QStringLiteral("V"))->textStart(100, &whole), QStringLiteral("druhý"));
            EXPECT_TRUE(whole);
        } },
    { "a closed database fails its recordsets",
        [](Fixture &f) {
            auto rs = f.db->openRecordset(QStringLiteral("Suroviny"));
            // The recordset outlives the close of its database, and moves on it then fail.
            f.db->close();
            EXPECT_FALSE(rs->moveNext());
            EXPECT_FALSE(f.db->openRecordset(QStringLiteral("Suroviny"))->isOpen());
        } },
    { "a missing file is not created",
        [](Fixture &f) {
            const QString path = f.dir.filePath(QStringLiteral("Chybi.drc"));
            QString error;
            // Opening a missing file fails with an error; the test also expects that no file is
            // created.
            EXPECT_EQ(Database::open(path, &error), nullptr);
            EXPECT_FALSE(error.isEmpty());
            EXPECT_FALSE(QFile::exists(path));
        } },
    { "a read-only file is refused",
        [](Fixture &f) {
            f.db.reset();
            // Drops write permission after the Fixture's Database has been released above.
            QFile::setPermissions(f.path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
            // The superuser may write it all the same, and then nothing is refused.
            if (QFileInfo(f.path).isWritable())
                return;
            QString error;
            EXPECT_EQ(Database::open(f.path, &error), nullptr);
            EXPECT_FALSE(error.isEmpty());
        } },
    { "a foreign, empty or folder path is refused",
        [](Fixture &f) {
            const QString foreign = f.dir.filePath(QStringLiteral("obrazek.bmp"));
            QFile file(foreign);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // Two bytes BM followed by padding make a file of 202 bytes that is not an SQLite
            // database.
            file.write(QByteArray("BM") + QByteArray(200, 'x'));
            file.close();
            QString error;
            EXPECT_EQ(Database::open(foreign, &error), nullptr);
            EXPECT_TRUE(error.contains(QStringLiteral("not a database"))) << error.toStdString();
            const QString empty = f.dir.filePath(QStringLiteral("prazdny.drc"));
            // An empty file would be a new database to SQLite; open must refuse it and leave it at
            // zero bytes.
            QFile(empty).open(QIODevice::WriteOnly);
            EXPECT_EQ(Database::open(empty, &error), nullptr);
            EXPECT_EQ(QFileInfo(empty).size(), 0);
            // A directory path is refused as well.
            EXPECT_EQ(Database::open(f.dir.path(), &error), nullptr);
        } },
};

} // namespace

TEST(Database, BehavesAsTheProgramRelies)
{
    // SCOPED_TRACE labels any failure with the case name. An ASSERT in this loop returns from the
    // whole test and skips the remaining cases.
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        ASSERT_TRUE(f.dir.isValid());
        ASSERT_TRUE(makeDatabase(f.path, kSchema));
        QString error;
        f.db = Database::open(f.path, &error);
        ASSERT_NE(f.db, nullptr) << error.toStdString();
        // Runs the check only once the Fixture holds an open database.
        c.check(f);
    }
}

// A DataControl walks the three picture rows of TabObr by position, and each move changes the
// value it reports.
TEST(DataControl, WalksPicturesByPosition)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ZUr.bj"));
    ASSERT_TRUE(makeDatabase(path,
        "CREATE TABLE TabObr (obr BLOB);"
        "INSERT INTO TabObr VALUES (x'0101'), (x'0202'), (x'0303');"));
    DataControl data;
    // The spy counts every currentChanged the control emits from here on.
    QSignalSpy changed(&data, &DataControl::currentChanged);
    data.setDatabaseName(path);
    data.setRecordSource(QStringLiteral("TabObr"));
    ASSERT_TRUE(data.refresh()) << data.errorString().toStdString();
    EXPECT_EQ(data.value(QStringLiteral("obr")).toByteArray(), QByteArray("\x01\x01"));
    EXPECT_EQ(data.bytes(QStringLiteral("obr")), QByteArray("\x01\x01"));
    data.moveLast();
    EXPECT_EQ(data.value(QStringLiteral("OBR")).toByteArray(), QByteArray("\x03\x03"));
    EXPECT_EQ(data.bytes(QStringLiteral("OBR")), QByteArray("\x03\x03"));
    data.movePrevious();
    EXPECT_EQ(data.value(QStringLiteral("obr")).toByteArray(), QByteArray("\x02\x02"));
    EXPECT_EQ(data.bytes(QStringLiteral("obr")), QByteArray("\x02\x02"));
    data.moveFirst();
    EXPECT_EQ(data.value(QStringLiteral("obr")).toByteArray(), QByteArray("\x01\x01"));
    // refresh, moveLast, movePrevious and moveFirst make four position changes, and the test
    // expects one signal for each.
    EXPECT_EQ(changed.count(), 4);
    // An unknown field gives empty bytes, not a failure.
    EXPECT_TRUE(data.bytes(QStringLiteral("chybi")).isEmpty());
    data.close();
    // After close, the control has no current row, so value is invalid and bytes are empty.
    EXPECT_FALSE(data.value(QStringLiteral("obr")).isValid());
    EXPECT_TRUE(data.bytes(QStringLiteral("obr")).isEmpty());

    // The same control can be pointed at another file. A missing one makes refresh fail with an
    // error message.
    data.setDatabaseName(dir.filePath(QStringLiteral("Chybi.bj")));
    EXPECT_FALSE(data.refresh());
    EXPECT_FALSE(data.errorString().isEmpty());
}

// A refresh before the source is set (the loading screen makes one) opens no
// database: a file only read would be read whole for nothing. One after a
// source was walked ends that walk.
TEST(DataControl, ARefreshWithoutASourceOpensNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ZUr.bj"));
    ASSERT_TRUE(makeDatabase(path, "CREATE TABLE TabObr (obr BLOB); INSERT INTO TabObr VALUES (x'0101');"));
    // A blank source and one of spaces alone are both treated as no source.
    for (const char *source : { "", "  " }) {
        SCOPED_TRACE(source);
        DataControl data;
        data.setReadOnly(true);
        // Not there: an open would have failed naming the file.
        data.setDatabaseName(dir.filePath(QStringLiteral("Chybi.bj")));
        data.setRecordSource(QString::fromLatin1(source));
        EXPECT_FALSE(data.refresh());
        EXPECT_EQ(data.recordset(), nullptr);
        // The error must not name the missing file, which shows that no open of it was tried. It
        // must still not be empty.
        EXPECT_FALSE(data.errorString().contains(QStringLiteral("Chybi.bj")))
            << data.errorString().toStdString();
        EXPECT_FALSE(data.errorString().isEmpty());

        data.setDatabaseName(path);
        data.setRecordSource(QStringLiteral("TabObr"));
        ASSERT_TRUE(data.refresh()) << data.errorString().toStdString();
        // The spy is attached only after the walk has started, so it counts the end of the walk
        // alone.
        QSignalSpy changed(&data, &DataControl::currentChanged);
        data.setRecordSource(QString::fromLatin1(source));
        EXPECT_FALSE(data.refresh());
        // Refreshing with a blank source emits currentChanged once, drops the recordset, and
        // leaves no value.
        EXPECT_EQ(changed.count(), 1);
        EXPECT_EQ(data.recordset(), nullptr);
        EXPECT_FALSE(data.value(QStringLiteral("obr")).isValid());
    }
}

// The picture database cut short (another program rewriting it, a folder going away) at each
// point of the loading screen's walk: the walk never ends the program. Cut before the open, the
// open fails as for a garbled file; cut later, the pictures still come whole. The same when the
// file was read ahead before it was cut.
TEST(DataControl, APictureFileCutShortIsAReadErrorNeverACrash)
{
    // Pictures spanning many pages each, as the backgrounds do.
    QByteArray obrazky[3];
    // Each picture is 300 KiB of one repeated letter, a for the first, b and c for the others, so
    // a wrong or partly read picture shows.
    for (int i = 0; i < 3; ++i)
        obrazky[i] = QByteArray(300 * 1024, char('a' + i));
    // The point of the walk at which the file is cut.
    enum Krok { PredOtevrenim, PoOtevreni, PoPrvnim, PoPoslednim };
    const struct {
        const char *name;
        Krok krok;
        // 0 empties the file, 4 leaves half of it and 7 leaves all but the last eighth.
        int zbytekZ8; // what is left, in eighths of the file
    } kCases[] = {
        { "to 0 before the open", PredOtevrenim, 0 },
        { "to half before the open", PredOtevrenim, 4 },
        { "to 7/8 before the open", PredOtevrenim, 7 },
        { "to 0 after the open", PoOtevreni, 0 },
        { "to half after the open", PoOtevreni, 4 },
        { "to 0 after the first row", PoPrvnim, 0 },
        { "to half after the first row", PoPrvnim, 4 },
        { "to 0 after the last row", PoPoslednim, 0 },
        { "to half after the last row", PoPoslednim, 4 },
    };
    // Every case runs twice: once reading from the file alone and once after the file was read
    // ahead.
    for (const bool predem : { false, true })
        for (const auto &c : kCases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(predem ? "read ahead" : "not read ahead");
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("ZUr.bj"));
            ASSERT_TRUE(makeDatabase(path, "CREATE TABLE TabObr (obr BLOB);"));
            {
                sqlite3 *db = nullptr;
                // Inserts the pictures through a prepared statement, because makeDatabase takes
                // SQL text only.
                ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
                sqlite3_stmt *st = nullptr;
                sqlite3_prepare_v2(db, "INSERT INTO TabObr VALUES (?)", -1, &st, nullptr);
                for (const QByteArray &o : obrazky) {
                    // SQLITE_TRANSIENT makes SQLite copy the bytes before step, so the loop
                    // variable can be rebound each pass.
                    sqlite3_bind_blob(st, 1, o.constData(), int(o.size()), SQLITE_TRANSIENT);
                    ASSERT_EQ(sqlite3_step(st), SQLITE_DONE);
                    sqlite3_reset(st);
                }
                sqlite3_finalize(st);
                sqlite3_close(db);
            }
            // The full size before any cut; the eighths are taken from it.
            const qint64 delka = QFileInfo(path).size();
            if (predem) {
                readAhead(path);
                waitForReadAhead();
            }
            // Truncates the file only at the step the case names. For example, a 1000-byte file
            // cut at 4 eighths keeps 500 bytes.
            const auto rizni = [&](Krok kde) {
                if (kde == c.krok) {
                    ASSERT_TRUE(QFile::resize(path, delka * c.zbytekZ8 / 8));
                }
            };

            DataControl data;
            data.setReadOnly(true);
            data.setDatabaseName(path);
            data.setRecordSource(QStringLiteral("TabObr"));
            rizni(PredOtevrenim);
            // Cut before the open, refresh must fail with an error that names the file, and the
            // control has no value.
            if (c.krok == PredOtevrenim) {
                EXPECT_FALSE(data.refresh());
                EXPECT_TRUE(data.errorString().contains(path)) << data.errorString().toStdString();
                EXPECT_FALSE(data.value(QStringLiteral("obr")).isValid());
                continue;
            }
            // From here on the file is cut after a successful refresh. The test still expects
            // every picture in full, whether or not it was read ahead.
            ASSERT_TRUE(data.refresh()) << data.errorString().toStdString();
            rizni(PoOtevreni);
            EXPECT_TRUE(data.moveFirst());
            EXPECT_EQ(data.value(QStringLiteral("obr")).toByteArray(), obrazky[0]);
            EXPECT_EQ(data.bytes(QStringLiteral("obr")), obrazky[0]);
            rizni(PoPrvnim);
            EXPECT_TRUE(data.moveLast());
            EXPECT_EQ(data.value(QStringLiteral("obr")).toByteArray(), obrazky[2]);
            EXPECT_EQ(data.bytes(QStringLiteral("obr")), obrazky[2]);
            rizni(PoPoslednim);
            EXPECT_TRUE(data.movePrevious());
            EXPECT_EQ(data.value(QStringLiteral("obr")).toByteArray(), obrazky[1]);
            EXPECT_EQ(data.bytes(QStringLiteral("obr")), obrazky[1]);
            data.close();
        }
}

// Bytes read ahead are taken only while the file is still the one read: a file rewritten in
// place (even to the same size), replaced or removed since is read as it is now.
TEST(Database, WhatWasReadAheadIsTakenOnlyWhileTheFileIsUnchanged)
{
    // Builds a fresh database at path holding one value of 200 KiB of the letter obsah. Any file
    // already there is removed first.
    const auto udelej = [](const QString &path, char obsah) {
        QFile::remove(path);
        if (!makeDatabase(path, "CREATE TABLE TabObr (obr BLOB);"))
            return false;
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &db);
        // The value is written by UPDATE from a quoted string, so it is stored as text of exactly
        // 200 KiB.
        const QByteArray sql = "INSERT INTO TabObr VALUES (zeroblob(0)); UPDATE TabObr SET obr = '"
            + QByteArray(200 * 1024, obsah) + "';";
        const bool ok = sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_close(db);
        return ok;
    };
    // Overwrites the value with another letter. The size stays the same, so the file keeps its
    // length while its bytes change.
    const auto prepis = [](const QString &path, char obsah) {
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &db);
        const QByteArray sql = "UPDATE TabObr SET obr = '" + QByteArray(200 * 1024, obsah) + "';";
        const bool ok = sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_close(db);
        return ok;
    };
    // How the file is changed between the read-ahead and the open.
    enum Zmena { Nic, PrepsanVMiste, Nahrazen, Odstranen };
    const struct {
        const char *name;
        Zmena zmena;
        // The letter expected from the open, or 0 when the open must fail.
        char ocekavano; // 0: the open fails
    } kCases[] = {
        { "unchanged", Nic, 'a' },
        { "rewritten in place to the same size", PrepsanVMiste, 'b' },
        { "replaced by another file", Nahrazen, 'c' },
        { "removed", Odstranen, 0 },
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ZUr.bj"));
        ASSERT_TRUE(udelej(path, 'a'));
        const qint64 delka = QFileInfo(path).size();
        readAhead(path);
        waitForReadAhead();
        switch (c.zmena) {
        case Nic:
            break;
        case PrepsanVMiste:
            ASSERT_TRUE(prepis(path, 'b'));
            ASSERT_EQ(QFileInfo(path).size(), delka);
            break;
        case Nahrazen: {
            const QString jiny = dir.filePath(QStringLiteral("jiny.bj"));
            ASSERT_TRUE(udelej(jiny, 'c'));
            // rename puts the other file in place of the read one under the same name.
            ASSERT_EQ(::rename(QFile::encodeName(jiny).constData(), QFile::encodeName(path).constData()), 0);
            break;
        }
        case Odstranen:
            ASSERT_TRUE(QFile::remove(path));
            break;
        }
        // Set by open to say why it failed; a removed file must report NotFound.
        OpenFailure proc = OpenFailure::None;
        // The read-only open is the one that may take bytes read ahead. The expected letter shows
        // which contents it used.
        const std::unique_ptr<Database> db = Database::open(path, nullptr, OpenMode::ReadOnly, &proc);
        if (!c.ocekavano) {
            EXPECT_FALSE(db);
            EXPECT_EQ(proc, OpenFailure::NotFound);
            continue;
        }
        ASSERT_TRUE(db);
        EXPECT_EQ(query(*db, QStringLiteral("SELECT obr FROM TabObr"), {}, QStringLiteral("obr")),
            QStringList { QString(200 * 1024, QLatin1Char(c.ocekavano)) });
    }
}

// A bound control that fails while it takes the new row is caught where the
// move reports it: the walk goes on and the caller gets its answer.
TEST(DataControl, AFailingBoundControlIsContained)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ZUr.bj"));
    ASSERT_TRUE(makeDatabase(
        path, "CREATE TABLE TabObr (obr BLOB); INSERT INTO TabObr VALUES (x'0101'), (x'0202');"));
    DataControl data;
    // Every currentChanged now throws from its slot.
    QObject::connect(&data, &DataControl::currentChanged, [] { throw std::runtime_error("broken control"); });
    data.setDatabaseName(path);
    data.setRecordSource(QStringLiteral("TabObr"));
    // The guard's failure count before this test, so only the failures caught here are counted.
    const int before = platform::forms::guardedFailures();
    ASSERT_TRUE(data.refresh());
    EXPECT_TRUE(data.moveLast());
    // The move still succeeds and the value is read despite the throwing slot.
    EXPECT_EQ(data.value(QStringLiteral("obr")).toByteArray(), QByteArray("\x02\x02"));
    data.close();
    // Three caught failures are expected, from the changes made by refresh, moveLast and close.
    EXPECT_EQ(platform::forms::guardedFailures(), before + 3);
}

namespace {

// A table of one long text (rowid 1), a Null (2) and a number (3).
struct LongValueFixture {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Vesk.drc"));
    std::unique_ptr<Database> db;
    std::unique_ptr<Recordset> rs;

    // Builds the Texty table, inserts the three rows and leaves rs on row 1 through the primary
    // key.
    explicit LongValueFixture(const QString &text)
    {
        // EXPECT rather than ASSERT is used because gtest's fatal assertions cannot be used in a
        // constructor.
        EXPECT_TRUE(makeDatabase(path, "CREATE TABLE Texty (ID INTEGER PRIMARY KEY, Text TEXT);"));
        db = Database::open(path);
        EXPECT_NE(db, nullptr);
        EXPECT_TRUE(
            db->execute(QStringLiteral("INSERT INTO Texty VALUES (1, ?), (2, NULL), (3, 42)"), { text }));
        rs = db->openRecordset(QStringLiteral("Texty"));
        rs->setIndex(QStringLiteral("PrimaryKey"));
        rs->seek(QStringLiteral("="), 1);
    }
};

} // namespace

TEST(LongValue, PiecesOfAnyLengthAreBeginningsOfTheWholeText)
{
    // Characters of one to four bytes, so that a piece ends inside each kind.
    QString text;
    // Each pass adds characters of 1, 2, 3 and 4 UTF-8 bytes and then its number. That gives 10
    // bytes plus one or two digits: 40 × 10 + 10 × 1 + 30 × 2 = 470 bytes in all.
    for (int i = 0; i < 40; ++i)
        text += QStringLiteral("ař€") + QString::fromUcs4(U"\U0001D11E") + QString::number(i);
    LongValueFixture f(text);
    const auto v = f.rs->longValue(QStringLiteral("Text"));
    // size() counts UTF-8 bytes, not QChars.
    const qint64 bytes = text.toUtf8().size();
    ASSERT_EQ(v->size(), bytes);
    // The loop tries every byte count from 0 to two past the end, so each kind of character is cut
    // at every byte inside it.
    for (qint64 n = 0; n <= bytes + 2; ++n) {
        SCOPED_TRACE(n);
        bool whole = false;
        const QString piece = v->textStart(n, &whole);
        ASSERT_TRUE(text.startsWith(piece));
        // Never cut: a piece holds all of each character it starts.
        ASSERT_GE(piece.toUtf8().size(), n < bytes ? n : bytes);
        // A piece may run up to 3 bytes past n to finish a character of four bytes begun before n.
        ASSERT_LE(piece.toUtf8().size(), n + 3);
        // whole is set exactly when the piece is the entire text, including every n at or past
        // 470.
        ASSERT_EQ(whole, piece == text);
    }
    EXPECT_EQ(v->text(), text);
    QByteArray middle;
    // read copies a span of raw bytes, which may begin or end inside a character.
    ASSERT_TRUE(v->read(5, 7, &middle));
    EXPECT_EQ(middle, text.toUtf8().mid(5, 7));
    // With a QByteArray, a read that runs past the end returns the bytes left, here the last 2.
    ASSERT_TRUE(v->read(bytes - 2, 100, &middle));
    EXPECT_EQ(middle.size(), 2);
}

TEST(LongValue, ItKeepsToItsRowAndFailsCleanlyWhenTheRowChanges)
{
    // 3005 characters, long enough that a 10-character piece is not the whole text.
    const QString text = QString(3000, u'x') + QStringLiteral("konec");
    struct Row {
        const char *name;
        const char *change; // SQL run between two readings, or none
        bool readable;
    };
    const Row rows[] = {
        { "the recordset moves on", nullptr, true },
        { "another field of the row is written", "UPDATE Texty SET ID = 1 WHERE ID = 1", true },
        { "the row is removed", "DELETE FROM Texty WHERE ID = 1", false },
        { "the text is replaced by a longer one", "UPDATE Texty SET Text = Text || 'y' WHERE ID = 1", false },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        LongValueFixture f(text);
        const auto v = f.rs->longValue(QStringLiteral("Text"));
        bool whole = true;
        // The first reading is a piece, so whole must become false.
        ASSERT_EQ(v->textStart(10, &whole), QStringLiteral("xxxxxxxxxx"));
        EXPECT_FALSE(whole);
        // Releases whatever the value holds between readings. The later reads must find the row
        // again by themselves.
        v->release();
        f.rs->moveNext();
        if (r.change) {
            ASSERT_TRUE(f.db->execute(QString::fromLatin1(r.change))) << f.db->errorString().toStdString();
        }
        // After the row was deleted or its text made longer, the value cannot be read, and text()
        // returns nullopt with an error message.
        const std::optional<QString> again = v->text();
        EXPECT_EQ(again.has_value(), r.readable);
        if (again) {
            EXPECT_EQ(*again, text);
        } else {
            EXPECT_FALSE(v->errorString().isEmpty());
        }
        // textStart follows the same rule: a piece when the row is readable, nothing when it is
        // not.
        EXPECT_EQ(v->textStart(4, &whole).isEmpty(), !r.readable);
    }
}

TEST(LongValue, NullNumbersQueriesAndMissingRowsAreReadWhole)
{
    LongValueFixture f(QStringLiteral("text"));
    bool whole = false;
    // Row 2 holds Null, which reads as a whole value of size 0.
    f.rs->seek(QStringLiteral("="), 2);
    const auto null = f.rs->longValue(QStringLiteral("Text"));
    EXPECT_EQ(null->size(), 0);
    EXPECT_EQ(null->textStart(10, &whole), QString());
    EXPECT_TRUE(whole);

    f.rs->seek(QStringLiteral("="), 3);
    // The number 42 is read as its text.
    EXPECT_EQ(f.rs->longValue(QStringLiteral("text"))->text(), QStringLiteral("42"));

    // A value from a query recordset is read in pieces the same way.
    auto query = f.db->openRecordset(QStringLiteral("SELECT Text FROM Texty WHERE ID = ?"), { 1 });
    EXPECT_EQ(query->longValue(QStringLiteral("Text"))->textStart(2, &whole), QStringLiteral("te"));
    EXPECT_FALSE(whole);

    // Key 9 does not exist, so there is no current row; size -1 marks a value that cannot be read
    // at all.
    f.rs->seek(QStringLiteral("="), 9);
    const auto none = f.rs->longValue(QStringLiteral("Text"));
    EXPECT_EQ(none->size(), -1);
    EXPECT_EQ(none->text(), std::nullopt);
    // An unknown field gives the same size of -1.
    EXPECT_EQ(f.rs->longValue(QStringLiteral("Nic"))->size(), -1);

    // One opened before the database closes cannot read after it.
    f.rs->seek(QStringLiteral("="), 1);
    const auto late = f.rs->longValue(QStringLiteral("Text"));
    // Closing the database makes a value taken earlier unreadable, with size -1.
    f.db->close();
    EXPECT_EQ(late->size(), -1);
    EXPECT_EQ(late->text(), std::nullopt);
}

// A value kept for a later reader (a picture drawn after the loading screen has closed its
// data control) reads from a database read whole into memory after every holder of it is
// gone or closed; a database on disk is never kept open for it.
TEST(LongValue, AKeptValueOutlivesOnlyADatabaseReadWhole)
{
    // The bytes follow a repeating pattern, so a shifted or misplaced read shows.
    QByteArray obr(300 * 1024, Qt::Uninitialized);
    for (qsizetype i = 0; i < obr.size(); ++i)
        obr[i] = char(i * 7 % 251);
    const struct {
        const char *name;
        bool readOnly;
    } kCases[] = { { "read-only, read whole", true }, { "read-write, on disk", false } };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ZUr.bj"));
        ASSERT_TRUE(makeDatabase(path, "CREATE TABLE TabObr (obr BLOB);"));
        {
            auto db = Database::open(path);
            ASSERT_TRUE(db);
            ASSERT_TRUE(db->execute(QStringLiteral("INSERT INTO TabObr VALUES (x'0101'), (?)"), { obr }));
        }
        DataControl data;
        data.setReadOnly(c.readOnly);
        data.setDatabaseName(path);
        data.setRecordSource(QStringLiteral("TabObr"));
        ASSERT_TRUE(data.refresh());
        ASSERT_TRUE(data.moveLast());
        // The value the control keeps for the current, last row, taken before the control is
        // closed.
        const std::shared_ptr<LongValue> kept = data.keptValue(QStringLiteral("obr"));
        // Through the recordset itself, then closing its database outright.
        auto db = Database::open(path, nullptr, c.readOnly ? OpenMode::ReadOnly : OpenMode::ReadWrite);
        ASSERT_TRUE(db);
        auto rs = db->openRecordset(QStringLiteral("TabObr"));
        ASSERT_TRUE(rs->moveLast());
        const std::shared_ptr<LongValue> value = rs->longValue(QStringLiteral("obr"));
        ASSERT_EQ(value->size(), obr.size());
        // The test expects the value to keep its database only when that database was opened
        // read-only.
        EXPECT_EQ(value->keepDatabase(), c.readOnly);
        data.close();
        db->close();
        rs.reset();
        db.reset();
        // kept was set before the closes, so this checks that keptValue returns null for a
        // read-write control.
        EXPECT_EQ(kept != nullptr, c.readOnly);

        QByteArray piece(4096, Qt::Uninitialized);
        // Reading the last 4096 bytes succeeds only on the read-only path. On the read-write path
        // the closed database gives the error below.
        EXPECT_EQ(value->read(obr.size() - 4096, 4096, piece.data()), c.readOnly);
        if (!c.readOnly) {
            EXPECT_EQ(value->errorString(), QStringLiteral("database is closed"));
            continue;
        }
        EXPECT_EQ(piece, obr.right(4096));
        QByteArray whole(obr.size(), Qt::Uninitialized);
        ASSERT_TRUE(kept->read(0, whole.size(), whole.data()));
        EXPECT_EQ(whole, obr);
        // Exactly what is asked or nothing: bytes past the end are no short read.
        EXPECT_FALSE(kept->read(obr.size() - 10, 11, whole.data()));
        EXPECT_FALSE(kept->read(-1, 1, whole.data()));
        EXPECT_TRUE(kept->read(obr.size(), 0, whole.data()));
    }
}
