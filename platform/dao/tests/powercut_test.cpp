// A kill or a power cut at any moment of the program's writes. A file system of the test's
// own (an SQLite file layer over the real one) notes, for each file, what was flushed to the
// disk and the writes since. At every write and flush it takes what the disk would hold if the
// program were killed there (every write reached the system) and if the power went (none, or
// some, of the writes since the last flush reached the disk); each such disk must open whole,
// with the last saved note or the one being saved.
#include "platform/dao/database.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <functional>
#include <new>
#include <vector>

using namespace platform::dao;

namespace {

// One file the disk keeps: what it held at its last flush and the writes since.
struct Soubor {
    struct Zapis {
        qint64 offset;
        QByteArray data; // empty: a truncation to offset
    };
    bool existed = false; // false: the disk has no such file (never flushed, or deleted)
    QByteArray flushed;
    std::vector<Zapis> pending;
};

// What a disk holds after the cut: file name -> bytes.
using Disk = QHash<QString, QByteArray>;

struct Vrstva {
    sqlite3_vfs vfs {};
    sqlite3_vfs *real = nullptr;
    QHash<QString, Soubor> files; // by file name
    int syncs = 0;
    std::function<void()> afterChange;

    static Vrstva *of(sqlite3_vfs *v) { return static_cast<Vrstva *>(v->pAppData); }

    QByteArray read(const QString &path) const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The disk after a cut: every pending write kept with the chance given (1: a kill).
    Disk cut(double keep, quint32 seed) const
    {
        QRandomGenerator random(seed);
        Disk disk;
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            const Soubor &s = it.value();
            bool exists = s.existed;
            QByteArray bytes = s.flushed;
            for (const Soubor::Zapis &z : s.pending) {
                if (keep < 1 && random.generateDouble() >= keep)
                    continue;
                exists = true;
                if (z.data.isEmpty()) {
                    bytes.truncate(z.offset);
                } else {
                    if (bytes.size() < z.offset + z.data.size())
                        bytes.resize(z.offset + z.data.size(), '\0');
                    bytes.replace(z.offset, z.data.size(), z.data);
                }
            }
            if (exists)
                disk.insert(QFileInfo(it.key()).fileName(), bytes);
        }
        return disk;
    }
};

struct Handle {
    sqlite3_file base;
    Vrstva *vrstva;
    QString path; // empty: a file the disk need not keep (the shared-memory index)
    sqlite3_file *real() { return reinterpret_cast<sqlite3_file *>(this + 1); }
};

Handle *handle(sqlite3_file *f)
{
    return reinterpret_cast<Handle *>(f);
}

void changed(Handle *h)
{
    if (h->vrstva->afterChange)
        h->vrstva->afterChange();
}

int xClose(sqlite3_file *f)
{
    handle(f)->path.~QString();
    return handle(f)->real()->pMethods->xClose(handle(f)->real());
}
int xRead(sqlite3_file *f, void *p, int n, sqlite3_int64 o)
{
    return handle(f)->real()->pMethods->xRead(handle(f)->real(), p, n, o);
}
int xWrite(sqlite3_file *f, const void *p, int n, sqlite3_int64 o)
{
    Handle *h = handle(f);
    const int rc = h->real()->pMethods->xWrite(h->real(), p, n, o);
    if (rc == SQLITE_OK && !h->path.isEmpty()) {
        h->vrstva->files[h->path].pending.push_back({ o, QByteArray(static_cast<const char *>(p), n) });
        changed(h);
    }
    return rc;
}
int xTruncate(sqlite3_file *f, sqlite3_int64 size)
{
    Handle *h = handle(f);
    const int rc = h->real()->pMethods->xTruncate(h->real(), size);
    if (rc == SQLITE_OK && !h->path.isEmpty()) {
        h->vrstva->files[h->path].pending.push_back({ size, QByteArray() });
        changed(h);
    }
    return rc;
}
int xSync(sqlite3_file *f, int flags)
{
    Handle *h = handle(f);
    const int rc = h->real()->pMethods->xSync(h->real(), flags);
    if (rc == SQLITE_OK && !h->path.isEmpty()) {
        Soubor &s = h->vrstva->files[h->path];
        s.existed = true;
        s.flushed = h->vrstva->read(h->path);
        s.pending.clear();
        ++h->vrstva->syncs;
        changed(h);
    }
    return rc;
}
int xFileSize(sqlite3_file *f, sqlite3_int64 *size)
{
    return handle(f)->real()->pMethods->xFileSize(handle(f)->real(), size);
}
int xLock(sqlite3_file *f, int l)
{
    return handle(f)->real()->pMethods->xLock(handle(f)->real(), l);
}
int xUnlock(sqlite3_file *f, int l)
{
    return handle(f)->real()->pMethods->xUnlock(handle(f)->real(), l);
}
int xCheckReservedLock(sqlite3_file *f, int *out)
{
    return handle(f)->real()->pMethods->xCheckReservedLock(handle(f)->real(), out);
}
int xFileControl(sqlite3_file *f, int op, void *arg)
{
    return handle(f)->real()->pMethods->xFileControl(handle(f)->real(), op, arg);
}
int xSectorSize(sqlite3_file *f)
{
    return handle(f)->real()->pMethods->xSectorSize(handle(f)->real());
}
int xDeviceCharacteristics(sqlite3_file *f)
{
    return handle(f)->real()->pMethods->xDeviceCharacteristics(handle(f)->real());
}
int xShmMap(sqlite3_file *f, int page, int size, int extend, void volatile **p)
{
    return handle(f)->real()->pMethods->xShmMap(handle(f)->real(), page, size, extend, p);
}
int xShmLock(sqlite3_file *f, int offset, int n, int flags)
{
    return handle(f)->real()->pMethods->xShmLock(handle(f)->real(), offset, n, flags);
}
void xShmBarrier(sqlite3_file *f)
{
    handle(f)->real()->pMethods->xShmBarrier(handle(f)->real());
}
int xShmUnmap(sqlite3_file *f, int deleteFlag)
{
    return handle(f)->real()->pMethods->xShmUnmap(handle(f)->real(), deleteFlag);
}

// No mapped reads: every read goes through xRead.
int xFetch(sqlite3_file *, sqlite3_int64, int, void **p)
{
    *p = nullptr;
    return SQLITE_OK;
}
int xUnfetch(sqlite3_file *, sqlite3_int64, void *)
{
    return SQLITE_OK;
}

const sqlite3_io_methods kMethods = { 3, xClose, xRead, xWrite, xTruncate, xSync, xFileSize, xLock, xUnlock,
    xCheckReservedLock, xFileControl, xSectorSize, xDeviceCharacteristics, xShmMap, xShmLock, xShmBarrier,
    xShmUnmap, xFetch, xUnfetch };

int xOpen(sqlite3_vfs *v, const char *name, sqlite3_file *f, int flags, int *outFlags)
{
    Vrstva *vrstva = Vrstva::of(v);
    Handle *h = handle(f);
    h->vrstva = vrstva;
    new (&h->path) QString();
    const int rc = vrstva->real->xOpen(vrstva->real, name, h->real(), flags, outFlags);
    if (rc != SQLITE_OK) {
        h->path.~QString();
        h->base.pMethods = nullptr;
        return rc;
    }
    if (name && (flags & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_WAL))) {
        h->path = QString::fromUtf8(name);
        if (!vrstva->files.contains(h->path)) {
            // A file there before the layer saw it is on the disk as it stands.
            Soubor s;
            s.existed = QFile::exists(h->path);
            s.flushed = vrstva->read(h->path);
            vrstva->files.insert(h->path, s);
        }
    }
    h->base.pMethods = &kMethods;
    return SQLITE_OK;
}

int xDelete(sqlite3_vfs *v, const char *name, int syncDir)
{
    Vrstva *vrstva = Vrstva::of(v);
    const int rc = vrstva->real->xDelete(vrstva->real, name, syncDir);
    const QString path = QString::fromUtf8(name);
    if (rc == SQLITE_OK && vrstva->files.contains(path)) {
        // Taken as gone from the disk at once: a journal that disappears early is the harder case.
        vrstva->files[path] = Soubor();
        if (vrstva->afterChange)
            vrstva->afterChange();
    }
    return rc;
}

int xAccess(sqlite3_vfs *v, const char *name, int flags, int *out)
{
    return Vrstva::of(v)->real->xAccess(Vrstva::of(v)->real, name, flags, out);
}
int xFullPathname(sqlite3_vfs *v, const char *name, int n, char *out)
{
    return Vrstva::of(v)->real->xFullPathname(Vrstva::of(v)->real, name, n, out);
}
int xRandomness(sqlite3_vfs *v, int n, char *out)
{
    return Vrstva::of(v)->real->xRandomness(Vrstva::of(v)->real, n, out);
}
int xSleep(sqlite3_vfs *v, int us)
{
    return Vrstva::of(v)->real->xSleep(Vrstva::of(v)->real, us);
}
int xCurrentTime(sqlite3_vfs *v, double *out)
{
    return Vrstva::of(v)->real->xCurrentTime(Vrstva::of(v)->real, out);
}
int xGetLastError(sqlite3_vfs *v, int n, char *out)
{
    return Vrstva::of(v)->real->xGetLastError(Vrstva::of(v)->real, n, out);
}
int xCurrentTimeInt64(sqlite3_vfs *v, sqlite3_int64 *out)
{
    return Vrstva::of(v)->real->xCurrentTimeInt64(Vrstva::of(v)->real, out);
}

// The layer as the default file system while it lives.
class VlastniDisk {
public:
    VlastniDisk()
    {
        v.real = sqlite3_vfs_find("unix");
        v.vfs = { 2, int(sizeof(Handle)) + v.real->szOsFile, v.real->mxPathname, nullptr, "powercut", &v,
            xOpen, xDelete, xAccess, xFullPathname, nullptr, nullptr, nullptr, nullptr, xRandomness, xSleep,
            xCurrentTime, xGetLastError, xCurrentTimeInt64, nullptr, nullptr, nullptr };
        sqlite3_vfs_register(&v.vfs, 1);
    }
    ~VlastniDisk()
    {
        sqlite3_vfs_unregister(&v.vfs);
        sqlite3_vfs_register(v.real, 1);
    }
    Vrstva v;
};

struct Stav {
    const char *ulozena; // the note saved last
    const char *ukladana; // the note being saved, or nullptr
};

// Whether the disk opens whole and holds one of the notes the moment allows.
::testing::AssertionResult celistvy(const Disk &disk, const Stav &stav, const QString &kde)
{
    QTemporaryDir dir;
    for (auto it = disk.cbegin(); it != disk.cend(); ++it) {
        QFile f(dir.filePath(it.key()));
        if (!f.open(QIODevice::WriteOnly) || f.write(it.value()) != it.value().size())
            return ::testing::AssertionFailure() << "cannot write " << kde.toStdString();
    }
    sqlite3 *db = nullptr;
    const QByteArray name = QFile::encodeName(dir.filePath(QStringLiteral("Vesk.drc")));
    sqlite3_open_v2(name.constData(), &db, SQLITE_OPEN_READWRITE, "unix");
    QString check;
    QString note = QStringLiteral("<none>");
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW)
            check += QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
    else
        check = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(st);
    if (sqlite3_prepare_v2(db, "SELECT Vlastni FROM Kniha WHERE ID = 1", -1, &st, nullptr) == SQLITE_OK
        && sqlite3_step(st) == SQLITE_ROW)
        note = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    sqlite3_close(db);
    if (check != u"ok")
        return ::testing::AssertionFailure() << kde.toStdString() << ": " << check.toStdString();
    const auto jako = [&note](const char *text) { return text && note.startsWith(QString::fromUtf8(text)); };
    if (!jako(stav.ulozena) && !jako(stav.ukladana))
        return ::testing::AssertionFailure()
            << kde.toStdString() << ": the note is " << note.left(30).toStdString();
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(PowerCut, AtAnyMomentTheFileStaysWholeAndASavedNoteStays)
{
    VlastniDisk disk;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Vesk.drc"));
    {
        sqlite3 *raw = nullptr;
        ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(path).constData(), &raw,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, "unix"),
            SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(raw,
                      "CREATE TABLE Kniha (ID INTEGER PRIMARY KEY, Nazev TEXT, Vlastni TEXT);"
                      "INSERT INTO Kniha VALUES (1, 'Guláš', 'žádná'), (2, 'Kaše', NULL);"
                      "CREATE TABLE Strom (ID TEXT PRIMARY KEY, Label TEXT, Odkazy TEXT);",
                      nullptr, nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close(raw);
    }
    std::unique_ptr<Database> db = Database::open(path);
    ASSERT_TRUE(db);

    Stav stav { "žádná", nullptr };
    int okamziku = 0;
    int chyb = 0;
    disk.v.afterChange = [&] {
        ++okamziku;
        const struct {
            const char *name;
            double keep;
        } cuts[] = { { "kill", 1 }, { "power cut, nothing unflushed kept", 0 },
            { "power cut, some unflushed kept", 0.5 } };
        for (const auto &c : cuts) {
            const auto result = celistvy(disk.v.cut(c.keep, quint32(okamziku)), stav,
                QStringLiteral("%1 at moment %2").arg(QLatin1String(c.name)).arg(okamziku));
            if (!result && ++chyb <= 5)
                ADD_FAILURE() << result.message();
        }
    };

    // A note of many pages, so that a cut may fall between them.
    const auto uloz = [&](const char *text) {
        stav.ukladana = text;
        const QString note = QString::fromUtf8(text) + QStringLiteral(" lorem").repeated(3000);
        const int pred = disk.v.syncs;
        {
            Transaction t(*db);
            ASSERT_TRUE(t.isActive());
            ASSERT_TRUE(db->execute(QStringLiteral("UPDATE Kniha SET Vlastni = ? WHERE ID = 1"), { note }));
            ASSERT_TRUE(t.commit()) << t.errorString().toStdString();
        }
        EXPECT_GT(disk.v.syncs, pred) << "a saved note must be on the disk before the save returns";
        stav = { text, nullptr };
    };
    const auto hledej = [&](int n) {
        const int pred = disk.v.syncs;
        Transaction t(*db, Durability::Unflushed);
        ASSERT_TRUE(t.isActive());
        ASSERT_TRUE(db->execute(QStringLiteral("DELETE * FROM Strom WHERE ID LIKE '0*'")));
        for (int r = 1; r <= n; ++r)
            ASSERT_TRUE(db->execute(QStringLiteral("INSERT INTO Strom VALUES (?, ?, ?)"),
                { QStringLiteral("0%1").arg(r, 2, 10, QLatin1Char('0')), QStringLiteral("Sůl %1").arg(r),
                    r }))
                << db->errorString().toStdString();
        ASSERT_TRUE(t.commit()) << t.errorString().toStdString();
        EXPECT_EQ(disk.v.syncs, pred) << "the search's rows are not worth a wait for the disk";
    };

    uloz("první");
    hledej(40);
    hledej(3);
    uloz("druhá");
    hledej(84);
    uloz("třetí");
    hledej(1);
    db.reset(); // the end of the program
    EXPECT_GT(okamziku, 20);
    EXPECT_EQ(chyb, 0);
    disk.v.afterChange = nullptr;
}
