#include "recipe/TitulekReceptu.h"

#include <gtest/gtest.h>

namespace {

using TitulekReceptu::Radek;

// A font whose characters are all `siroky * size` pixels wide and whose
// lines are a third taller than the size (or `procent` per cent of it): easy to follow by hand.
TitulekReceptu::Mereni Pismo(int siroky, int procent = 0)
{
    return { [siroky](const QString &t, int v) { return static_cast<int>(t.size()) * v * siroky; },
        [procent](int v) { return procent ? v * procent / 100 : v + v / 3; } };
}

QString Znaky(int n, char c = 'a')
{
    return QString(n, QChar(c));
}

struct Pripad {
    const char *jmeno;
    QString titulek;
    int siroky;
    int velikost;
    int posun;
    std::vector<Radek> radky;
    int vyskaProcent = 0;
};

// Keeps CTest's test names to the case's name instead of a byte dump.
void PrintTo(const Pripad &p, std::ostream *os)
{
    *os << p.jmeno;
}

// The content box starts at (20, 64); the header band above it at 13, 51 pixels high.
const Pripad kPripady[] = {
    { "OneLineAtFullSize", Znaky(43), 1, 18, -2, { { Znaky(43), 20, 20 } } },
    // Two lines of 24 pixels fill 48 of the band's 51: centred, they start at 14.
    { "JustTooWideTakesTwoLines", Znaky(21) + " " + Znaky(22), 1, 18, -4,
        { { Znaky(21), (800 - 21 * 18) / 2, 14 }, { Znaky(22), (800 - 22 * 18) / 2, 38 } } },
    { "LongFirstLineDropsTwoPoints", Znaky(50) + " " + Znaky(9), 1, 16, -4,
        { { Znaky(50), 0, 17 }, { Znaky(9), 328, 38 } } },
    { "ShrinksUntilHalfWidthFits", Znaky(44) + " " + Znaky(45), 1, 16, -4,
        { { Znaky(44), (800 - 44 * 16) / 2, 17 }, { Znaky(45), (800 - 45 * 16) / 2, 38 } } },
    // 41 characters: the search starts at character 20, so the blank at 19 is passed over.
    // Its first line is then 864 pixels wide, so both lines drop to 16 points.
    { "SplitSearchStartsAtMiddleCharacter", Znaky(18) + " " + Znaky(5) + " " + Znaky(16), 2, 16, -4,
        { { Znaky(18) + " " + Znaky(5), 16, 17 }, { Znaky(16), 144, 38 } } },
    { "BlankOnMiddleCharacterIsUsed", Znaky(19) + " " + Znaky(21), 2, 18, -4,
        { { Znaky(19), (800 - 19 * 36) / 2, 14 }, { Znaky(21), (800 - 21 * 36) / 2, 38 } } },
    { "NoBlankAfterMiddleSplitsAtLastBlankBefore", Znaky(10) + " " + Znaky(40), 1, 18, -4,
        { { Znaky(10), 310, 14 }, { Znaky(40), 40, 38 } } },
    { "OneLongWordShrinksOntoOneLine", Znaky(50), 1, 15, -2, { { Znaky(50), 20, 22 } } },
    { "ShrinkingStopsAtReadableSize", Znaky(199) + " " + Znaky(200), 1, 10, -4,
        { { Znaky(199), (800 - 1990) / 2, 25 }, { Znaky(200), (800 - 2000) / 2, 38 } } },
    { "EmptyTitleDrawsNothing", QString(), 1, 18, 0, {} },
    // Lines of 170 per cent of the size: 30 pixels at 18 points; only at 15 (25 pixels) do two fit the band.
    { "TallLinesShrinkIntoTheBand", Znaky(21) + " " + Znaky(22), 1, 15, -4,
        { { Znaky(21), (800 - 21 * 15) / 2, 13 }, { Znaky(22), (800 - 22 * 15) / 2, 38 } }, 170 },
    // Twice the size: only at 12 points (24 pixels) do two lines fit the band.
    { "VeryTallLinesStopAtTheSmallestSize", Znaky(21) + " " + Znaky(22), 1, 12, -4,
        { { Znaky(21), (800 - 21 * 12) / 2, 14 }, { Znaky(22), (800 - 22 * 12) / 2, 38 } }, 200 },
};

class Titulek : public ::testing::TestWithParam<Pripad> { };

TEST_P(Titulek, FitsTheScreen)
{
    const Pripad &p = GetParam();
    const auto r = TitulekReceptu::Rozvrhni(p.titulek, Pismo(p.siroky, p.vyskaProcent), 20, 64);
    ASSERT_EQ(r.radky.size(), p.radky.size());
    if (r.radky.empty())
        return;
    EXPECT_EQ(r.velikost, p.velikost);
    EXPECT_EQ(r.posunSvetle, p.posun);
    for (size_t i = 0; i < r.radky.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r.radky[i].text, p.radky[i].text);
        EXPECT_EQ(r.radky[i].x, p.radky[i].x);
        EXPECT_EQ(r.radky[i].y, p.radky[i].y);
    }
}

INSTANTIATE_TEST_SUITE_P(Pripady, Titulek, ::testing::ValuesIn(kPripady),
    [](const auto &info) { return std::string(info.param.jmeno); });

}
