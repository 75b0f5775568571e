#include "recipe/TitulekReceptu.h"

#include <gtest/gtest.h>

namespace {

using TitulekReceptu::Radek;

// A font whose characters are all `siroky * size` pixels wide and whose
// lines are a third taller than the size: easy to follow by hand.
TitulekReceptu::Mereni Pismo(int siroky)
{
    return { [siroky](const QString &t, int v) { return static_cast<int>(t.size()) * v * siroky; },
             [](int v) { return v + v / 3; } };
}

QString Znaky(int n, char c = 'a') { return QString(n, QChar(c)); }

struct Pripad {
    const char *jmeno;
    QString titulek;
    int siroky;
    int velikost;
    int posun;
    std::vector<Radek> radky;
};

// Keeps CTest's test names to the case's name instead of a byte dump.
void PrintTo(const Pripad &p, std::ostream *os) { *os << p.jmeno; }

// The content box starts at (20, 64).
const Pripad kPripady[] = {
    { "OneLineAtFullSize", Znaky(43), 1, 18, -2, { { Znaky(43), 20, 20 } } },
    { "JustTooWideTakesTwoLines", Znaky(21) + " " + Znaky(22), 1, 18, -4,
      { { Znaky(21), (800 - 21 * 18) / 2, 10 }, { Znaky(22), (800 - 22 * 18) / 2, 34 } } },
    { "LongFirstLineDropsTwoPoints", Znaky(50) + " " + Znaky(9), 1, 16, -4,
      { { Znaky(50), 0, 10 }, { Znaky(9), 328, 31 } } },
    { "ShrinksUntilHalfWidthFits", Znaky(44) + " " + Znaky(45), 1, 16, -4,
      { { Znaky(44), (800 - 44 * 16) / 2, 10 }, { Znaky(45), (800 - 45 * 16) / 2, 31 } } },
    // 41 characters: the search starts at character 20, so the blank at 19 is passed over.
    // Its first line is then 864 pixels wide, so both lines drop to 16 points.
    { "SplitSearchStartsAtMiddleCharacter", Znaky(18) + " " + Znaky(5) + " " + Znaky(16), 2, 16, -4,
      { { Znaky(18) + " " + Znaky(5), 16, 10 }, { Znaky(16), 144, 31 } } },
    { "BlankOnMiddleCharacterIsUsed", Znaky(19) + " " + Znaky(21), 2, 18, -4,
      { { Znaky(19), (800 - 19 * 36) / 2, 10 }, { Znaky(21), (800 - 21 * 36) / 2, 34 } } },
    { "NoBlankAfterMiddleSplitsAtLastBlankBefore", Znaky(10) + " " + Znaky(40), 1, 18, -4,
      { { Znaky(10), 310, 10 }, { Znaky(40), 40, 34 } } },
    { "OneLongWordShrinksOntoOneLine", Znaky(50), 1, 15, -2, { { Znaky(50), 20, 22 } } },
    { "ShrinkingStopsAtReadableSize", Znaky(199) + " " + Znaky(200), 1, 10, -4,
      { { Znaky(199), (800 - 1990) / 2, 10 }, { Znaky(200), (800 - 2000) / 2, 23 } } },
    { "EmptyTitleDrawsNothing", QString(), 1, 18, 0, {} },
};

class Titulek : public ::testing::TestWithParam<Pripad> { };

TEST_P(Titulek, FitsTheScreen)
{
    const Pripad &p = GetParam();
    const auto r = TitulekReceptu::Rozvrhni(p.titulek, Pismo(p.siroky), 20, 64);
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
