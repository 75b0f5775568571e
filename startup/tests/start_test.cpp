/*
 * Tests the start of the program in basVesk and its helpers. The cases cover the keyboard switch,
 * settings values, the media root search with its drive-letter and disc prompts, Main stopping at
 * the disc or at a book it cannot use, the Windows version check and the resolution question. Each
 * case writes an application folder with AppFolder. Dotazy records every message box as text, a
 * bar and a style number, feeds the scripted answers and counts ends in konce. Most tests run a
 * table of rows under SCOPED_TRACE and then read the start's globals, such as CestaMedia, Databaze
 * and PuvodniRozliseni.
 */
#include "platform/dao/czech.h"
#include "platform/system/display.h"
#include "platform/system/machine.h"
#include "startup/basStart.h"
#include "startup/basVesk.h"
#include "startup/basWinVer.h"
#include "startup/frmSplash.h"
#include "startup/tests/startfixture.h"
#include "tests/kit/cisty_beh.h"
#include "tests/kit/schema.h"
#include "tests/maly_disk.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sqlite3.h>

using namespace startfixture;

namespace {
// Both groups use kit::CistyBeh unchanged; the two names only group the tests.
class Start : public kit::CistyBeh { };
class DisplayMode : public kit::CistyBeh { };
}

TEST_F(Start, KeyboardSwitchIsTheWholeCommandLine)
{
    struct Row {
        const char *line;
        bool expected;
    };
    // JeRezimS accepts only s, /s or -s, in either case, as the whole line. A blank on either
    // side, a doubled dash, a second word, a backslash or an empty line all answer false.
    const Row rows[] = {
        { "s", true },
        { "S", true },
        { "/s", true },
        { "/S", true },
        { "-s", true },
        { "-S", true },
        { " s", false },
        { "s ", false },
        { "--s", false },
        { "s x", false },
        { "", false },
        { "\\s", false },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.line);
        EXPECT_EQ(basVesk::JeRezimS(QString::fromUtf8(r.line)), r.expected);
    }
}

TEST_F(Start, RegistryValuesLoseTheirBlanksOnly)
{
    AppFolder app;
    // The quotes around a value go and the spaces inside them are trimmed, but the tab before 800
    // stays. A missing key, or empty settings, gives an empty QString.
    app.settings(QStringLiteral("[Registry]\nCDPath=\"  E:\\Vesk\\  \"\nResolution=\"\t800,600\"\n"));
    EXPECT_EQ(basVesk::CtiRegistr(QStringLiteral("CDPath")), QStringLiteral("E:\\Vesk\\"));
    EXPECT_EQ(basVesk::CtiRegistr(QStringLiteral("Resolution")), QStringLiteral("\t800,600"));
    EXPECT_EQ(basVesk::CtiRegistr(QStringLiteral("Missing")), QString());
    app.settings(QString());
    EXPECT_EQ(basVesk::CtiRegistr(QStringLiteral("CDPath")), QString());
}

namespace {
// The two texts the media search shows, each written as Dotazy records it: text, a bar, then the
// style number.
const char *kNeniCd = "Toto není CD ROM mechanika!|16";
const char *kVlozte = "Vložte prosím CD MORIVALE Vesky|65";
}

TEST_F(Start, MediaRoot)
{
    // Each row sets the drive map and the files and scripts the boxes' answers. It then expects
    // the root left in basVesk::CestaMedia, whether the start goes on, and which boxes showed, in
    // order.
    struct Row {
        const char *name;
        const char *ini; // drives below the folder: c, d, e
        QStringList files;
        std::optional<QString> typed; // the input box's answer; nullopt: it must not show
        QList<int> answers; // to the program's message boxes
        QStringList typedLater; // the input box's answers when it asks again
        const char *root;
        bool goesOn;
        QStringList boxes;
    };
    // cd2 serves every row with an empty ini. It maps C, D and E to the folders c, d and e and
    // lists both D and E as CD drives, so the search has to ask which one.
    const QString cd2 = QStringLiteral("[Drives]\nC=c\nD=d\nE=e\n[CDROM]\nDrives=DE\n");
    const Row rows[] = {
        { "both developer markers", "[Drives]\nC=c\nD=d\n[CDROM]\nDrives=D\n",
            { "c/qoxqoxqox.txt", "c/qoxqoxqoxCD.txt" }, std::nullopt, {}, {}, "c:\\palit\\", true, {} },
        { "the CD marker alone", "[Drives]\nC=c\nD=d\n[CDROM]\nDrives=D\n", { "c/QOXQOXQOXcd.TXT" },
            std::nullopt, {}, {}, "", true, {} },
        { "CDPath on a CD drive beats the scan",
            "[Drives]\nC=c\nD=d\nE=e\n[CDROM]\nDrives=DE\n[Registry]\nCDPath= e:\\ \n", { "e/Hudba.wav" },
            std::nullopt, {}, {}, "e:\\", true, {} },
        { "CDPath on a fixed drive is passed over",
            "[Drives]\nC=c\nD=d\n[CDROM]\nDrives=D\n[Registry]\nCDPath=C:\\\n", { "d/HUDBA.WAV" },
            std::nullopt, {}, {}, "D:\\", true, {} },
        { "one CD drive", "[Drives]\nC=c\nD=d\n[CDROM]\nDrives=D\n", { "d/Hudba.wav" }, std::nullopt, {}, {},
            "D:\\", true, {} },
        { "two CD drives, typed e", "", { "e/Hudba.wav" }, QStringLiteral("e"), {}, {}, "e:\\", true,
            { "input" } },
        { "two CD drives, typed E:", "", { "e/Hudba.wav" }, QStringLiteral("E:"), {}, {}, "E:\\", true,
            { "input" } },
        { "two CD drives, typed e:\\ with blanks", "", { "e/Hudba.wav" }, QStringLiteral(" e:\\ "), {}, {},
            "e:\\", true, { "input" } },
        // A cancelled or empty answer ends the start as Storno does: no relative root ":\".
        { "two CD drives, nothing typed", "", { "e/Hudba.wav" }, QString(), {}, {}, "", false, { "input" } },
        { "two CD drives, blanks typed", "", { "e/Hudba.wav" }, QStringLiteral("   "), {}, {}, "", false,
            { "input" } },
        // Answers that are no drive letter are refused and asked again.
        { "typed 7, then e", "", { "e/Hudba.wav" }, QStringLiteral("7"), {}, { QStringLiteral("e") }, "e:\\",
            true, { "input", kNeniCd, "input" } },
        { "typed .., then cancelled", "", { "e/Hudba.wav" }, QStringLiteral(".."), {}, {}, "", false,
            { "input", kNeniCd, "input" } },
        { "typed D:\\.., then ex, then D", "", { "d/Hudba.wav" }, QStringLiteral("D:\\.."), {},
            { QStringLiteral("ex"), QStringLiteral("D") }, "D:\\", true,
            { "input", kNeniCd, "input", kNeniCd, "input" } },
        { "typed :\\, then cancelled", "", {}, QStringLiteral(":\\"), {}, {}, "", false,
            { "input", kNeniCd, "input" } },
        { "two CD drives, typed x", "", { "e/Hudba.wav" }, QStringLiteral("x"), { 6, 6, 6, 2 }, {}, "x:\\",
            false, { "input", kNeniCd, kVlozte, kVlozte, kVlozte } },
        { "no CD drive", "[Drives]\nC=c\n", {}, QStringLiteral("d"), { 6, 2 }, {}, "d:\\", false,
            { "input", kNeniCd, kVlozte } },
        { "no disc in the drive, Storno", "[Drives]\nC=c\n[CDROM]\nDrives=D\n", {}, std::nullopt, { 6, 6, 2 },
            {}, "D:\\", false, { kVlozte, kVlozte, kVlozte } },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        AppFolder app;
        for (const QString &f : r.files)
            app.touch(f);
        // An empty ini string stands for the two-drive map cd2.
        app.settings(*r.ini ? QString::fromUtf8(r.ini) : cd2);
        Dotazy dotazy;
        dotazy.odpovedInputBox = r.typed;
        dotazy.odpovediVstupu = r.typedLater;
        dotazy.odpovediZprav = r.answers;
        kit::beh::media(QStringLiteral("unset"));

        EXPECT_EQ(basVesk::NajdiCestuMedia(), r.goesOn);
        EXPECT_EQ(basVesk::CestaMedia, QString::fromUtf8(r.root));
        // Input boxes are recorded as "input|" followed by their prompt. The prompt is cut off so
        // a row compares only which boxes showed and in what order.
        QStringList boxes = dotazy.zpravy;
        for (QString &b : boxes)
            if (b.startsWith(u"input|"))
                b = QStringLiteral("input");
        EXPECT_EQ(boxes, r.boxes);
        // konce stays 0 in every row: the search only answers whether the start goes on and never
        // ends the program itself.
        EXPECT_EQ(dotazy.konce, 0);
    }
}

TEST_F(Start, TheDiscLoopEndsWhenTheDiscComes)
{
    AppFolder app;
    app.settings(QStringLiteral("[Drives]\nD=d\n[CDROM]\nDrives=D\n"));
    Dotazy dotazy;
    // priZprave runs after each recorded box. Once the second disc prompt is recorded the disc
    // file appears, so the loop ends after two prompts with no Storno, and hudba.WAV is found
    // despite its case.
    dotazy.priZprave = [&] {
        if (dotazy.zpravy.size() == 2)
            app.touch(QStringLiteral("d/hudba.WAV"));
    };
    EXPECT_TRUE(basVesk::NajdiCestuMedia());
    EXPECT_EQ(dotazy.zpravy, (QStringList { kVlozte, kVlozte }));
}

// Each "Ano" at the disc prompt reads vesk.ini and the mount table again: a
// user who mends the file, restores the disc folder or mounts the disc while
// the prompt is open goes on without a restart.
TEST_F(Start, TheDiscPromptReadsTheDriveMapAgain)
{
    struct Row {
        const char *name;
        const char *ini; // at the start; nullptr: no file
        QStringList files; // at the start
        std::optional<QString> typed; // to the drive-letter box; nullopt: it must not show
        std::function<void(AppFolder &)> mend; // while the disc prompt is open
        QStringList boxes;
    };
    const QString cd = QStringLiteral("[Drives]\nD=d\n[CDROM]\nDrives=D\n");
    // ini(text) returns a mender that writes vesk.ini in the folder with that text; it also writes
    // each row's starting file.
    const auto ini = [](const QString &text) {
        return [text](AppFolder &app) {
            QFile f(app.path(QStringLiteral("vesk.ini")));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(text.toUtf8());
        };
    };
    // Only the first row finds the drive map sound and goes straight to the disc prompt. In the
    // others no CD drive is known at first, so the typed letter brings "Toto není…" and then the
    // prompt, during which the mend lets the next pass succeed.
    const Row rows[] = {
        { "the disc folder restored", "[Drives]\nD=d\n[CDROM]\nDrives=D\n", {}, std::nullopt,
            [](AppFolder &app) { app.touch(QStringLiteral("d/Hudba.wav")); }, { kVlozte } },
        { "a missing vesk.ini written", nullptr, { "d/Hudba.wav" }, QStringLiteral("d"), ini(cd),
            { "input", kNeniCd, kVlozte } },
        { "a garbled vesk.ini mended", "[Drives\nD disc\n[CDROM\n", { "d/Hudba.wav" }, QStringLiteral("D"),
            ini(cd), { "input", kNeniCd, kVlozte } },
        { "the disc mounted", "", { "cd/Hudba.wav" }, QStringLiteral("d"),
            [](AppFolder &app) {
                QFile f(app.path(QStringLiteral("mounts")));
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                // The line has the layout of /proc/mounts: device, the folder's cd subfolder as
                // mount point, type iso9660, options and two zeros.
                f.write(("/dev/sr0 " + QFile::encodeName(app.path(QStringLiteral("cd")))
                    + " iso9660 ro,nosuid 0 0\n"));
            },
            { "input", kNeniCd, kVlozte } },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        AppFolder app;
        for (const QString &f : r.files)
            app.touch(f);
        // Any vesk.ini already present is removed first, so a null ini really starts with no file.
        QFile::remove(app.path(QStringLiteral("vesk.ini")));
        if (r.ini)
            ini(QString::fromUtf8(r.ini))(app);
        // An empty mounts file is passed to setUpMachine together with the folder and vesk.ini.
        // The machine layer reads that table, and the "disc mounted" row can add a line to it
        // later.
        app.touch(QStringLiteral("mounts"));
        platform::system::setUpMachine(
            app.path(), QStringLiteral("vesk.ini"), app.path(QStringLiteral("mounts")));
        Dotazy dotazy;
        dotazy.odpovedInputBox = r.typed;
        dotazy.odpovediZprav
            = { 6, 6, 2 }; // "Toto není..." takes one; Storno ends a loop that does not see the change
        // The mend runs only while the last box is the disc prompt. The next answer to that prompt
        // must therefore read the change; a loop that did not would reach the 2, and
        // NajdiCestuMedia would answer false.
        dotazy.priZprave = [&] {
            if (dotazy.zpravy.last() == QString::fromUtf8(kVlozte))
                r.mend(app);
        };

        EXPECT_TRUE(basVesk::NajdiCestuMedia());
        QStringList boxes = dotazy.zpravy;
        for (QString &b : boxes)
            if (b.startsWith(u"input|"))
                b = QStringLiteral("input");
        EXPECT_EQ(boxes, r.boxes);
        EXPECT_EQ(dotazy.konce, 0);
    }
}

// The instance lock goes to the test's own runtime folder while it runs.
struct RuntimeFolder {
    // Keeps the old XDG_RUNTIME_DIR and points it at the given folder until destruction.
    explicit RuntimeFolder(const QString &folder)
        : m_old(qgetenv("XDG_RUNTIME_DIR"))
    {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
    }
    ~RuntimeFolder()
    {
        // An old value that was empty, or not set at all, is restored as unset.
        if (m_old.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", m_old);
    }
    QByteArray m_old;
};

TEST_F(Start, StornoAtTheDiscEndsWithoutTheEndProcedure)
{
    AppFolder app;
    app.nastav({ 1, 1, 1, 1, 0 });
    app.settings(QStringLiteral("[Drives]\nD=d\n[CDROM]\nDrives=D\n"));
    RuntimeFolder runtime(app.path());
    kit::MediaDoubles prehravace;
    Dotazy dotazy;
    // D is a CD drive with no Hudba.wav under d, so the first box is the disc prompt, and the
    // single answer 2 is the Storno given there.
    dotazy.odpovediZprav = { 2 };

    // Storno makes Main return false after exactly one end, and basVesk::Databaze stays null.
    EXPECT_FALSE(basVesk::Main());
    EXPECT_EQ(dotazy.konce, 1);
    EXPECT_EQ(dotazy.zpravy, QStringList { kVlozte }); // no "Chcete ukončit program?"
    EXPECT_TRUE(prehravace.made.isEmpty()); // no closing video
    EXPECT_EQ(basVesk::Databaze, nullptr);
}

namespace {

// Reads the whole file, or gives an empty array when it cannot be opened, so a missing file and an
// empty one read alike.
QByteArray Obsah(const QString &cesta)
{
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncates the file and answers true only when it opens and every byte is written.
bool Zapis(const QString &cesta, const QByteArray &obsah)
{
    QFile f(cesta);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(obsah) == obsah.size();
}

// The statements run only after the open and platform::dao::installCzech succeed. The handle is
// closed in every case, and sqlite3_close accepts a null handle.
bool Proved(const QString &kniha, const QString &prikaz)
{
    sqlite3 *db = nullptr;
    const bool ok = sqlite3_open(QFile::encodeName(kniha).constData(), &db) == SQLITE_OK
        && platform::dao::installCzech(db)
        && sqlite3_exec(db, prikaz.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// A book of the program with a few recipes, each with a long procedure of its own.
bool KnihaSRecepty(const QString &kniha)
{
    // Ids 1 to 6 each get a procedure of 3000 copies of one letter, b for id 1 through g for id 6,
    // so the recipes spread over several pages.
    QString radky;
    for (int id = 1; id <= 6; ++id)
        radky += QStringLiteral(
            "INSERT INTO Recepty (ID, Nazev, Porce, Recept) VALUES (%1, 'Recept %1', 4, '%2');")
                     .arg(id)
                     .arg(QString(3000, QChar(u'a' + id)));
    // Menu row 11 lists all six recipe ids.
    radky += QStringLiteral("INSERT INTO Menu (ID, Label, Odkazy) VALUES ('1', 'Abecední seznam', ''), "
                            "('11', 'Všechny recepty', '1,2,3,4,5,6,');");
    return kit::vytvorVesk(kniha, radky);
}

// Every file under the folder with its bytes (a folder as "/"), to see that nothing changed.
QMap<QString, QByteArray> Slozka(const QString &slozka)
{
    QMap<QString, QByteArray> obsah;
    QDirIterator it(slozka, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString cesta = it.next();
        obsah.insert(
            QDir(slozka).relativeFilePath(cesta), it.fileInfo().isDir() ? QByteArray("/") : Obsah(cesta));
    }
    return obsah;
}

}

// Every book the start cannot use is refused with its cause in Czech, the engine's words after
// it where it said any, and the folder is left exactly as it was found: the book unchanged,
// nothing beside it. A missing book is never created.
TEST_F(Start, ABookThatCannotBeUsedIsRefusedWithItsCauseAndLeftAsItLay)
{
    struct Row {
        const char *name;
        // Makes the case in the application folder; false: this machine cannot make it.
        std::function<bool(const QString &soubor, MalyDisk *disk)> priprav;
        const char *duvod; // after "Databázi … nelze otevřít. "; nullptr: the missing book's own text
        const char *motor; // the engine's words in brackets; "*": some, "": none
        bool naMalemDisku = false;
    };
    // Holds the object made by the read-only row outside the rows, so it lives while Main runs; it
    // is reset after each row.
    std::optional<SouborJenProCteni> jenProCteni;
    const Row rows[] = {
        { "missing", [](const QString &, MalyDisk *) { return true; }, nullptr, "" },
        { "zero length",
            [](const QString &soubor, MalyDisk *) { return QFile(soubor).open(QIODevice::WriteOnly); },
            "Soubor je prázdný.", "" },
        { "a foreign file",
            [](const QString &soubor, MalyDisk *) {
                // A file starting with MZ and followed by 900 x bytes is not a database.
                return Zapis(soubor, QByteArray("MZ") + QByteArray(900, 'x'));
            },
            "Soubor není databáze.", "file is not a database" },
        { "a garbage header",
            [](const QString &soubor, MalyDisk *) {
                if (!KnihaSRecepty(soubor))
                    return false;
                QByteArray kniha = Obsah(soubor);
                // The first 100 bytes, which are the SQLite header, become one repeated byte. The
                // recipes stay intact, but the file is no longer recognised.
                kniha.replace(0, 100, QByteArray(100, '\x5a'));
                return Zapis(soubor, kniha);
            },
            "Soubor není databáze.", "file is not a database" },
        { "a folder in its place", [](const QString &soubor, MalyDisk *) { return QDir().mkdir(soubor); },
            "Na jejím místě je složka.", "" },
        { "a recipe page overwritten",
            [](const QString &soubor, MalyDisk *) {
                if (!KnihaSRecepty(soubor))
                    return false;
                // 3,000 bytes of the page that holds the first recipe.
                sqlite3 *db = nullptr;
                sqlite3_stmt *st = nullptr;
                int strana = 0;
                // dbstat lists the book's pages, and the first leaf page of Recepty by path holds
                // the first recipe. If dbstat is not built in, the prepare fails, strana stays 0
                // and the row is skipped.
                if (sqlite3_open(QFile::encodeName(soubor).constData(), &db) == SQLITE_OK
                    && sqlite3_prepare_v2(db,
                           "SELECT pageno FROM dbstat WHERE name = 'Recepty' AND pagetype = 'leaf' "
                           "ORDER BY path LIMIT 1",
                           -1, &st, nullptr)
                        == SQLITE_OK
                    && sqlite3_step(st) == SQLITE_ROW)
                    strana = sqlite3_column_int(st, 0);
                sqlite3_finalize(st);
                sqlite3_close(db);
                QByteArray kniha = Obsah(soubor);
                // Pages are taken as 4096 bytes, numbered from 1. Page 3, for example, starts at
                // 8192, and the 3000 bytes written from 8392 stay inside it. Page 1, or a file
                // shorter than the page, refuses the row.
                if (strana < 2 || kniha.size() < strana * 4096)
                    return false;
                kniha.replace((strana - 1) * 4096 + 200, 3000, QByteArray(3000, '\xa5'));
                return Zapis(soubor, kniha);
            },
            "Soubor databáze je poškozený.", "*" },
        { "the program's tables missing",
            [](const QString &soubor, MalyDisk *) {
                // Dropping Menu and Nastav leaves a readable book without those tables; the
                // expected bracket names the missing Menu.
                return KnihaSRecepty(soubor)
                    && Proved(soubor, QStringLiteral("DROP TABLE Menu; DROP TABLE Nastav"));
            },
            "Soubor databáze je poškozený.", "chybí tabulka Menu" },
        { "all rows Null",
            [](const QString &soubor, MalyDisk *) {
                if (!KnihaSRecepty(soubor))
                    return false;
                // For Menu and Recepty the statements from kit::bezPovinnychPrikazy run first,
                // joined with semicolons, and then every value is set to NULL.
                for (const char *tabulka : { "Menu", "Recepty" })
                    if (!Proved(soubor, kit::bezPovinnychPrikazy(QString::fromLatin1(tabulka)).join(u';')))
                        return false;
                return Proved(soubor,
                    QStringLiteral(
                        "UPDATE Menu SET ID = NULL, Label = NULL, Odkazy = NULL; UPDATE Recepty SET "
                        "Nazev = NULL, Porce = NULL, Recept = NULL"));
            },
            "Soubor databáze je poškozený.", "žádný řádek tabulky Menu nemá hodnotu" },
        { "a read-only file",
            [&jenProCteni](const QString &soubor, MalyDisk *) {
                if (!KnihaSRecepty(soubor))
                    return false;
                // emplace puts the object in the outer optional, so it outlives this lambda.
                jenProCteni.emplace(soubor);
                return jenProCteni->ok();
            },
            "Soubor databáze je jen pro čtení.", "attempt to write a readonly database" },
        { "a read-only folder",
            [](const QString &soubor, MalyDisk *disk) {
                return KnihaSRecepty(soubor) && disk->jenProCteni(true);
            },
            "Složka nebo disk s databází je jen pro čtení.", "attempt to write a readonly database", true },
        { "a full disk",
            [](const QString &soubor, MalyDisk *disk) {
                // The book is switched to WAL mode first and the disk is filled after that.
                return KnihaSRecepty(soubor) && Proved(soubor, QStringLiteral("PRAGMA journal_mode = WAL"))
                    && disk->zaplneni();
            },
            "Na disku není volné místo.", "*", true },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        AppFolder app;
        std::optional<MalyDisk> disk;
        if (r.naMalemDisku) {
            // 2 << 20 is 2 MiB, room for the whole application folder; a machine that cannot make
            // the disk skips the row.
            disk.emplace(app.path(), 2 << 20); // the whole application folder on it
            if (!disk->ok())
                continue;
        }
        app.touch(QStringLiteral("d/Hudba.wav"));
        app.settings(QStringLiteral("[Drives]\nD=d\n[CDROM]\nDrives=D\n"));
        const QString soubor = app.path(QStringLiteral("Vesk.drc"));
        // A case this machine cannot build skips the row and drops any read-only object it made.
        if (!r.priprav(soubor, disk ? &*disk : nullptr)) {
            jenProCteni.reset();
            continue;
        }
        // The snapshot is taken after the case is built, so only what Main does is compared.
        const QMap<QString, QByteArray> predtim = Slozka(app.path());
        // The instance lock goes to a separate temporary folder, so it cannot appear in the
        // application folder and upset the comparison.
        QTemporaryDir beh;
        RuntimeFolder runtime(beh.path());
        kit::MediaDoubles prehravace;
        Dotazy dotazy;

        EXPECT_FALSE(basVesk::Main());
        EXPECT_EQ(basVesk::Databaze, nullptr);
        EXPECT_EQ(dotazy.konce, 1);
        ASSERT_EQ(dotazy.zpravy.size(), 1);
        // The path in the message is basVesk::CestaAplikace plus the book's name, with native
        // separators.
        const QString cesta = QDir::toNativeSeparators(basVesk::CestaAplikace + "Vesk.drc");
        const QString zprava = dotazy.zpravy[0];
        if (!r.duvod) {
            EXPECT_EQ(
                zprava, QStringLiteral("Databáze %1 nebyla nalezena. Program bude ukončen.|16").arg(cesta));
        } else {
            const QString zacatek
                = QStringLiteral("Databázi %1 nelze otevřít. %2").arg(cesta, QString::fromUtf8(r.duvod));
            const QString konec = QStringLiteral(" Program bude ukončen.|16");
            EXPECT_TRUE(zprava.startsWith(zacatek) && zprava.endsWith(konec)) << zprava.toStdString();
            // motor is whatever lies between the cause and the ending. For "…poškozený. (abc)
            // Program bude ukončen.|16" it is " (abc)".
            const QString motor = zprava.mid(zacatek.size(), zprava.size() - zacatek.size() - konec.size());
            // "*" needs a bracket with at least one character inside: " ()" has size 3, so the
            // size must be above 3.
            if (QByteArray(r.motor) == "*") {
                EXPECT_TRUE(motor.startsWith(u" (") && motor.endsWith(u')') && motor.size() > 3)
                    << motor.toStdString();
            } else if (*r.motor) {
                EXPECT_EQ(motor, QStringLiteral(" (%1)").arg(QString::fromUtf8(r.motor)));
            } else {
                EXPECT_EQ(motor, QString());
            }
        }
        EXPECT_EQ(Slozka(app.path()), predtim) << "the folder changed";
        // The read-only object and the read-only disk are undone before the next row.
        jenProCteni.reset();
        if (disk)
            disk->jenProCteni(false);
        kit::beh::znovu();
    }
}

// A book damaged on its own, with a log left beside it by a run that never ended: the log
// cannot mend it, so the start refuses it, names the log, and leaves both as they lay.
TEST_F(Start, ADamagedBookWithALeftOverLogIsRefusedAndNamesTheLog)
{
    AppFolder app;
    app.touch(QStringLiteral("d/Hudba.wav"));
    app.settings(QStringLiteral("[Drives]\nD=d\n[CDROM]\nDrives=D\n"));
    const QString soubor = app.path(QStringLiteral("Vesk.drc"));
    const QString zaznam = soubor + QStringLiteral("-wal");
    ASSERT_TRUE(kit::vytvorVesk(soubor));
    {
        // A run killed after a write: its log stays beside the book.
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(soubor).constData(), &db), SQLITE_OK);
        // SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE stops the close from folding the log into the book, so
        // Vesk.drc-wal stays as it would after a killed run.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        EXPECT_EQ(
            sqlite3_exec(db,
                "PRAGMA journal_mode = WAL; INSERT INTO Nastav (ID, Nazev, hodnota) VALUES (1, 'Zvuky', 1)",
                nullptr, nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close(db);
    }
    const auto obsah = [](const QString &cesta) {
        QFile f(cesta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    QByteArray kniha = obsah(soubor);
    // The book must be over three pages long. Every byte from offset 8192, the start of page 3,
    // becomes 0xA5, while pages 1 and 2 stay as written.
    ASSERT_GT(kniha.size(), 3 * 4096);
    for (qsizetype i = 2 * 4096; i < kniha.size(); ++i)
        kniha[i] = char(0xA5);
    {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(kniha) == kniha.size());
    }
    const QByteArray log = obsah(zaznam);
    // The log must exist and hold data for the message to name it.
    ASSERT_FALSE(log.isEmpty());
    RuntimeFolder runtime(app.path());
    kit::MediaDoubles prehravace;
    Dotazy dotazy;

    EXPECT_FALSE(basVesk::Main());
    const QString cesta = QDir::toNativeSeparators(basVesk::CestaAplikace + "Vesk.drc");
    ASSERT_EQ(dotazy.zpravy.size(), 1);
    const QString zprava = dotazy.zpravy[0];
    EXPECT_TRUE(zprava.startsWith(
        QStringLiteral("Databázi %1 nelze otevřít. Soubor databáze je poškozený. (").arg(cesta)))
        << zprava.toStdString();
    EXPECT_TRUE(
        zprava.endsWith(QStringLiteral(") Záznam změn %1, který vedle ní zůstal z dřívějšího běhu, ji "
                                       "neopraví; nic nebylo změněno. Program bude ukončen.|16")
                            .arg(cesta + QStringLiteral("-wal"))))
        << zprava.toStdString();
    // Both files are compared byte for byte with what was written before Main ran.
    EXPECT_EQ(obsah(soubor), kniha);
    EXPECT_EQ(obsah(zaznam), log);
    EXPECT_EQ(basVesk::Databaze, nullptr);
}

TEST(WinVer, NewerThanWindows95)
{
    using platform::system::OsVersion;
    struct Row {
        const char *name;
        std::optional<OsVersion> version;
        std::optional<bool> expected;
    };
    // Among these rows only { 1, 4, 0 } and { 0, 3, 10 } answer false, and the other known
    // versions answer true. A missing version gives nullopt rather than a guess.
    const Row rows[] = {
        { "Windows 95", OsVersion { 1, 4, 0 }, false },
        { "Windows 98", OsVersion { 1, 4, 10 }, true },
        { "Windows ME", OsVersion { 1, 4, 90 }, true },
        { "NT 4.0", OsVersion { 2, 4, 0 }, true },
        { "Win32s", OsVersion { 0, 3, 10 }, false },
        { "query failed", std::nullopt, std::nullopt },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(basWinVer::JeNovejsiWindows(r.version), r.expected);
    }
    // Called without a version, the function queries this machine.
    EXPECT_EQ(basWinVer::JeNovejsiWindows(), true); // this machine answers as the NT family
}

namespace {
// The opening of the resolution question; the setting it shows follows, up to the first carriage
// return.
const char *kOtazka
    = "Program je koncipován pro spouštění v rozlišení 800 x 600, Váš počítač má nastaveno rozlišení ";
}

TEST_F(DisplayMode, TheQuestionIsAskedOnlyOffTheDesignedScreen)
{
    struct Row {
        const char *s;
        double w, h;
        bool asks;
    };
    // The rows treat 12000 x 9000 as the designed screen, which asks nothing whatever is stored.
    // Away from it, stored 800,600 asks only when both sides differ, as at 15360 x 11520 but not
    // at 12000 x 11520. Any other stored value asks even when one side matches, as 800,768 at
    // 12000 x 11520 does.
    const Row rows[] = {
        { "800,600", 12000, 9000, false },
        { "1024,768", 12000, 9000, false },
        { "800,600", 15360, 11520, true },
        { "800,600", 12000, 11520, false },
        { "800,600", 15360, 9000, false },
        { "800,768", 12000, 11520, true },
        { "1024,768", 15360, 9000, true },
        { "800,600", 9600, 7200, true },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(std::string(r.s) + " " + std::to_string(r.w) + "x" + std::to_string(r.h));
        EXPECT_EQ(basVesk::PtatSeNaRozliseni(QString::fromUtf8(r.s), r.w, r.h), r.asks);
    }
}

TEST_F(DisplayMode, CheckAndRestore)
{
    struct Row {
        const char *name;
        const char *stored; // Resolution in the settings; nullptr: none
        QSize monitor;
        int twips;
        QList<int> answers;
        QStringList asked; // the style of each question, and the setting shown in the first
        bool goesOn;
        const char *puvodni;
        bool switched;
    };
    // An answer of 6 to the first question switches the display and sets
    // basVesk::PuvodniRozliseni, and 2 ends the start. An answer of 7 brings a style 20 question,
    // where 6 goes on and 7 ends. With twips 12 a further style 20 question can follow, as the
    // answers 7, 6, 6 show.
    const Row rows[] = {
        { "800 x 600 with small fonts", nullptr, { 800, 600 }, 15, {}, {}, true, "", false },
        { "1024 x 768, Yes", nullptr, { 1024, 768 }, 15, { 6 }, { "1024,768|19" }, true, "1024,768", true },
        { "stored 800,600 on 1024 x 768, Yes", "800,600", { 1024, 768 }, 15, { 6 }, { "800,600|19" }, true,
            "1024,768", true },
        { "stored 640,480, Yes", "640,480", { 1024, 768 }, 15, { 6 }, { "640,480|19" }, true, "640,480",
            true },
        { "one side matching, stored 800,600", "800,600", { 800, 768 }, 15, {}, {}, true, "", false },
        { "one side matching, none stored", nullptr, { 800, 768 }, 15, { 6 }, { "800,768|19" }, true,
            "800,768", true },
        { "Cancel", nullptr, { 1024, 768 }, 15, { 2 }, { "1024,768|19" }, false, "", false },
        { "No, then go on", nullptr, { 1024, 768 }, 15, { 7, 6 }, { "1024,768|19", "20" }, true, "", false },
        { "No, then No", nullptr, { 1024, 768 }, 15, { 7, 7 }, { "1024,768|19", "20" }, false, "", false },
        { "large fonts, go on twice", nullptr, { 800, 600 }, 12, { 7, 6, 6 }, { "800,600|19", "20", "20" },
            true, "", false },
        { "large fonts, Yes then No", nullptr, { 800, 600 }, 12, { 6, 7 }, { "800,600|19", "20" }, false,
            "800,600", true },
        { "large fonts warning alone", "800,600", { 1000, 750 }, 12, { 7 }, { "20" }, false, "", false },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        AppFolder app;
        app.settings(r.stored ? QStringLiteral("[Registry]\nResolution=%1\n").arg(QString::fromUtf8(r.stored))
                              : QString());
        QList<bool> display;
        // Records every switch of the display, true when switched and false when switched back.
        platform::system::setFullScreenHandler([&](bool on) { display << on; });
        platform::system::setDisplayForTesting(r.monitor, r.twips);
        Dotazy dotazy;
        dotazy.odpovedi = r.answers;
        // The original resolution starts empty in every row, so the later check sees only what
        // this row set.
        kit::beh::puvodniRozliseni(QString());

        kit::MediaDoubles prehravace;
        frmSplash splash;
        EXPECT_EQ(splash.ZkontrolujObrazovku(), r.goesOn);
        QStringList asked;
        for (const QString &z : dotazy.zpravy) {
            // The style is the text after the last bar. For the resolution question the setting it
            // shows is kept too, as in "1024,768|19".
            const QString style = z.section(u'|', -1);
            asked << (z.startsWith(QString::fromUtf8(kOtazka))
                    ? z.mid(QString::fromUtf8(kOtazka).size()).section(u'\r', 0, 0) + u'|' + style
                    : style);
        }
        EXPECT_EQ(asked, r.asked);
        EXPECT_EQ(basVesk::PuvodniRozliseni, QString::fromUtf8(r.puvodni));
        EXPECT_EQ(platform::system::isDisplaySwitched(), r.switched);

        // Ending now switches back whatever was switched.
        basVesk::UkonciIhned();
        EXPECT_FALSE(platform::system::isDisplaySwitched());
        EXPECT_EQ(display, r.switched ? QList<bool>({ true, false }) : QList<bool>());
        EXPECT_EQ(dotazy.konce, 1);
        kit::beh::znovu();
    }
}
