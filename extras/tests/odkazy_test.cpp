// The link search of the reading window over plain text: which characters a
// Tab, Shift+Tab or Space selects, what it announces and when it beeps.
#include "extras/FrmTabulky.h"
#include "tests/kit/odpovidac_plochy.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Groups the desk double whose beep count the tests read, the list of announcements in the order
// they were made, and the search under test, whose callback appends each announcement to that
// list. The search is declared after the list it writes to.
struct Hledac {
    kit::OdpovidacPlochy plocha;
    QStringList oznameni;
    HledaniOdkazu h { [this](const QString &t) { oznameni << t; } };
};

// setStart places the caret at character offset kurzor, counted from the start of the whole text
// including any heading. That caret is where both Tab search and Space lookup begin.
VyberTextu Text(const QString &text, int kurzor = 0)
{
    VyberTextu v;
    v.text = text;
    v.setStart(kurzor);
    return v;
}

// A heading line put in front of most texts. This keeps the links clear of the opening characters
// that the search passes over, which the star test further down depends on.
const QString kNadpis = QStringLiteral("Polévka\n");

}

TEST(LinkSearch, TabSelectsLinkFromOpeningToClosingMarkerWithItsNumber)
{
    struct Row {
        const char *name;
        const char *text; // after the heading
        const char *vyber; // the selected and announced text
    };
    // In every row the expected selection runs from the opening marker through the number to the
    // closing marker of the same kind. The fourth row shows that a term opened with a star ends
    // only at a star, even with @ and # inside it.
    const Row rows[] = {
        { "term", "Osolte *12sůl* a vařte.", "*12sůl*" },
        { "video at the end", "Podívejte se @3ukázka@", "@3ukázka@" },
        { "photo", "Jak vypadá #7hotové jídlo# na talíři.", "#7hotové jídlo#" },
        { "other markers inside a term end only at a star", "Viz *5pánev @ poklice # nůž* dál.",
            "*5pánev @ poklice # nůž*" },
        { "four digits", "Tady *1234dlouhé* číslo.", "*1234dlouhé*" },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // Each row gets a fresh Hledac, so the announcement list and the beep count start empty
        // for it.
        Hledac t;
        VyberTextu v = Text(kNadpis + QString::fromUtf8(r.text));
        t.h.DalsiOdkaz(v, true);
        EXPECT_EQ(v.vybrano(), QString::fromUtf8(r.vyber));
        EXPECT_EQ(t.oznameni, QStringList { QString::fromUtf8(r.vyber) });
        EXPECT_EQ(t.plocha.pipnuti, 0);
    }
}

TEST(LinkSearch, TabAndShiftTabWalkTheLinksInOrder)
{
    Hledac t;
    VyberTextu v = Text(kNadpis + QStringLiteral("A *1jedna* b *2dvě* c @3tři@ d."));
    const struct {
        bool vpred;
        const char *vyber;
    } kroky[] = { { true, "*1jedna*" }, { true, "*2dvě*" }, { true, "@3tři@" }, { false, "*2dvě*" },
        { false, "*1jedna*" } };
    for (const auto &k : kroky) {
        t.h.DalsiOdkaz(v, k.vpred);
        EXPECT_EQ(v.vybrano(), QString::fromUtf8(k.vyber));
    }
    EXPECT_EQ(t.plocha.pipnuti, 0);
}

TEST(LinkSearch, PastTheLastLinkTabBeepsAndStartsAgainAndShiftTabBeepsAtTheStart)
{
    Hledac t;
    VyberTextu v = Text(kNadpis + QStringLiteral("Jen *12sůl* tady."));
    t.h.DalsiOdkaz(v, true);
    ASSERT_EQ(v.vybrano(), QStringLiteral("*12sůl*"));

    // The text holds only one link, so Tab past it beeps once and keeps the selection. Shift+Tab
    // from that first link beeps again and clears the selection to offset 0. Only two
    // announcements are made over the three calls.
    t.h.DalsiOdkaz(v, true);
    EXPECT_EQ(t.plocha.pipnuti, 1);
    EXPECT_EQ(v.vybrano(), QStringLiteral("*12sůl*"));

    t.h.DalsiOdkaz(v, false);
    EXPECT_EQ(t.plocha.pipnuti, 2);
    EXPECT_EQ(v.start, 0);
    EXPECT_EQ(v.delka, 0);
    EXPECT_EQ(t.oznameni.size(), 2);

    // From the cleared selection at 0, Tab finds the single link again.
    t.h.DalsiOdkaz(v, true);
    EXPECT_EQ(v.vybrano(), QStringLiteral("*12sůl*"));
}

TEST(LinkSearch, StarsThatOpenNoLinkStopAfterABeepInsteadOfSearchingForEver)
{
    Hledac t;
    // The search proper starts at the third character, so the first star is out of reach.
    VyberTextu v = Text(QStringLiteral("*Poznámka pod čarou*"));
    t.h.DalsiOdkaz(v, true);
    // Two beeps with no announcement mark a search that gave up without finding a link.
    EXPECT_EQ(t.plocha.pipnuti, 2);
    EXPECT_TRUE(t.oznameni.isEmpty());
}

TEST(LinkSearch, SpaceFollowsTheLinkUnderTheCaretWithItsFullNumber)
{
    struct Row {
        const char *name;
        const char *text;
        int kurzor; // in the text after the heading
        char znacka;
        int cislo;
    };
    // The caret may be on the link text, on its number, on the opening marker, or one character
    // before it. "Osolte " is seven characters, so the star is at 7 and 6 is the blank before it.
    // Up to four digits are read ("12345" gives 1234), and a blank between digits is skipped ("5
    // 2" gives 52).
    const Row rows[] = {
        { "caret in the link text", "Osolte *12sůl* a vařte.", 11, '*', 12 },
        { "caret in the number", "Osolte *12sůl* a vařte.", 8, '*', 12 },
        { "caret on the opening marker", "Osolte *12sůl* a vařte.", 7, '*', 12 },
        { "caret just before the opening marker", "Osolte *12sůl* a vařte.", 6, '*', 12 },
        { "one digit", "Viz *3x* dál.", 6, '*', 3 },
        { "three digits", "Viz *345slovo* dál.", 9, '*', 345 },
        { "a fifth digit is not read", "Viz *12345slovo* dál.", 12, '*', 1234 },
        { "a blank among the digits is skipped", "Viz *5 2slovo* dál.", 10, '*', 52 },
        { "video", "Viz @7ukázka@ dál.", 8, '@', 7 },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        Hledac t;
        // The row's caret counts from the end of the heading. kNadpis is 8 characters ("Polévka"
        // plus the newline), so caret 11 becomes offset 19.
        VyberTextu v = Text(kNadpis + QString::fromUtf8(r.text), kNadpis.size() + r.kurzor);
        QChar znacka;
        // Starting at -1 means a lookup that never writes the number fails the comparison.
        int cislo = -1;
        ASSERT_TRUE(t.h.NajdiOdkaz(v, znacka, cislo));
        EXPECT_EQ(znacka, QChar(r.znacka));
        EXPECT_EQ(cislo, r.cislo);
        EXPECT_EQ(t.plocha.pipnuti, 0);
    }
}

TEST(LinkSearch, SpaceAfterTabFollowsTheSelectedLink)
{
    Hledac t;
    VyberTextu v = Text(kNadpis + QStringLiteral("A *1jedna* b *22dvě* c."));
    t.h.DalsiOdkaz(v, true);
    t.h.DalsiOdkaz(v, true);
    ASSERT_EQ(v.vybrano(), QStringLiteral("*22dvě*"));
    QChar znacka;
    int cislo = 0;
    // The lookup reads the number of the link Tab selected, and it leaves that selection
    // unchanged.
    ASSERT_TRUE(t.h.NajdiOdkaz(v, znacka, cislo));
    EXPECT_EQ(cislo, 22);
    EXPECT_EQ(v.vybrano(), QStringLiteral("*22dvě*"));
}

TEST(LinkSearch, SpaceInPlainTextIsRefusedAndTheCaretGoesBack)
{
    const int kurzory[] = { 2, 20 }; // before any link, and just before a closing marker with a link after it
    for (int k : kurzory) {
        SCOPED_TRACE(k);
        Hledac t;
        const QString text = kNadpis + QStringLiteral("Dlouhý úvod bez odkazu *12sůl* konec *3x*.");
        // For the second case the caret is one past the 'l' of "sůl*", which puts it on the
        // closing star of the first link while *3x* still follows.
        VyberTextu v = Text(text, k == 20 ? int(text.indexOf(QStringLiteral("l*"))) + 1 : k);
        const int pred = v.start;
        QChar znacka;
        int cislo = 0;
        // A refused lookup returns false, keeps the caret where it was with nothing selected,
        // beeps once, and announces the refusal last.
        EXPECT_FALSE(t.h.NajdiOdkaz(v, znacka, cislo));
        EXPECT_EQ(v.start, pred);
        EXPECT_EQ(v.delka, 0);
        EXPECT_EQ(t.plocha.pipnuti, 1);
        ASSERT_FALSE(t.oznameni.isEmpty());
        EXPECT_EQ(t.oznameni.last(), QStringLiteral(" Není vybrán odkaz! "));
    }
}

TEST(LinkSearch, OnlyTwoStarsMakeATextNavigable)
{
    // Only a text with a pair of star markers counts. @ and # pairs, a lone star, and an empty
    // string all give false.
    EXPECT_TRUE(MaHvezdickoveOdkazy(QStringLiteral("a *1b* c")));
    EXPECT_FALSE(MaHvezdickoveOdkazy(QStringLiteral("a @1b@ c #2d#")));
    EXPECT_FALSE(MaHvezdickoveOdkazy(QStringLiteral("jen * jedna")));
    EXPECT_FALSE(MaHvezdickoveOdkazy(QString()));
}
