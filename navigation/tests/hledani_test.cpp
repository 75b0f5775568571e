// The ingredient search: the scratch rows it writes into Menu for typed text
// (pattern characters and quotes taken literally, case and blanks ignored,
// the 84-row limit), and the result menu it opens beside menu "12".
#include "navigation/frmMenu_hledani.h"

#include "navigation/ProvedOdkaz.h"
#include "navigation/frmHlavni.h"
#include "navigation/frmMenu.h"
#include "navigation/tests/surovinyfixture.h"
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

#include <QCoreApplication>
#include <QPointer>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// The rows that are no scratch rows of the search stay as they were.
const QStringList kStaleRadky = { QStringLiteral("1|Sponzor|8"), QStringLiteral("12|Hledání dle surovin|"),
    QStringLiteral("120|Hledání dle surovin|<null>"), QStringLiteral("121|Zadejte surovinu|F") };

// Another program reading the database: from zamkni() to pust() it holds a
// read lock on Menu, so a writer's COMMIT cannot get the file.
class Ctenar {
public:
    Ctenar() = default;
    Ctenar(const Ctenar &) = delete;
    Ctenar &operator=(const Ctenar &) = delete;
    ~Ctenar() { zavri(); }

    void zamkni(const QString &cesta)
    {
        ASSERT_EQ(
            sqlite3_open_v2(cesta.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        platform::dao::installCzech(m_db);
        ASSERT_EQ(
            sqlite3_exec(m_db, "BEGIN; SELECT count(*) FROM Menu;", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    void pust() { sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr); }
    void zavri()
    {
        sqlite3_close(m_db);
        m_db = nullptr;
    }
    sqlite3 *db() const { return m_db; }

private:
    sqlite3 *m_db = nullptr;
};

QStringList Vysledky(std::initializer_list<const char *> radky)
{
    QStringList l;
    for (const char *r : radky)
        l << QString::fromUtf8(r);
    l << kStaleRadky;
    return l;
}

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
        SurovinyFixture data;
        ASSERT_TRUE(data.ok());
        EXPECT_EQ(hledani::ZapisVysledky(data.db(), QString::fromUtf8(p.text)), QString::fromUtf8(p.zprava));
        EXPECT_EQ(RadkyMenu(data.db()), p.radky);
    }
}

// 84 results fill three columns; one more gives the message instead.
TEST(HledejSuroviny, AtMost84ResultsAreListed)
{
    for (const int pocet : { 84, 85 }) {
        SCOPED_TRACE(pocet);
        SurovinyFixture data;
        ASSERT_TRUE(data.ok());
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
            ASSERT_EQ(radky.size(), 84 + kStaleRadky.size());
            EXPECT_EQ(radky.first(), QStringLiteral("001|Zelí 1|101"));
            EXPECT_EQ(radky[83], QStringLiteral("084|Zelí 84|184"));
        } else {
            EXPECT_EQ(zprava, QStringLiteral("Příliš mnoho nalezených surovin"));
            EXPECT_EQ(radky, Vysledky({ "00|Příliš mnoho nalezených surovin|F" }));
        }
    }
}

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
    hledani::ZapisVysledky(data.db(), QStringLiteral("S"));
    EXPECT_EQ(RadkyMenu(data.db()).size(), 4 + kStaleRadky.size());
    hledani::ZapisVysledky(data.db(), QStringLiteral("nic takového"));
    EXPECT_EQ(RadkyMenu(data.db()), Vysledky({ "00|Nenalezena žádná surovina|F" }));
    hledani::ZapisVysledky(data.db(), QStringLiteral("Salát"));
    EXPECT_EQ(RadkyMenu(data.db()), Vysledky({ "001|Salát|12" }));
    auto znovu = platform::dao::Database::open(data.path());
    ASSERT_TRUE(znovu);
    EXPECT_EQ(RadkyMenu(*znovu), Vysledky({ "001|Salát|12" }));
}

// The search run from menu "12" on the text in its box.
class HledaniVOkne : public kit::CistyBeh {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(data.ok());
        basVesk::Databaze = data.takeDb();
        menu = platform::forms::newInstance<frmMenu>();
        menu->parent = platform::forms::newInstance<platform::forms::Form>();
        menu->parent->setObjectName(QStringLiteral("frmHlavni"));
    }
    void TearDown() override { CistyBeh::TearDown(); }

    void Hledej(const QString &text)
    {
        menu->Text1->setText(text);
        menu->HledejSuroviny();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    SurovinyFixture data;
    QPointer<frmMenu> menu;
    kit::OdpovidacPlochy plocha;
};

TEST_F(HledaniVOkne, BlanksOnlyDoNothing)
{
    menu->Zobraz(QStringLiteral("12"), 3000, 1000, 1500, false);
    const QStringList pred = RadkyMenu(*basVesk::Databaze);
    Hledej(QStringLiteral("   "));
    EXPECT_EQ(RadkyMenu(*basVesk::Databaze), pred);
    EXPECT_EQ(plocha.pipnuti, 0);
    EXPECT_FALSE(menu->frmPodmenu);
    EXPECT_FALSE(menu->hasChild);
}

TEST_F(HledaniVOkne, ResultMenuOpensLeftOfTheSearchMenuAndIsReplaced)
{
    menu->Zobraz(QStringLiteral("12"), 3000, 1000, 1500, false);
    ASSERT_TRUE(menu->Text1->isVisible());

    Hledej(QStringLiteral("  sůl "));
    EXPECT_EQ(plocha.pipnuti, 0);
    QPointer<frmMenu> prvni = menu->frmPodmenu;
    ASSERT_TRUE(prvni);
    EXPECT_TRUE(menu->hasChild);
    EXPECT_EQ(prvni->parent, menu.data());
    EXPECT_EQ(prvni->IdMenu, QStringLiteral("0"));
    EXPECT_TRUE(prvni->isVisible());
    EXPECT_DOUBLE_EQ(prvni->left() + prvni->width(), menu->left());
    EXPECT_DOUBLE_EQ(prvni->top(), menu->top() + menu->Text1->top());
    EXPECT_EQ(prvni->lblOdkaz->uBound(), 2);
    EXPECT_EQ((*prvni->lblOdkaz)[1]->tag(), QStringLiteral("10"));
    EXPECT_EQ(prvni->caption(), QStringLiteral("Podmenu "));

    // A search that finds nothing replaces the first result menu by the message.
    Hledej(QStringLiteral("Xyz"));
    EXPECT_FALSE(prvni);
    ASSERT_TRUE(menu->frmPodmenu);
    EXPECT_EQ(plocha.pipnuti, 1);
    EXPECT_EQ(menu->frmPodmenu->caption(), QStringLiteral("Nenalezena žádná surovina"));
    ASSERT_EQ(menu->frmPodmenu->lblOdkaz->uBound(), 1);
    EXPECT_FALSE((*menu->frmPodmenu->lblOdkaz)[1]->isEnabled());
}

// While another program reads the database the results cannot be written: the user is told
// why, and no result menu opens on the rows of an earlier search.
TEST_F(HledaniVOkne, ResultsThatCannotBeWrittenAreReportedAndNoMenuOpens)
{
    menu->Zobraz(QStringLiteral("12"), 3000, 1000, 1500, false);
    basVesk::Databaze->setBusyTimeout(100);
    Ctenar ctenar;
    ASSERT_NO_FATAL_FAILURE(ctenar.zamkni(data.path()));
    {
        kit::Odpovidac uzivatel;
        Hledej(QStringLiteral("sůl"));
        ASSERT_EQ(uzivatel.zpravy.size(), 1);
        EXPECT_TRUE(uzivatel.zpravy[0].startsWith(hledani::NezapsanoHledani))
            << uzivatel.zpravy[0].toStdString();
    }
    EXPECT_FALSE(menu->frmPodmenu);
    ctenar.pust();
    ctenar.zavri();

    Hledej(QStringLiteral("sůl"));
    ASSERT_TRUE(menu->frmPodmenu);
    EXPECT_EQ(menu->frmPodmenu->lblOdkaz->uBound(), 2);
}

// The whole road from the main screen: menu "12", a search, a click on a
// result; the recipes of that ingredient reach the list screen and every
// menu is gone afterwards.
class HledaniZHlavni : public kit::CistyBeh { };

TEST_F(HledaniZHlavni, ChosenResultListsItsRecipesAndClosesTheMenus)
{
    SurovinyFixture data;
    ASSERT_TRUE(data.ok());
    basVesk::Databaze = data.takeDb();
    platform::mci::setBackendFactory([] { return std::make_unique<kit::MediaDouble>(); });
    // The list screen as the dispatcher opens it, recorded.
    struct Seznamy : basVesk::ObrazovkyAkci {
        QStringList seznamy;
        void frmSeznamZobraz(const QString &l, const QString &t) override { seznamy << l + u'|' + t; }
        void frmSitZobraz() override { }
        void frmFotoBigZobraz(const QString &, bool, bool, const QList<int> &, int) override { }
    } zaznam;
    basVesk::NahradaObrazovekAkci nahrada(zaznam);
    QStringList &seznamy = zaznam.seznamy;

    frmHlavni *hlavni = platform::forms::defaultInstance<frmHlavni>();
    hlavni->MenuZobrazeno = true;
    hlavni->TmrPohyby->setEnabled(true);
    frmMenu *menu = platform::forms::defaultInstance<frmMenu>();
    menu->parent = hlavni;
    menu->Zobraz(QStringLiteral("12"), 3000, 1000, 1500, false);
    menu->Text1->setText(QStringLiteral("Cib"));
    menu->HledejSuroviny();
    ASSERT_TRUE(menu->frmPodmenu);
    QPointer<frmMenu> vysledky = menu->frmPodmenu;
    vysledky->lblOdkaz_Click(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(seznamy, QStringList { QStringLiteral("12,4,1,5,2,|recepty") });
    EXPECT_FALSE(vysledky);
    for (platform::forms::Form *f : platform::forms::loadedForms())
        EXPECT_NE(f->name(), QStringLiteral("frmMenu"));
    EXPECT_FALSE(hlavni->TmrPohyby->isEnabled());
    EXPECT_EQ(platform::forms::Screen::mousePointer(), 0);
}

}

// Another program reading the database while the search writes its rows: the search's
// COMMIT cannot get the file. It must say so, leave no transaction open, change nothing,
// and a note saved afterwards must be in the file after the program ends.
TEST(HledejSuroviny, ASearchThatCannotCommitLeavesNothingOpen)
{
    SurovinyFixture data;
    ASSERT_TRUE(data.ok());
    data.db().setBusyTimeout(200);
    const QStringList predtim = RadkyMenu(data.db());

    Ctenar ctenar;
    ASSERT_NO_FATAL_FAILURE(ctenar.zamkni(data.path()));
    QString chyba;
    EXPECT_EQ(hledani::ZapisVysledky(data.db(), QStringLiteral("cib"), &chyba), hledani::NezapsanoHledani);
    EXPECT_TRUE(chyba.contains(QStringLiteral("locked"))) << chyba.toStdString();
    ctenar.pust();
    EXPECT_EQ(RadkyMenu(data.db()), predtim);

    // Nothing is left open: another program can take the write lock at once.
    ASSERT_EQ(sqlite3_exec(ctenar.db(), "BEGIN IMMEDIATE; ROLLBACK;", nullptr, nullptr, nullptr), SQLITE_OK);

    {
        auto rs = data.db().openRecordset(QStringLiteral("Recepty"), platform::dao::RecordsetType::Table);
        rs->setIndex(QStringLiteral("PrimaryKey"));
        ASSERT_TRUE(rs->seek(QStringLiteral("="), 1));
        platform::dao::Transaction ulozeni(data.db());
        ASSERT_TRUE(rs->edit() && rs->setField(QStringLiteral("Vlastni"), QStringLiteral("poznámka"))
            && rs->update());
        ASSERT_TRUE(ulozeni.commit()) << ulozeni.errorString().toStdString();
    }
    data.db().close(); // the end of the program
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(ctenar.db(), "SELECT Vlastni FROM Recepty WHERE ID = 1", -1, &st, nullptr);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0))),
        QStringLiteral("poznámka"));
    sqlite3_finalize(st);
    ctenar.zavri();
}
