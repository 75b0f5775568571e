// The menu tree's rules on small tables, and the column layout and
// placement of a menu window, as plain numbers.
#include "navigation/RozvrzeniMenu.h"
#include "navigation/basMenu.h"
#include "navigation/tests/menufixture.h"

#include <QStringList>
#include <gtest/gtest.h>

using basMenu::Volba;

namespace {

// One tree case: the rows inserted, the menu ID read, and whether it is top level. Then the title
// and item texts expected; a title gets one trailing blank and an item three.
struct Strom {
    const char *name;
    std::vector<std::pair<const char *, const char *>> rows; // ID, Label (Odkazy empty)
    const char *menu;
    bool horni;
    const char *titulek; // nullptr: no title
    QStringList polozky; // item texts
};

// Top level "5" takes its heading from row "50" and lists "51" and "52" but not "510", while
// submenu "51" lists "510". " 05 " reads as "5", "5*" matches nothing, and an "@" item loses the
// sign and gets no blanks.
const Strom kStromy[] = {
    { "TopLevelTakesHeadingFromRowX0AndLeavesDeeperRows",
        { { "50", "Ryby" }, { "51", "Kapr" }, { "52", "Pstruh" }, { "510", "Hluboko" } }, "5", true, "Ryby ",
        { "Kapr   ", "Pstruh   " } },
    { "SubmenuReadsRowsBelowItsItem",
        { { "50", "Ryby" }, { "51", "Kapr" }, { "52", "Pstruh" }, { "510", "Hluboko" } }, "51", false,
        nullptr, { "Hluboko   " } },
    { "WithoutTwoCharacterRowsSkipsTheMenusOwnRow",
        { { "8", "Vlastni" }, { "801", "Nadpis" }, { "802", "Jedina" } }, "8", true, "Nadpis ",
        { "Jedina   " } },
    { "WithoutTwoCharacterRowsSkipsFirstRowEvenWhenNotOwn",
        { { "801", "Prvni" }, { "802", "Druha" }, { "803", "Treti" } }, "8", false, nullptr,
        { "Druha   ", "Treti   " } },
    { "SearchMessageRowAlone", { { "00", "Nenalezena žádná surovina" } }, "0", false, nullptr,
        { "Nenalezena žádná surovina   " } },
    { "SearchResultsInIdOrder", { { "003", "C" }, { "001", "A" }, { "002", "B" } }, "0", false, nullptr,
        { "A   ", "B   ", "C   " } },
    { "BlanksAndLeadingZerosOfTheIdAreIgnored", { { "50", "Ryby" }, { "51", "Kapr" } }, " 05 ", true, "Ryby ",
        { "Kapr   " } },
    { "TopLevelWithOnlyItsHeading", { { "30", "Sám" } }, "3", true, "Sám ", {} },
    { "SectionTitleLosesAtSignAndGetsNoBlanks", { { "40", "T" }, { "41", "@Hlava" }, { "42", "Hlava" } }, "4",
        true, "T ", { "Hlava", "Hlava   " } },
    { "PatternCharactersInAnIdMatchNothing", { { "50", "Ryby" }, { "51", "Kapr" } }, "5*", false, nullptr,
        {} },
    { "NoRowsGiveNoMenu", { { "50", "Ryby" } }, "6", true, nullptr, {} },
};

class MenuStrom : public ::testing::TestWithParam<Strom> { };

TEST_P(MenuStrom, RowsBecomeTitleAndItems)
{
    const Strom &c = GetParam();
    MenuFixture data;
    ASSERT_TRUE(data.ok());
    for (const auto &[id, label] : c.rows)
        ASSERT_TRUE(data.radek(QString::fromUtf8(id), QString::fromUtf8(label)));

    // NactiRadky picks the rows for the menu ID, and SestavMenu turns them into title and items
    // depending on horni.
    const auto radky = basMenu::NactiRadky(data.db(), QString::fromUtf8(c.menu));
    const basMenu::ObsahMenu menu = basMenu::SestavMenu(radky, c.horni);
    EXPECT_EQ(menu.MaTitulek, c.titulek != nullptr);
    if (c.titulek) {
        EXPECT_EQ(menu.Titulek, QString::fromUtf8(c.titulek));
    }
    QStringList texty;
    for (const auto &p : menu.Polozky)
        texty << p.Text;
    EXPECT_EQ(texty, c.polozky);
}

// Each case's name field becomes its test name.
INSTANTIATE_TEST_SUITE_P(Radky, MenuStrom, ::testing::ValuesIn(kStromy),
    [](const auto &info) { return std::string(info.param.name); });

// For ID "0" the message row "00" alone is returned, not the result row "001" beside it.
TEST(MenuStrom, SearchMessageRowIsFoundBeforeResultRows)
{
    MenuFixture data;
    ASSERT_TRUE(data.ok());
    ASSERT_TRUE(data.radek("00", "Zprava", "F"));
    ASSERT_TRUE(data.radek("001", "Vysledek", "7"));
    const auto radky = basMenu::NactiRadky(data.db(), "0");
    ASSERT_EQ(radky.size(), 1u);
    EXPECT_EQ(radky[0].ID, "00");
}

// The rows "7001" to "7012" come back in text order, and the menu's own row "7" is not among them.
TEST(MenuStrom, MoreThanTenItemsAreReadInTextOrderOfTheirIds)
{
    MenuFixture data;
    ASSERT_TRUE(data.ok());
    ASSERT_TRUE(data.radek("7", "Skryty"));
    ASSERT_TRUE(data.radky("70", 12, "Polozka", "", 2));
    const auto radky = basMenu::NactiRadky(data.db(), "7");
    ASSERT_EQ(radky.size(), 12u);
    EXPECT_EQ(radky.front().ID, "7001");
    EXPECT_EQ(radky.back().ID, "7012");
}

// A Null Odkazy reads as an empty code; the "@" section title keeps its code "F", which VolbaKodu
// maps to Zakazano.
TEST(MenuStrom, NullLinkCodeReadsAsEmptyAndSectionTitleKeepsItsCode)
{
    MenuFixture data;
    ASSERT_TRUE(data.ok());
    ASSERT_TRUE(data.radek("21", "Bez kodu", QVariant()));
    ASSERT_TRUE(data.radek("22", "@Oddil", "F"));
    const auto menu = basMenu::SestavMenu(basMenu::NactiRadky(data.db(), "2"), false);
    ASSERT_EQ(menu.Polozky.size(), 2u);
    EXPECT_EQ(menu.Polozky[0].Kod, QString());
    EXPECT_TRUE(menu.Polozky[1].Nadpis);
    EXPECT_EQ(basMenu::VolbaKodu(menu.Polozky[1].Kod), Volba::Zakazano);
}

// Only "", "D" and "F" have their own meanings; lower case, a trailing blank or a recipe list all
// give Akce.
TEST(MenuStrom, LinkCodesCompareExactly)
{
    const std::pair<const char *, Volba> kody[] = {
        { "", Volba::Podmenu },
        { "D", Volba::PodmenuVlevo },
        { "F", Volba::Zakazano },
        { "d", Volba::Akce },
        { "f", Volba::Akce },
        { "D ", Volba::Akce },
        { "12,5,40,", Volba::Akce },
    };
    for (const auto &[kod, volba] : kody) {
        SCOPED_TRACE(kod);
        EXPECT_EQ(basMenu::VolbaKodu(QString::fromUtf8(kod)), volba);
    }
}

// The item number is appended as text, so "3" with item 12 and "31" with item 2 give the same ID,
// "312".
TEST(MenuStrom, SubmenuIdsShareOneIdSpace)
{
    EXPECT_EQ(basMenu::IdPodmenu("3", 12), "312");
    EXPECT_EQ(basMenu::IdPodmenu("31", 2), "312");
    EXPECT_EQ(basMenu::IdPodmenu("13", 12), "1312");
}

// An ID that is empty, holds a letter or exceeds 32767 gives no number.
TEST(MenuStrom, MenuNumberFitsSixteenBitsOrThereIsNone)
{
    const std::pair<const char *, std::optional<int16_t>> cisla[] = {
        { "12", 12 },
        { "0", 0 },
        { "1312", 1312 },
        { "32767", 32767 },
        { "40000", std::nullopt },
        { "", std::nullopt },
        { "1a", std::nullopt },
    };
    for (const auto &[id, cislo] : cisla) {
        SCOPED_TRACE(id);
        EXPECT_EQ(basMenu::CisloMenu(QString::fromUtf8(id)), cislo);
    }
}

// Only entries followed by a comma are read; blanks around an entry and signs are allowed, 2.5 and
// 3.5 round to 2 and 4, and the first unreadable or out-of-range entry ends the list, keeping the
// entries before it.
TEST(MenuStrom, RecipeListReadsEachIdBeforeACommaAsANumber)
{
    struct Row {
        const char *name;
        QString text;
        QList<int16_t> ids;
    } rows[] = {
        { "three ids in order", QStringLiteral("12,5,40,"), { 12, 5, 40 } },
        { "last id without comma is not read", QStringLiteral("12,5"), { 12 } },
        { "empty text", QString(), {} },
        { "no comma at all", QStringLiteral("7"), {} },
        { "single id", QStringLiteral("7,"), { 7 } },
        { "repeated id listed again", QStringLiteral("3,3,"), { 3, 3 } },
        { "blanks after the commas", QStringLiteral("1, 2, 3,"), { 1, 2, 3 } },
        { "blanks on both sides", QStringLiteral(" 4 ,5 ,"), { 4, 5 } },
        { "signs", QStringLiteral("+6,-1,"), { 6, -1 } },
        { "a fraction rounds halves to even", QStringLiteral("2.5,3.5,"), { 2, 4 } },
        { "leading zeros", QStringLiteral("0000000000001,"), { 1 } },
        { "largest 16-bit id", QStringLiteral("32767,"), { 32767 } },
        { "id past 16 bits ends the list", QStringLiteral("1,32768,2,"), { 1 } },
        { "letters end the list", QStringLiteral("3,abc,4,"), { 3 } },
        { "a number followed by letters ends the list", QStringLiteral("3,4x,5,"), { 3 } },
        { "sql in an entry ends the list", QStringLiteral("3,4);DROP TABLE Recepty;--,5,"), { 3 } },
        { "empty entry ends the list", QStringLiteral("3,,4,"), { 3 } },
        { "blank entry ends the list", QStringLiteral("3, ,4,"), { 3 } },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(basMenu::CtiSeznamId(row.text), row.ids);
    }
}

// With room for 251, the 300 entries are cut after the 251st, whose value is 251.
TEST(MenuStrom, RecipeListKeepsAtMostTheRoomItIsGiven)
{
    QString text;
    for (int i = 1; i <= 300; ++i)
        text += QString::number(i) + QLatin1Char(',');
    const QList<int16_t> ids = basMenu::CtiSeznamId(text, 251);
    ASSERT_EQ(ids.size(), 251);
    EXPECT_EQ(ids.back(), 251);
}

// --- layout ---

std::vector<int> Sirky(int n, int zaklad = 1000)
{
    std::vector<int> s;
    for (int i = 1; i <= n; ++i)
        s.push_back(zaklad + (i % 7) * 10);
    return s;
}

// Items start at top 555 and step 300, all at left 200 with the column's widest width, 1500; one
// column gives W = 1500 + 360 and H = 555 + 3 * 300 + 240.
TEST(RozvrzeniMenu, OneColumnTakesItsWidestTextPlusMargin)
{
    const auto r = RozvrzeniMenu::Rozvrhni(555, 300, 200, { 900, 1500, 800 }, 480);
    ASSERT_EQ(r.Polozky.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r.Polozky[i].left, 200);
        EXPECT_EQ(r.Polozky[i].top, 555 + i * 300);
        EXPECT_EQ(r.Polozky[i].width, 1500);
    }
    EXPECT_EQ(r.W, 1500 + 360);
    EXPECT_EQ(r.H, 555 + 3 * 300 + 240);
}

TEST(RozvrzeniMenu, TwentyEightItemsStayInOneColumn)
{
    const auto r = RozvrzeniMenu::Rozvrhni(200, 300, 200, Sirky(28), 200);
    EXPECT_EQ(r.Polozky.back().left, 200);
    EXPECT_EQ(r.Polozky.back().top, 200 + 27 * 300);
    EXPECT_EQ(r.W, 1060 + 360);
    EXPECT_EQ(r.H, 200 + 28 * 300 + 240);
}

// Item 29 starts a second column at 200 + 2500 + 240, after the widest text of the first; W then
// adds each column's widest plus 240.
TEST(RozvrzeniMenu, TwentyNinthItemStartsASecondColumnRightOfTheWidestText)
{
    std::vector<int> s = Sirky(29);
    s[3] = 2500; // the widest of the first column
    s[28] = 700;
    const auto r = RozvrzeniMenu::Rozvrhni(200, 300, 200, s, 200);
    EXPECT_EQ(r.Polozky[27].width, 2500);
    EXPECT_EQ(r.Polozky[28].left, 200 + 2500 + 240);
    EXPECT_EQ(r.Polozky[28].top, 200);
    EXPECT_EQ(r.Polozky[28].width, 700);
    EXPECT_EQ(r.W, 200 + 2500 + 240 + 700 + 240);
    EXPECT_EQ(r.H, 200 + 28 * 300 + 240);
}

// Item 57 (index 56) opens the third column at 200 + 2 * (1060 + 240) = 2800.
TEST(RozvrzeniMenu, EightyFourItemsFillThreeColumns)
{
    const auto r = RozvrzeniMenu::Rozvrhni(200, 300, 200, Sirky(84), 200);
    const int levy3 = 200 + 2 * (1060 + 240);
    EXPECT_EQ(r.Polozky[56].left, levy3);
    EXPECT_EQ(r.Polozky[83].left, levy3);
    EXPECT_EQ(r.Polozky[83].top, 200 + 27 * 300);
    EXPECT_EQ(r.W, levy3 + 1060 + 240);
    EXPECT_EQ(r.H, 200 + 28 * 300 + 240);
}

// With no items the box is a fixed 360 by 1020.
TEST(RozvrzeniMenu, HeadingOnlyMenuIsTheDesignedSmallBox)
{
    const auto r = RozvrzeniMenu::Rozvrhni(555, 300, 200, {}, 480);
    EXPECT_EQ(r.W, 360);
    EXPECT_EQ(r.H, 1020);
}

// Screen 12000 by 9000. It opens at x + posun, or at x - W when asked or when x + posun + W passes
// 12000 (9000 + 1000 + 3000 gives 6000). Left is then clamped to 0 .. 12000 - W, so 12500 - 3000
// becomes 9000. Top is clamped the same way: 8000 becomes 7000, and any negative result becomes 0.
TEST(RozvrzeniMenu, PlacedBesideTheOpenerAndKeptOnTheScreen)
{
    struct Pripad {
        const char *name;
        double x;
        int posun;
        double y;
        bool doleva;
        int W, H;
        double left, top;
    };
    const Pripad pripady[] = {
        { "RightOfOpener", 1000, 500, 2000, false, 3000, 2000, 1500, 2000 },
        { "LeftWhenAsked", 5000, 500, 2000, true, 3000, 2000, 2000, 2000 },
        { "RightEdgeExactlyFits", 8000, 1000, 0, false, 3000, 2000, 9000, 0 },
        { "LeftWhenNoRoomRight", 9000, 1000, 0, false, 3000, 2000, 6000, 0 },
        { "LeftWhenNoRoomButNeverPastTheLeftEdge", 2000, 9000, 0, false, 3000, 2000, 0, 0 },
        { "LeftWhenAskedButNeverPastTheRightEdge", 12500, 500, 0, true, 3000, 2000, 9000, 0 },
        { "RaisedToEndAtTheBottom", 1000, 500, 8000, false, 3000, 2000, 1500, 7000 },
        { "NeverAboveTheTopEdge", 1000, 500, -700, false, 3000, 2000, 1500, 0 },
        { "TallerThanTheScreenKeepsItsTopOnIt", 1000, 500, 100, false, 3000, 9195, 1500, 0 },
        { "WiderThanTheScreenKeepsItsLeftOnIt", 1000, 500, 100, false, 13000, 2000, 0, 100 },
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.name);
        const auto m = RozvrzeniMenu::Umisti(p.x, p.posun, p.y, p.doleva, p.W, p.H, 12000, 9000);
        EXPECT_EQ(m.left, p.left);
        EXPECT_EQ(m.top, p.top);
    }
}

}
