/*
 * Tests the helpers behind the ingredient list: scaling and rounding amounts by the portion
 * factor, composing a row's text and its alternative line, and the gathered text with its portion
 * header. Further tests cover placing lines in two columns, reading a typed portion count, and
 * stepping through the portion choices with their announcements. Most tests are tables, and
 * SCOPED_TRACE names the failing case.
 */
#include "recipe/Suroviny.h"

#include "tests/kit/tisk_qt.h"

#include <gtest/gtest.h>

using namespace suroviny;
using namespace Qt::StringLiterals;

// The rows show the rounding bands. Below a tenth an amount keeps two decimals, below one it keeps
// one decimal, from ten it shows whole units and from a hundred it shows tens, rounding half to
// even, so 12.5 gives 12 and 125 gives 120. Anything that rounds to zero, or is negative, shows
// nothing.
TEST(Suroviny, AmountIsRescaledRoundedAndShownWithDecimalComma)
{
    struct Row {
        const char *name;
        int stored;
        int chosen;
        double amount;
        const char *expected;
    };
    const Row rows[] = {
        { "four_to_six", 4, 6, 300, "450" },
        { "half", 4, 2, 1, "0,5" },
        { "quarter_to_one_decimal", 4, 4, 0.25, "0,2" },
        { "eighth_by_the_band_rule", 4, 4, 0.125, "0,1" },
        { "below_a_tenth_two_decimals", 4, 4, 0.006, "0,01" },
        { "below_half_a_hundredth", 4, 4, 0.004, "" },
        { "zero", 4, 4, 0, "" },
        { "negative", 4, 4, -1, "" },
        { "just_under_ten", 4, 4, 9.96, "10" },
        { "half_to_even_down", 4, 4, 12.5, "12" },
        { "half_to_even_up", 4, 4, 13.5, "14" },
        { "into_the_hundreds", 4, 4, 99.5, "100" },
        { "tens_half_to_even", 4, 4, 125, "120" },
        { "tens", 4, 4, 1234, "1230" },
        { "thirds", 3, 4, 100, "130" },
        { "tiny_scaled_up", 4, 8, 0.003, "0,01" },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // The factor is KoefPorci(chosen, stored). For "thirds" that is 100 × 4/3 ≈ 133.3, shown
        // as 130.
        EXPECT_EQ(TextMnozstvi(r.amount, KoefPorci(r.chosen, r.stored)), QString::fromUtf8(r.expected));
    }
    EXPECT_EQ(TextMnozstvi(std::nullopt, 1.f), QString());
}

// A line is the name, " - " and the specification, then the unit trimmed inside brackets, then ":
// " and the amount. The finished line is trimmed, so a missing name leaves "- nadrobno". A zero
// amount or a zero factor drops the amount part.
TEST(Suroviny, LineIsComposedFromItsOwnRowOnly)
{
    struct Row {
        const char *name;
        RadekSuroviny row;
        float koef;
        const char *expected;
    };
    const Row rows[] = {
        { "everything", { u"Mouka"_s, u"hladká"_s, u" g "_s, 300.0, std::nullopt }, 1.5f,
            "Mouka - hladká (g): 450" },
        { "name_only", { u"Sůl"_s, std::nullopt, std::nullopt, 0.0, std::nullopt }, 1.f, "Sůl" },
        { "unit_without_amount", { u"Pepř"_s, std::nullopt, u"lžička"_s, 0.0, std::nullopt }, 1.f,
            "Pepř (lžička)" },
        { "amount_without_unit", { u"Vejce"_s, std::nullopt, std::nullopt, 2.0, std::nullopt }, 2.f,
            "Vejce: 4" },
        { "blank_unit_inside_brackets_trimmed", { u"Olej"_s, std::nullopt, u"   "_s, 1.0, std::nullopt }, 1.f,
            "Olej (): 1" },
        { "blanks_round_the_line", { u"  Cibule "_s, std::nullopt, std::nullopt, std::nullopt, std::nullopt },
            1.f, "Cibule" },
        { "missing_name_and_amount",
            { std::nullopt, u"nadrobno"_s, std::nullopt, std::nullopt, std::nullopt }, 1.f, "- nadrobno" },
        { "failed_lookups_add_nothing",
            { std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt }, 1.f, "" },
        { "no_factor_no_amount", { u"Máslo"_s, std::nullopt, u"g"_s, 50.0, std::nullopt }, 0.f, "Máslo (g)" },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(SlozRadek(r.row, r.koef), QString::fromUtf8(r.expected));
    }
}

// The alternative becomes its own line right after its ingredient, flagged nahrada, as six blanks
// and "- nebo " before the alternative's untrimmed text. That is why there are two blanks in "nebo
// sádlo".
TEST(Suroviny, AlternativeFollowsItsIngredientIndentedWithItsOwnBlanks)
{
    const std::vector<RadekSuroviny> rows = {
        { u"Máslo"_s, std::nullopt, u"g"_s, 50.0, u" sádlo"_s },
        { u"Cukr"_s, std::nullopt, std::nullopt, std::nullopt, std::nullopt },
    };
    const auto lines = RadkySeznamu(rows, 1.f);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, u"Máslo (g): 50"_s);
    EXPECT_FALSE(lines[0].nahrada);
    EXPECT_EQ(lines[1].text, u"      - nebo  sádlo"_s);
    EXPECT_TRUE(lines[1].nahrada);
    EXPECT_EQ(lines[2].text, u"Cukr"_s);
}

TEST(Suroviny, SameRowInGramsAndInSpoons)
{
    // The two systems carry their own unit and amount; a unit may exist in one only.
    const RadekSuroviny grams { u"Mouka"_s, std::nullopt, u"g"_s, 250.0, std::nullopt };
    const RadekSuroviny spoons { u"Mouka"_s, std::nullopt, std::nullopt, 10.0, std::nullopt };
    // 250 × 1.5 = 375 falls in the tens band and rounds half to even to 380. The spoon row has no
    // unit, so it gets no brackets.
    EXPECT_EQ(SlozRadek(grams, 1.5f), u"Mouka (g): 380"_s);
    EXPECT_EQ(SlozRadek(spoons, 1.5f), u"Mouka: 15"_s);
}

// The header is "Porce: " followed by the factor times the stored portions (1.5 × 4 = 6, 0.5 × 4 =
// 2). Every line, the header and alternatives included, ends in CRLF.
TEST(Suroviny, GatheredTextStartsWithPortions)
{
    struct Row {
        const char *name;
        std::vector<RadekSuroviny> rows;
        float koef;
        int stored;
        const char *expected;
    };
    const Row rows[] = {
        { "no_lines", {}, 1.5f, 4, "Porce: 6\r\n" },
        { "zero_factor", { { u"Sůl"_s, std::nullopt, std::nullopt, 1.0, std::nullopt } }, 0.f, 4,
            "Porce: 0\r\nSůl\r\n" },
        { "with_alternative", { { u"Máslo"_s, std::nullopt, u"g"_s, 40.0, u"sádlo"_s } }, 0.5f, 4,
            "Porce: 2\r\nMáslo (g): 20\r\n      - nebo sádlo\r\n" },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(SbranySeznam(r.rows, r.koef, r.stored), QString::fromUtf8(r.expected));
    }
}

TEST(Suroviny, PortionFactorWithoutPortionCountListsNoAmounts)
{
    // The factor is the chosen portions over the stored ones. A zero in either gives 0, which
    // hides every amount.
    EXPECT_FLOAT_EQ(KoefPorci(6, 4), 1.5f);
    EXPECT_FLOAT_EQ(KoefPorci(4, 3), 4.f / 3.f);
    EXPECT_FLOAT_EQ(KoefPorci(4, 0), 0.f);
    EXPECT_FLOAT_EQ(KoefPorci(0, 4), 0.f);
}

TEST(Suroviny, SecondColumnStartsAtTheTopAndAFullOneIsNotOverprinted)
{
    // A 1000-twip box with 200-twip lines from 100: 100, 300, 500 fit (top + 400 < 1000).
    std::vector<Radek> lines(9);
    lines[2].nahrada = true;
    // A line at y stays in its column while y + 400 is under the 1000 bottom. The first line that
    // fails starts the second column at 4500. Once that column is full, the remaining lines keep
    // its last y with kreslit false.
    const auto places = RozvrhniSloupce(lines, 200, 100, 9000, 1000);
    struct Row {
        int x;
        int y;
        bool drawn;
    };
    const Row expected[] = {
        { 75, 100, true }, { 75, 300, true },
        { 75, 500, true }, // an alternative is not tested and stays in its column
        { 4500, 100, true }, // 700 + 400 reaches the bottom: second column from the top
        { 4500, 300, true }, { 4500, 500, true }, { 4500, 700, false }, { 4500, 700, false },
        { 4500, 700, false }, // no third pass over the first lines
    };
    ASSERT_EQ(places.size(), std::size(expected));
    for (size_t i = 0; i < places.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(places[i].x, expected[i].x);
        EXPECT_EQ(places[i].y, expected[i].y);
        EXPECT_EQ(places[i].kreslit, expected[i].drawn);
    }
}

// Leading blanks are skipped and the leading digits read, ignoring any trailing text, so "5x" and
// "05" both give 5. The value must lie in 1..99, and input without a leading digit gives nullopt.
TEST(Suroviny, PortionDialogAcceptsWholeNumbersFromOneToNinetyNine)
{
    struct Row {
        const char *entry;
        std::optional<int> expected;
    };
    const Row rows[] = {
        { "5", 5 },
        { "5x", 5 },
        { "12", 12 },
        { "99", 99 },
        { "05", 5 },
        { " 7", 7 },
        { "1", 1 },
        { ".5", std::nullopt },
        { "x5", std::nullopt },
        { "", std::nullopt },
        { "0", std::nullopt },
        { "00", std::nullopt },
        { "-1", std::nullopt },
        { "  ", std::nullopt },
        { "100", std::nullopt },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.entry);
        EXPECT_EQ(CtiPocetOsob(QString::fromUtf8(r.entry)), r.expected);
    }
}

// The choice steps by two through 2..12 and wraps both ways, and direction 0 stays put. 10 is the
// any-count entry, and 12 offers to switch to the other system, so it names grams while spoons are
// shown.
TEST(Suroviny, KeyboardPortionChoiceGoesRoundAndIsAnnounced)
{
    struct Row {
        int from;
        int dir;
        bool kg;
        int to;
        const char *said;
    };
    const Row rows[] = {
        { 4, 1, false, 6, "6 porcí" },
        { 6, 1, false, 8, "8 porcí" },
        { 8, 1, false, 10, "Přepočet na libovolný počet porcí" },
        { 10, 1, false, 12, "Přepočti na gramy" },
        { 10, 1, true, 12, "Přepočti na lžíce" },
        { 12, 1, false, 2, "2 porce" },
        { 2, -1, false, 12, "Přepočti na gramy" },
        { 6, -1, false, 4, "4 porce" },
        { 4, 0, false, 4, "4 porce" },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.said);
        const int to = DalsiVyberPorci(r.from, r.dir);
        EXPECT_EQ(to, r.to);
        EXPECT_EQ(TextVyberuPorci(to, r.kg), QString::fromUtf8(r.said));
    }
    // After the switch, the announcement names the system now in use.
    EXPECT_EQ(TextPrepoctu(true), u"Přepočteno na gramy"_s);
    EXPECT_EQ(TextPrepoctu(false), u"Přepočteno na lžíce"_s);
}
