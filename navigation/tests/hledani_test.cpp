// The ingredient search: the scratch rows it writes into Menu for typed text
// (pattern characters and quotes taken literally, case and blanks ignored,
// the 84-row limit), and the result menu it opens beside menu "12".
#include "navigation/frmMenu_hledani.h"

#include "navigation/ProvedOdkaz.h"
#include "navigation/frmHlavni.h"
#include "navigation/frmMenu.h"
#include "navigation/tests/surovinyfixture.h"
#include "navigation/tests/zachyt_obrazovek.h"
#include "platform/dao/czech.h"
#include "platform/forms/screen.h"
#include "platform/mci/control.h"
#include "startup/basStart.h"
#include "startup/basVesk.h"
#include "tests/kit/cisty_beh.h"
#include "tests/kit/mediadouble.h"
#include "tests/kit/odpovidac.h"
#include "tests/kit/odpovidac_plochy.h"
#include "tests/kit/tisk_qt.h"
#include "tests/maly_disk.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// The rows that are no scratch rows of the search stay as they were.
const QStringList kStaleRadky = { QStringLiteral("1|Sponzor|8"), QStringLiteral("12|Hledání dle surovin|"),
    QStringLiteral("120|Hledání dle surovin|<null>"), QStringLiteral("121|Zadejte surovinu|F") };

// Another program writing the database: from zamkni() to pust() it holds the
// write lock, so the search cannot begin its own.
class Ctenar {
public:
    // Owns one raw sqlite3 handle, so copying is deleted; the destructor closes it, which also
    // rolls back a transaction zamkni left open when a test stops before pust().
    Ctenar() = default;
    Ctenar(const Ctenar &) = delete;
    Ctenar &operator=(const Ctenar &) = delete;
    ~Ctenar() { zavri(); }

    // Opens a second read-write connection on the file and installs platform::dao::installCzech on
    // it before any statement; an ASSERT failure here only leaves this helper, so callers wrap it
    // in ASSERT_NO_FATAL_FAILURE or let the failure be recorded.
    void zamkni(const QString &cesta)
    {
        ASSERT_EQ(
            sqlite3_open_v2(cesta.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        platform::dao::installCzech(m_db);
        // BEGIN IMMEDIATE takes the write lock at once, and the UPDATE that changes nothing adds a
        // write to the open transaction; until pust() commits, writes from other connections get
        // SQLITE_BUSY.
        ASSERT_EQ(sqlite3_exec(m_db, "BEGIN IMMEDIATE; UPDATE Menu SET Label = Label WHERE ID = '1';",
                      nullptr, nullptr, nullptr),
            SQLITE_OK);
    }
    void pust() { sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr); }
    // Nulling the pointer keeps a later destructor call harmless, since sqlite3_close on a null
    // handle does nothing.
    void zavri()
    {
        sqlite3_close(m_db);
        m_db = nullptr;
    }
    sqlite3 *db() const { return m_db; }

private:
    sqlite3 *m_db = nullptr;
};

// Expected Menu contents as "ID|Label|Odkazy" strings, with "<null>" for a Null column: the
// search's rows come first and kStaleRadky last, so IDs such as "00" and "001" precede "1" in the
// listing.
QStringList Vysledky(std::initializer_list<const char *> radky)
{
    QStringList l;
    for (const char *r : radky)
        l << QString::fromUtf8(r);
    l << kStaleRadky;
    return l;
}

// No match writes a single row "00" whose label is also the returned message, with code "F". The
// cases show '*', '?', '#', '[' and quotes matching only themselves; "Rum 4%" finds nothing while
// "Rum 4_" finds the row literally named so. "SŮL M" matches only "sůl mořská", so the text is a
// case-blind prefix of the label.
TEST(HledejSuroviny, TypedTextIsAPlainPrefixWithoutRegardToCase)
{
    const struct {
        const char *nazev;
        const char *text;
        QStringList radky;
        const char *zprava;
    } pripady[] = {
        { "mala pismena", "sůl", Vysledky({ "001|Sůl|10", "002|sůl mořská|11" }), "" },
        { "velka pismena", "SŮL M", Vysledky({ "001|sůl mořská|11" }), "" },
        { "jedna shoda", "cib", Vysledky({ "001|Cibule|7" }), "" },
        { "hvezdicka", "Cukr *", Vysledky({ "001|Cukr *moučka*|13" }), "" },
        { "jen hvezdicka", "*", Vysledky({ "00|Nenalezena žádná surovina|F" }), "Nenalezena žádná surovina" },
        { "otaznik", "Kmín?", Vysledky({ "001|Kmín?|15" }), "" },
        { "mrizka", "Pepř #", Vysledky({ "001|Pepř #1|16" }), "" },
        { "hranata zavorka", "[Směs]", Vysledky({ "001|[Směs] koření|18" }), "" },
        { "otevrena zavorka", "[", Vysledky({ "001|[Směs] koření|18" }), "" },
        { "apostrof", "O'B", Vysledky({ "001|O'Brien sýr|20" }), "" },
        { "uvozovky", "Ovoce \"S", Vysledky({ "001|Ovoce \"Sušené\"|21" }), "" },
        { "procento a podtrzitko", "Rum 4%", Vysledky({ "00|Nenalezena žádná surovina|F" }),
            "Nenalezena žádná surovina" },
        { "podtrzitko doslova", "Rum 4_", Vysledky({ "001|Rum 4_|23" }), "" },
        { "SQL v textu", "x' OR '1'='1", Vysledky({ "00|Nenalezena žádná surovina|F" }),
            "Nenalezena žádná surovina" },
        { "nic", "Xyz", Vysledky({ "00|Nenalezena žádná surovina|F" }), "Nenalezena žádná surovina" },
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        // A fresh fixture for each case keeps the scratch rows of one search from showing up in
        // the next case's expected list.
        SurovinyFixture data;
        ASSERT_TRUE(data.ok());
        EXPECT_EQ(hledani::ZapisVysledky(data.db(), QString::fromUtf8(p.text)), QString::fromUtf8(p.zprava));
        EXPECT_EQ(RadkyMenu(data.db()), p.radky);
    }
}

// 84 results fill three columns; one more gives the message instead.
TEST(HledejSuroviny, AtMost84ResultsAreListed)
{
    // The 85-row case shows the limit replaces every result with the message row instead of
    // listing the first 84.
    for (const int pocet : { 84, 85 }) {
        SCOPED_TRACE(pocet);
        SurovinyFixture data;
        ASSERT_TRUE(data.ok());
        // All the extra ingredients, IDs 101 to 100+pocet, are committed in one transaction before
        // the search runs.
        platform::dao::Transaction vlozeni(data.db());
        ASSERT_TRUE(vlozeni.isActive());
        for (int i = 1; i <= pocet; ++i)
            ASSERT_TRUE(data.db().execute(QStringLiteral("INSERT INTO Suroviny VALUES (?, ?)"),
                { 100 + i, QStringLiteral("Zelí %1").arg(i) }));
        ASSERT_TRUE(vlozeni.commit());
        const QString zprava = hledani::ZapisVysledky(data.db(), QStringLiteral("zelí"));
        const QStringList radky = RadkyMenu(data.db());
        if (pocet == 84) {
            EXPECT_EQ(zprava, QString());
            // Three-digit result IDs run "001" to "084" for 84 rows, and each row's code is the
            // ingredient ID, for example 184 for "Zelí 84".
            ASSERT_EQ(radky.size(), 84 + kStaleRadky.size());
            EXPECT_EQ(radky.first(), QStringLiteral("001|Zelí 1|101"));
            EXPECT_EQ(radky[83], QStringLiteral("084|Zelí 84|184"));
        } else {
            EXPECT_EQ(zprava, QStringLiteral("Příliš mnoho nalezených surovin"));
            EXPECT_EQ(radky, Vysledky({ "00|Příliš mnoho nalezených surovin|F" }));
        }
    }
}

// With the Suroviny table dropped the read fails, yet the search still writes the "00" row and
// returns the no-match message rather than an error text.
TEST(HledejSuroviny, IngredientsThatCannotBeReadCountAsNoMatch)
{
    SurovinyFixture data;
    ASSERT_TRUE(data.ok());
    ASSERT_TRUE(data.db().execute(QStringLiteral("DROP TABLE Suroviny")));
    EXPECT_EQ(hledani::ZapisVysledky(data.db(), QStringLiteral("Sůl")),
        QStringLiteral("Nenalezena žádná surovina"));
    EXPECT_EQ(RadkyMenu(data.db()), Vysledky({ "00|Nenalezena žádná surovina|F" }));
}

// Each search's rows reach the file, where the next one finds and replaces them.
TEST(HledejSuroviny, NextSearchReplacesTheResultRows)
{
    SurovinyFixture data;
    ASSERT_TRUE(data.ok());
    // "S" matches four rows of the fixture; the next two searches must remove them, not add to
    // them.
    hledani::ZapisVysledky(data.db(), QStringLiteral("S"));
    EXPECT_EQ(RadkyMenu(data.db()).size(), 4 + kStaleRadky.size());
    hledani::ZapisVysledky(data.db(), QStringLiteral("nic takového"));
    EXPECT_EQ(RadkyMenu(data.db()), Vysledky({ "00|Nenalezena žádná surovina|F" }));
    hledani::ZapisVysledky(data.db(), QStringLiteral("Salát"));
    EXPECT_EQ(RadkyMenu(data.db()), Vysledky({ "001|Salát|12" }));
    // A second connection on the same file sees the last search's rows, so each search's writes
    // are committed rather than left in an open transaction.
    auto znovu = platform::dao::Database::open(data.path());
    ASSERT_TRUE(znovu);
    EXPECT_EQ(RadkyMenu(*znovu), Vysledky({ "001|Salát|12" }));
}

// The search run from menu "12" on the text in its box.
class HledaniVOkne : public kit::CistyBeh {
protected:
    // takeDb hands the fixture's connection to kit::beh::kniha; data keeps its folder, and
    // data.path() is still used by the lock test.
    void SetUp() override
    {
        ASSERT_TRUE(data.ok());
        kit::beh::kniha(data.takeDb());
        menu = platform::forms::newInstance<frmMenu>();
        hlavni = platform::forms::newInstance<platform::forms::Form>();
        hlavni->setObjectName(QStringLiteral("frmHlavni"));
    }
    void TearDown() override { CistyBeh::TearDown(); }

    // Flushing deferred deletes makes a result menu dropped by the search actually go away, so a
    // QPointer to it reads null right after Hledej.
    void Hledej(const QString &text)
    {
        menu->Text1->setText(text);
        menu->HledejSuroviny();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    SurovinyFixture data;
    QPointer<frmMenu> menu;
    platform::forms::Form *hlavni = nullptr; // the menu's opener
    // Counts beeps in pipnuti: the tests expect 0 after a search that found rows and 1 after one
    // that found nothing.
    kit::OdpovidacPlochy plocha;
};

// Text of blanks only leaves Menu untouched, makes no beep and opens no result menu.
TEST_F(HledaniVOkne, BlanksOnlyDoNothing)
{
    menu->Zobraz(hlavni, QStringLiteral("12"), 3000, 1000, 1500, false);
    const QStringList pred = RadkyMenu(*basVesk::Databaze);
    Hledej(QStringLiteral("   "));
    EXPECT_EQ(RadkyMenu(*basVesk::Databaze), pred);
    EXPECT_EQ(plocha.pipnuti, 0);
    EXPECT_FALSE(menu->Podmenu());
    EXPECT_FALSE(menu->MaPodmenu());
}

// The surrounding blanks of "  sůl " are ignored and it finds the same two rows as "sůl"; the
// result menu has ID "0", its right edge meets the search menu's left edge, and its top lines up
// with the text box.
TEST_F(HledaniVOkne, ResultMenuOpensLeftOfTheSearchMenuAndIsReplaced)
{
    menu->Zobraz(hlavni, QStringLiteral("12"), 3000, 1000, 1500, false);
    ASSERT_TRUE(menu->Text1->isVisible());

    Hledej(QStringLiteral("  sůl "));
    EXPECT_EQ(plocha.pipnuti, 0);
    QPointer<frmMenu> prvni = menu->Podmenu();
    ASSERT_TRUE(prvni);
    EXPECT_TRUE(menu->MaPodmenu());
    EXPECT_EQ(prvni->Otevrel(), menu.data());
    EXPECT_EQ(prvni->Id(), QStringLiteral("0"));
    EXPECT_TRUE(prvni->isVisible());
    EXPECT_DOUBLE_EQ(prvni->left() + prvni->width(), menu->left());
    EXPECT_DOUBLE_EQ(prvni->top(), menu->top() + menu->Text1->top());
    EXPECT_EQ(prvni->lblOdkaz->uBound(), 2);
    EXPECT_EQ(prvni->KodPolozky(1), QStringLiteral("10"));
    EXPECT_EQ(prvni->caption(), QStringLiteral("Podmenu "));

    // A search that finds nothing replaces the first result menu by the message.
    Hledej(QStringLiteral("Xyz"));
    EXPECT_FALSE(prvni);
    ASSERT_TRUE(menu->Podmenu());
    EXPECT_EQ(plocha.pipnuti, 1);
    EXPECT_EQ(menu->Podmenu()->caption(), QStringLiteral("Nenalezena žádná surovina"));
    ASSERT_EQ(menu->Podmenu()->lblOdkaz->uBound(), 1);
    EXPECT_FALSE((*menu->Podmenu()->lblOdkaz)[1]->isEnabled());
}

// While another program writes the database the results cannot be written: the user is told
// why, and no result menu opens on the rows of an earlier search.
TEST_F(HledaniVOkne, ResultsThatCannotBeWrittenAreReportedAndNoMenuOpens)
{
    menu->Zobraz(hlavni, QStringLiteral("12"), 3000, 1000, 1500, false);
    // A short busy timeout makes the blocked write give up quickly instead of waiting for the
    // other connection.
    basVesk::Databaze->setBusyTimeout(100);
    Ctenar ctenar;
    ASSERT_NO_FATAL_FAILURE(ctenar.zamkni(data.path()));
    {
        // Collects each message box the search shows; exactly one is expected, beginning with
        // hledani::NezapsanoHledani.
        kit::Odpovidac uzivatel;
        Hledej(QStringLiteral("sůl"));
        ASSERT_EQ(uzivatel.zpravy.size(), 1);
        EXPECT_TRUE(uzivatel.zpravy[0].startsWith(hledani::NezapsanoHledani))
            << uzivatel.zpravy[0].toStdString();
    }
    EXPECT_FALSE(menu->Podmenu());
    // Once the other connection commits and closes, the same search succeeds and lists its two
    // rows.
    ctenar.pust();
    ctenar.zavri();

    Hledej(QStringLiteral("sůl"));
    ASSERT_TRUE(menu->Podmenu());
    EXPECT_EQ(menu->Podmenu()->lblOdkaz->uBound(), 2);
}

// The whole road from the main screen: menu "12", a search, a click on a
// result; the recipes of that ingredient reach the list screen and every
// menu is gone afterwards.
class HledaniZHlavni : public kit::CistyBeh { };

TEST_F(HledaniZHlavni, ChosenResultListsItsRecipesAndClosesTheMenus)
{
    SurovinyFixture data;
    ASSERT_TRUE(data.ok());
    kit::beh::kniha(data.takeDb());
    // Media goes to kit::MediaDouble, and ZachytObrazovek records the screens the dispatcher
    // opens, so the captured list must match exactly one entry.
    platform::mci::setBackendFactory([] { return std::make_unique<kit::MediaDouble>(); });
    // The list screen as the dispatcher opens it.
    ZachytObrazovek obrazovky;

    frmHlavni *hlavni = platform::forms::defaultInstance<frmHlavni>();
    // Hot spot 12 opens the search menu "12".
    hlavni->imgClick_Click(12);
    hlavni->TmrPohyby->setEnabled(true);
    frmMenu *menu = platform::forms::defaultInstance<frmMenu>();
    menu->Text1->setText(QStringLiteral("Cib"));
    menu->HledejSuroviny();
    ASSERT_TRUE(menu->Podmenu());
    QPointer<frmMenu> vysledky = menu->Podmenu();
    // Clicking result 1 must open the list screen, delete the result menu and unload every
    // frmMenu; it also turns TmrPohyby off, which the test switches on beforehand so that effect
    // can be seen.
    vysledky->lblOdkaz_Click(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(obrazovky.obrazovky(), QStringList { QStringLiteral("Seznam(12,4,1,5,2,|recepty)") });
    EXPECT_FALSE(vysledky);
    for (platform::forms::Form *f : platform::forms::loadedForms())
        EXPECT_NE(f->name(), QStringLiteral("frmMenu"));
    EXPECT_FALSE(hlavni->TmrPohyby->isEnabled());
    EXPECT_EQ(platform::forms::Screen::mousePointer(), 0);
}

}

// A statement of the search that fails ends it there: the user hears that statement's
// reason (not the commit's "no transaction is active" that follows it), every row is as
// before, nothing is left open, and once the fault is gone the search and a note's save work.
TEST(HledejSuroviny, TheFirstFailedStatementStopsTheSearchWithItsReason)
{
    // Members are destroyed in reverse order, so the second connection and the database close
    // before the small disk and the temporary folder beneath them go.
    struct Misto {
        QTemporaryDir tmp;
        std::unique_ptr<MalyDisk> disk;
        std::unique_ptr<platform::dao::Database> db;
        Ctenar jiny;
    };
    // Makes a fault maker that runs one SQL statement on m.db and returns whether it succeeded; if
    // the trigger cannot be created, the case is skipped.
    const auto pravidlo
        = [](const char *sql) { return [sql](Misto &m) { return m.db->execute(QString::fromUtf8(sql)); }; };
    const struct {
        const char *nazev;
        const char *text;
        std::function<bool(Misto &)> zavada; // false: this machine cannot make it
        std::function<void(Misto &)> naprava;
        const char *duvod;
    } pripady[] = {
        { "another program writes", "sůl",
            [](Misto &m) {
                m.jiny.zamkni(m.db->path());
                return true;
            },
            [](Misto &m) { m.jiny.zavri(); }, "locked" },
        { "the deletion is refused", "sůl",
            pravidlo("CREATE TRIGGER zavada BEFORE DELETE ON Menu BEGIN SELECT RAISE(ABORT, 'mazání "
                     "odmítnuto'); END"),
            [](Misto &m) { m.db->execute(QStringLiteral("DROP TRIGGER zavada")); }, "mazání odmítnuto" },
        { "the second result row is refused", "sůl",
            pravidlo("CREATE TRIGGER zavada BEFORE INSERT ON Menu WHEN NEW.ID = '002' "
                     "BEGIN SELECT RAISE(ABORT, 'řádek 002 odmítnut'); END"),
            [](Misto &m) { m.db->execute(QStringLiteral("DROP TRIGGER zavada")); }, "řádek 002 odmítnut" },
        { "the message row is refused", "Xyz",
            pravidlo("CREATE TRIGGER zavada BEFORE INSERT ON Menu WHEN NEW.ID = '00' "
                     "BEGIN SELECT RAISE(ABORT, 'zpráva odmítnuta'); END"),
            [](Misto &m) { m.db->execute(QStringLiteral("DROP TRIGGER zavada")); }, "zpráva odmítnuta" },
        { "a full disk", "S", [](Misto &m) { return m.disk && m.disk->ok() && m.disk->zaplneni(); },
            [](Misto &m) { m.disk->uvolni(); }, "full" },
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        SurovinyFixture data;
        ASSERT_TRUE(data.ok());
        Misto m;
        const QString slozka = m.tmp.filePath(QStringLiteral("data"));
        // The database is copied onto a MalyDisk sized 1 << 20, so the full-disk case can fill it;
        // the fixture's connection is reset first so the copy is taken from a closed file.
        m.disk = std::make_unique<MalyDisk>(slozka, 1 << 20);
        const QString soubor = slozka + QStringLiteral("/Vesk.drc");
        data.takeDb().reset();
        ASSERT_TRUE(QFile::copy(data.path(), soubor));
        m.db = platform::dao::Database::open(soubor);
        ASSERT_TRUE(m.db);
        m.db->setBusyTimeout(100);
        // A first search for "Salát" gives predtim known scratch rows, which the failed search
        // must leave exactly as they were.
        hledani::ZapisVysledky(*m.db, QStringLiteral("Salát"));
        const QStringList predtim = RadkyMenu(*m.db);
        if (!p.zavada(m)) {
            std::printf("(%s: this machine cannot make the fault)\n", p.nazev);
            continue;
        }

        QString chyba;
        EXPECT_EQ(
            hledani::ZapisVysledky(*m.db, QString::fromUtf8(p.text), &chyba), hledani::NezapsanoHledani);
        EXPECT_TRUE(chyba.contains(QString::fromUtf8(p.duvod))) << chyba.toStdString();
        // The reason must be the failing statement's own, not the later commit's complaint about a
        // missing transaction.
        EXPECT_FALSE(chyba.contains(QStringLiteral("no transaction"))) << chyba.toStdString();
        p.naprava(m);
        EXPECT_EQ(RadkyMenu(*m.db), predtim);
        // Nothing is left open: another program can take the write lock at once.
        {
            // If the failed search had left a write transaction open on m.db, BEGIN IMMEDIATE in
            // zamkni would fail and record a failure.
            Ctenar jiny;
            jiny.zamkni(soubor);
            jiny.pust();
        }

        // After the fault is removed, a search and then a note saved through a Table recordset in
        // its own transaction must both commit on the same connection.
        EXPECT_EQ(hledani::ZapisVysledky(*m.db, QStringLiteral("cib"), &chyba), QString());
        auto rs = m.db->openRecordset(QStringLiteral("Recepty"), platform::dao::RecordsetType::Table);
        rs->setIndex(QStringLiteral("PrimaryKey"));
        ASSERT_TRUE(rs->seek(QStringLiteral("="), 1));
        platform::dao::Transaction ulozeni(*m.db);
        ASSERT_TRUE(rs->edit() && rs->setField(QStringLiteral("Vlastni"), QStringLiteral("poznámka"))
            && rs->update());
        ASSERT_TRUE(ulozeni.commit()) << ulozeni.errorString().toStdString();
        rs.reset();
        // Closing and reopening the file checks that both the search rows and the note reached it.
        m.db.reset(); // the end of the program
        auto znovu = platform::dao::Database::open(soubor);
        ASSERT_TRUE(znovu);
        EXPECT_EQ(RadkyMenu(*znovu), Vysledky({ "001|Cibule|7" }));
        auto poznamka = znovu->openRecordset(QStringLiteral("SELECT Vlastni FROM Recepty WHERE ID = 1"));
        EXPECT_EQ(poznamka->field(QStringLiteral("Vlastni")).toString(), QStringLiteral("poznámka"));
    }
}
