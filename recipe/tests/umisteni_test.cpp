/*
 * Table-driven checks of the term pop-up helpers: the vertical position picked from pop-up height
 * and control top, the heading shown for a stored term, the clamp of a requested term number, and
 * the centred window width and left edge.
 */
#include "recipe/Umisteni.h"

#include "tests/kit/tisk_qt.h"

#include <gtest/gtest.h>

using namespace umisteni;

TEST(TermPopup, PlacementTakesTheFirstRuleThatHolds)
{
    struct Row {
        const char *name;
        int height;
        int top;
        int expected;
    };
    // Each row's name says which placement rule should win, and every row is checked on its own.
    const Row rows[] = {
        { "below_the_control", 1500, 2000, 3000 },
        { "below_fails_at_exactly_the_screen_height", 1000, 7000, 5000 },
        { "above_the_control", 1500, 7000, 4500 },
        { "closer_below", 6500, 2000, 2400 },
        { "closer_above", 6000, 6500, 500 },
        { "nothing_fits", 8700, 300, 100 },
        { "unreadable_position_counts_as_top", 3000, 0, 1000 },
        { "above_needs_strictly_more_room", 5000, 6000, 1000 },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(HorniOkraj(r.height, r.top), r.expected);
    }
}

TEST(TermPopup, TermsFromFiveHundredDropTheirColourCode)
{
    struct Row {
        int number;
        const char *stored;
        const char *heading;
    };
    // Numbers from 500 on lose the leading colour code with its space or colon. For example, 499
    // keeps "&H0000FF Žloutek" but 500 gives "Žloutek", and a text too short to hold a code gives
    // an empty heading.
    const Row rows[] = {
        { 1, "Blanšírování", "Blanšírování" },
        { 0, "Blanšírování", "Blanšírování" },
        { 499, "&H0000FF Žloutek", "&H0000FF Žloutek" },
        { 500, "&H0000FF Žloutek", "Žloutek" },
        { 509, "&HFF00FF Bílek", "Bílek" },
        { 507, "&H00FF00:Kůra", "Kůra" },
        { 505, "krátký", "" },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.number);
        EXPECT_EQ(NadpisHesla(r.number, QString::fromUtf8(r.stored)), QString::fromUtf8(r.heading));
    }
}

TEST(TermPopup, TermNumberIsASixteenBitOne)
{
    struct Row {
        long asked;
        int number;
    };
    // Anything outside -32768 to 32767 becomes 0 instead of wrapping: 32768, -32769 and 70000 all
    // give 0, while -4 passes unchanged.
    const Row rows[] = {
        { 12, 12 },
        { 0, 0 },
        { -4, -4 },
        { 505, 505 },
        { 32767, 32767 },
        { 32768, 0 },
        { -32768, -32768 },
        { -32769, 0 },
        { 70000, 0 },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.asked);
        EXPECT_EQ(CisloHesla(r.asked), r.number);
    }
}

TEST(TermPopup, WindowSpansTheScreenCentred)
{
    // 11640 is 11400 plus twice 120. A window one unit wider starts at 179 instead of 180.
    const int width = SirkaOkna(120, 11400);
    EXPECT_EQ(width, 11640);
    EXPECT_EQ(umisteni::LevyOkraj(width), 180);
    EXPECT_EQ(umisteni::LevyOkraj(11641), 179);
}
