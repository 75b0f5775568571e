// The build's step that writes the sample into the application folder, run as the build runs
// it but on a folder of the test's own: a book or settings file the user changed survives a
// new sample, which goes beside it, and one line says where; what the user did not change
// is replaced.
#include "platform/dao/czech.h"
#include "platform/dao/database.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <optional>
#include <tuple>

namespace {

// The step as the build runs it; its output (both channels), or nullopt when it failed.
std::optional<QString> runStep(const QString &app, const QString &stage, const QStringList &generatorArgs)
{
    // The two channels are merged so readAll returns the step's whole output as one text, and the
    // checks search that text.
    QProcess step;
    step.setProcessChannelMode(QProcess::MergedChannels);
    // The program named by SAMPLE_CMAKE runs the script in -P mode, and the -D definitions must
    // come before -P to be seen. The generator arguments are joined with ';' into one CMake list.
    step.start(QStringLiteral(SAMPLE_CMAKE),
        { QStringLiteral("-DGENERATOR=" SAMPLE_GENERATOR), QStringLiteral("-DAPP=") + app,
            QStringLiteral("-DSTAGE=") + stage, QStringLiteral("-DARGS=") + generatorArgs.join(u';'),
            QStringLiteral("-P"), QStringLiteral(SAMPLE_STEP_SCRIPT) });
    // The step may run for up to 600000 ms (ten minutes). A timeout, a crash or a nonzero exit all
    // count as failure. ADD_FAILURE does not stop the test by itself; the callers' ASSERT_TRUE on
    // the nullopt does.
    if (!step.waitForFinished(600000) || step.exitStatus() != QProcess::NormalExit || step.exitCode() != 0) {
        ADD_FAILURE() << "the step failed: " << step.readAll().toStdString();
        return std::nullopt;
    }
    return QString::fromUtf8(step.readAll());
}

// Counts the rows of Recepty, or returns -1 when opening, installCzech, preparing or stepping
// fails. sqlite3_close still runs when the open fails, because SQLite can hand back a handle even
// then.
int recipes(const QString &book)
{
    sqlite3 *db = nullptr;
    int n = -1;
    sqlite3_stmt *st = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(book).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && platform::dao::installCzech(db)
        && sqlite3_prepare_v2(db, "SELECT count(*) FROM Recepty", -1, &st, nullptr) == SQLITE_OK
        && sqlite3_step(st) == SQLITE_ROW)
        n = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return n;
}

// Reads through the program's own database layer, the way the program would see the note.
QString note(const QString &book)
{
    auto db = platform::dao::Database::open(book);
    if (!db)
        return QStringLiteral("<cannot open>");
    auto rs = db->openRecordset(QStringLiteral("SELECT Vlastni FROM Recepty WHERE ID = 1"));
    return rs->field(QStringLiteral("Vlastni")).toString();
}

// An unreadable file gives an empty array.
QByteArray bytes(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(SampleStep, KeepsWhatTheUserChangedAndPutsTheNewSampleBeside)
{
    // The generator's output changes between the builds: one recipe more.
    const QStringList first = { QStringLiteral("--recipes"), QStringLiteral("2") };
    // The recipe count (2 or 3) shows which build's book ends up at each path.
    const QStringList second = { QStringLiteral("--recipes"), QStringLiteral("3") };
    const struct Row {
        const char *name;
        // Returns false when it could not make its change, and the test then stops on ASSERT_TRUE.
        std::function<bool(const QString &app)> change; // what the user did meanwhile
        bool bookKept, iniKept;
    } rows[] = {
        { "nothing: both are replaced", [](const QString &) { return true; }, false, false },
        { "the book only opened: its header stamped as the program's start stamps it",
            [](const QString &app) {
                // The change counter, the program's token and the version stamp.
                QFile book(app + QStringLiteral("/Vesk.drc"));
                if (!book.open(QIODevice::ReadWrite))
                    return false;
                // Writes four bytes at each of offsets 24, 60 and 92. The row still expects the
                // book to be replaced, so these header bytes alone must not count as a user's
                // change.
                for (const qint64 field : { 24, 60, 92 })
                    if (!book.seek(field) || book.write("\x5a\xa5\x01\x7f", 4) != 4)
                        return false;
                return true;
            },
            false, false },
        { "a note saved through the program",
            [](const QString &app) {
                auto db = platform::dao::Database::open(app + QStringLiteral("/Vesk.drc"));
                if (!db)
                    return false;
                // Committing before the step runs makes the note reach the file.
                platform::dao::Transaction t(*db);
                return db->execute(
                           QStringLiteral("UPDATE Recepty SET Vlastni = 'Moje poznámka' WHERE ID = 1"))
                    && t.commit();
            },
            true, false },
        { "the settings file mended",
            [](const QString &app) {
                QFile ini(app + QStringLiteral("/vesk.ini"));
                // Appending leaves the book untouched, so only the settings file is expected to be
                // kept.
                return ini.open(QIODevice::Append) && ini.write("[Mechaniky]\nE=/media/cdrom\n") > 0;
            },
            false, true },
        { "the program running on the book (its log beside it)",
            [](const QString &app) {
                // The book's own bytes stay the same, yet a 4096-byte log beside it must make the
                // book count as the user's.
                QFile log(app + QStringLiteral("/Vesk.drc-wal"));
                return log.open(QIODevice::WriteOnly) && log.write(QByteArray(4096, 'x')) == 4096;
            },
            true, false },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // Each row gets its own temporary folder, so no row sees another row's files.
        QTemporaryDir dir;
        const QString app = dir.filePath(QStringLiteral("app")),
                      stage = dir.filePath(QStringLiteral("stage"));
        const std::optional<QString> built = runStep(app, stage, first);
        ASSERT_TRUE(built);
        EXPECT_TRUE(built->contains(QStringLiteral("Vesk.drc: the new sample is %1/Vesk.drc").arg(app)))
            << built->toStdString();
        ASSERT_EQ(recipes(app + QStringLiteral("/Vesk.drc")), 2);
        ASSERT_TRUE(r.change(app));
        // Snapshots taken after the change and before the rebuild; a kept file must still match
        // them byte for byte.
        const QByteArray book = bytes(app + QStringLiteral("/Vesk.drc"));
        const QByteArray ini = bytes(app + QStringLiteral("/vesk.ini"));

        const std::optional<QString> rebuilt = runStep(app, stage, second);
        ASSERT_TRUE(rebuilt);
        const QStringList lines = rebuilt->split(u'\n', Qt::SkipEmptyParts);
        for (const auto &[file, beside, kept] :
            { std::tuple { QStringLiteral("Vesk.drc"), QStringLiteral("Vesk.nova-ukazka.drc"), r.bookKept },
                std::tuple {
                    QStringLiteral("vesk.ini"), QStringLiteral("vesk.nova-ukazka.ini"), r.iniKept } }) {
            SCOPED_TRACE(file.toStdString());
            // Each file must get exactly one output line that mentions "name:".
            const QStringList said = lines.filter(file + u':');
            ASSERT_EQ(said.size(), 1) << rebuilt->toStdString();
            if (kept) {
                EXPECT_EQ(bytes(app + u'/' + file), file == u"Vesk.drc" ? book : ini);
                EXPECT_EQ(said[0],
                    QStringLiteral(
                        "%1: yours is kept at %2/%1; the new sample is %2/%3 (README: Taking the new "
                        "sample book)")
                        .arg(file, app, beside));
                EXPECT_TRUE(QFile::exists(app + u'/' + beside));
            } else {
                EXPECT_EQ(said[0], QStringLiteral("%1: the new sample is %2/%1").arg(file, app));
                // A replaced file must leave no new sample beside it.
                EXPECT_FALSE(QFile::exists(app + u'/' + beside));
            }
        }
        // Example: a kept book still holds 2 recipes and its new sample beside it holds 3; a
        // replaced book holds 3.
        EXPECT_EQ(recipes(app + QStringLiteral("/Vesk.drc")), r.bookKept ? 2 : 3);
        if (r.bookKept) {
            EXPECT_EQ(recipes(app + QStringLiteral("/Vesk.nova-ukazka.drc")), 3);
        }
        if (QString(r.name).startsWith(u"a note")) {
            EXPECT_EQ(note(app + QStringLiteral("/Vesk.drc")), QStringLiteral("Moje poznámka"));
        }
        // The step's other files must be present in every case.
        EXPECT_TRUE(QFile::exists(app + QStringLiteral("/ZUr.bj")));
        EXPECT_TRUE(QFile::exists(app + QStringLiteral("/disc/Hudba.wav")));
    }
}

// The user takes the new sample book as the README says (moving it over the old one): the next
// new sample replaces it again, since it is the build's own.
TEST(SampleStep, ATakenSampleBookIsTheBuildsOwnAgain)
{
    QTemporaryDir dir;
    const QString app = dir.filePath(QStringLiteral("app")), stage = dir.filePath(QStringLiteral("stage"));
    ASSERT_TRUE(runStep(app, stage, { QStringLiteral("--recipes"), QStringLiteral("2") }));
    {
        QFile log(app + QStringLiteral("/Vesk.drc-wal")); // a change of the user's
        // The log marks the book as the user's, so the second build puts its 3-recipe book beside
        // it.
        ASSERT_TRUE(log.open(QIODevice::WriteOnly) && log.write(QByteArray(4096, 'x')) == 4096);
    }
    ASSERT_TRUE(runStep(app, stage, { QStringLiteral("--recipes"), QStringLiteral("3") }));
    // The user drops the log and the old book, then moves the new sample into place.
    ASSERT_TRUE(QFile::remove(app + QStringLiteral("/Vesk.drc-wal")));
    ASSERT_TRUE(QFile::remove(app + QStringLiteral("/Vesk.drc")));
    ASSERT_TRUE(
        QFile::rename(app + QStringLiteral("/Vesk.nova-ukazka.drc"), app + QStringLiteral("/Vesk.drc")));

    const std::optional<QString> out
        = runStep(app, stage, { QStringLiteral("--recipes"), QStringLiteral("4") });
    ASSERT_TRUE(out);
    EXPECT_TRUE(out->contains(QStringLiteral("Vesk.drc: the new sample is %1/Vesk.drc").arg(app)))
        << out->toStdString();
    // The taken book is replaced outright, with no kept-book line and no file beside it.
    EXPECT_EQ(recipes(app + QStringLiteral("/Vesk.drc")), 4);
}
