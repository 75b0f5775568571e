/*
 * Tests the pure list-scrolling arithmetic in SeznamVypocty: how a page and its selected line
 * move, the arrow step sizes, which focus buttons each list kind offers, and the list's line
 * count, box, arrow and label positions. Each test runs table rows of inputs and expected results,
 * using SCOPED_TRACE to name the failing row. The last test also passes the computed box to
 * basVesk::PlanRamecku to check where the frame's first stroke lands relative to the box.
 */
#include "navigation/SeznamVypocty.h"
#include "startup/basRamecky.h"

#include <gtest/gtest.h>

using namespace SeznamVypocty;

TEST(ListScrolling, MovesThePageAndKeepsTheSelectedItem)
{
    struct Row {
        const char *name;
        // A Strana pairs the page's first item with the selected item's line relative to it, so
        // their sum is the item index and stays fixed while the page scrolls: {0, 5} moved down 1
        // becomes {1, 4}, still item 5.
        Strana from;
        // d is the lines to move, pocet the item count and radku the lines a page shows.
        int d, pocet, radku;
        Strana to;
    } rows[] = {
        { "one line down", { 0, 5 }, 1, 40, 21, { 1, 4 } },
        { "one line up at the top stays", { 0, 1 }, -1, 40, 21, { 0, 1 } },
        { "page up past the top moves by the old first only", { 3, 5 }, -21, 40, 21, { 0, 8 } },
        { "end stops with half a page left", { 0, 10 }, 61, 40, 21, { 30, -20 } },
        { "22 items: end puts item 13 on line 1", { 0, -3 }, 43, 22, 21, { 12, -15 } },
        { "at the bound nothing moves", { 12, 3 }, 1, 22, 21, { 12, 3 } },
        { "selected item scrolled off above", { 0, 2 }, 5, 40, 21, { 5, -3 } },
        { "home from far down", { 30, 4 }, -61, 40, 21, { 0, 34 } },
        { "list shorter than half a page never scrolls", { 0, 1 }, 21, 5, 21, { 0, 1 } },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Posun(row.from, row.d, row.pocet, row.radku), row.to);
    }
}

TEST(ListArrows, StepByLineOrPageOnClickAndByHalfAPageWhileHeld)
{
    // Arrows 2 and 3 move a whole page of 21 lines on a click; while held they move 21 / 2 = 10
    // lines.
    const int click[4] = { 1, -1, -21, 21 };
    const int held[4] = { 1, -1, -10, 10 };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(KrokKliknuti(i, 21), click[i]);
        EXPECT_EQ(KrokOpakovani(i, 21), held[i]);
    }
}

TEST(ListFocus, StepsRoundTheButtonsEachListOffers)
{
    struct Row {
        const char *name;
        Druh druh;
        int start;
        int krok;
        // Each expected path starts from 0, the same start for every row, and continues from each
        // clamped result in turn.
        std::vector<int> cesta;
    } rows[] = {
        { "recipes right", Druh::Recepty, 0, 1, { 1, 2, 3, 4, 5, 6, 7, 0, 1 } },
        { "recipes left", Druh::Recepty, 0, -1, { 7, 6, 5, 4, 3, 2, 1, 0, 7 } },
        { "quick recipes right", Druh::RychleRecepty, 0, 1, { 7, 3, 4, 5, 6, 7, 3 } },
        { "quick recipes left", Druh::RychleRecepty, 0, -1, { 7, 6, 5, 4, 3, 7 } },
        { "help right", Druh::Napoveda, 0, 1, { 7, 5, 6, 7, 5 } },
        { "help left", Druh::Napoveda, 0, -1, { 7, 6, 5, 7 } },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<int> cesta;
        int f = row.start;
        for (size_t i = 0; i < row.cesta.size(); ++i) {
            // OmezFokus takes the raw sum, so steps off either end exercise the wrap.
            f = OmezFokus(f + row.krok, row.druh);
            cesta.push_back(f);
        }
        EXPECT_EQ(cesta, row.cesta);
    }
}

TEST(ListLayoutGeometry, LinesBoxArrowsAndPositionFromLineOneAndThePanel)
{
    const SeznamVypocty::Radky r = RadkyZPrvni(40, 24, 21, 600);
    EXPECT_EQ(r.p, 25);
    EXPECT_EQ(r.N, 21);
    Box b = BoxSeznamu(16, 360, 24, r);
    EXPECT_EQ(b.X0, 16);
    EXPECT_EQ(b.Y0, 24);
    EXPECT_EQ(b.W0, 319);
    // H0 equals the 21 lines times the pitch of 25.
    EXPECT_EQ(b.H0, 525);

    // The arrows and the label stand under the box itself, whatever the
    // frame drawing hands back afterwards.
    EXPECT_EQ(LeveSipek(b), (std::array<int, 4> { 299, 37, 15, 321 }));
    EXPECT_EQ(LevyPozice(b, 77), 136);
    basVesk::Plocha plocha { 0, 0, 800, 600, 1 };
    uint8_t sirka = 6;
    const auto tahy = basVesk::PlanRamecku(plocha, b.X0, b.Y0, b.W0, b.H0, sirka);
    ASSERT_FALSE(tahy.empty());
    // The first stroke starts 6 pixels left of and above the box's origin (16 - 6, 24 - 6) and
    // reaches past its far corner at 335, 549.
    EXPECT_EQ(tahy.front().x1, 10);
    EXPECT_EQ(tahy.front().y1, 18);
    EXPECT_EQ(tahy.front().x2, 340);
    EXPECT_EQ(tahy.front().y2, 554);

    // A window too low for three pitches has no lines rather than a negative count.
    EXPECT_EQ(RadkyZPrvni(40, 24, 21, 60).N, 0);
}
