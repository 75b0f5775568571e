/*
 * Tests of the Czech ordering and pattern matching. czechCompare is checked pair by pair in both
 * directions, and by sorting a shuffled alphabet back into order. czechLike is checked against
 * stored query patterns, and escapeLikePattern by showing that typed wildcard characters then
 * match only themselves.
 */
#include "platform/dao/czech.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <random>

using namespace platform::dao;

namespace {

// Reduces a comparison to -1, 0 or 1, since only the sign of czechCompare is checked; sign(-7) is
// 0 - 1 = -1.
int sign(int v)
{
    return (v > 0) - (v < 0);
}

} // namespace

TEST(CzechCompare, OrdersPairsAsTheCzechAlphabet)
{
    struct Row {
        const char *name;
        const char *a;
        const char *b;
        int expected;
    };
    // expected is the sign of czechCompare(a, b); the digraph rows check that ch is one letter
    // after h, so "hz" comes before "ch".
    const Row rows[] = {
        { "accent only breaks ties", "a", "á", -1 },
        { "accent loses to a later letter", "áz", "ab", 1 },
        { "č is a letter after c", "cz", "ča", -1 },
        { "Č after Cibule", "Cibule", "Čočka", -1 },
        { "ch is a letter after h", "hz", "ch", -1 },
        { "Chléb after Hrách", "Chléb", "Hrách", 1 },
        { "ch before i", "chz", "i", -1 },
        { "ch is not c followed by h", "Cha", "Cza", 1 },
        { "ř after r", "rz", "řa", -1 },
        { "š after s", "sz", "ša", -1 },
        { "ž after z", "zz", "ža", -1 },
        { "ď sorts with d", "ďz", "e", -1 },
        { "ě sorts with e", "ěa", "ez", -1 },
        { "e before é before ě", "é", "ě", -1 },
        { "ú before ů", "ú", "ů", -1 },
        { "case is ignored", "ČOČKA", "čočka", 0 },
        { "case is ignored for ch", "CHLÉB", "chléb", 0 },
        { "shorter prefix first", "kur", "kuře", -1 },
        { "digits before letters", "9", "a", -1 },
        { "blank before letters", "a b", "ab", -1 },
        { "equal texts", "", "", 0 },
        { "empty first", "", "a", -1 },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        const QString a = QString::fromUtf8(r.a), b = QString::fromUtf8(r.b);
        EXPECT_EQ(sign(czechCompare(a, b)), r.expected);
        // Swapping the arguments must flip the sign, so each row also checks the reverse order,
        // and a 0 must stay 0.
        EXPECT_EQ(sign(czechCompare(b, a)), -r.expected);
    }
}

TEST(CzechCompare, SortsTheAlphabet)
{
    // Single letters interleaved with two-letter probes such as "hz", "chz" and "zz" pin each
    // letter's place against its neighbours.
    const QStringList expected = QString::fromUtf8(
        "a á b c cz č d ď e é ě f g h hz ch chz i í j k l m n ň o ó p q r rz ř s sz š t ť u ú ů v w "
        "x y ý z zz ž")
                                     .split(u' ');
    QStringList shuffled = expected;
    // A fixed seed gives the same shuffle on every run, so a failing order can be reproduced.
    std::mt19937 random(7);
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    std::sort(shuffled.begin(), shuffled.end(),
        [](const QString &a, const QString &b) { return czechCompare(a, b) < 0; });
    EXPECT_EQ(shuffled, expected);
}

TEST(CzechLike, MatchesStoredQueryPatterns)
{
    struct Row {
        const char *pattern;
        const char *text;
        bool expected;
    };
    // Ranges follow the Czech alphabet: č lies in [a-d] but not in [a-c]. A lone "[" matches
    // itself, and an empty pattern matches no text that has characters.
    const Row rows[] = {
        { "č*", "Čočka", true },
        { "Č*", "čočka", true },
        { "c*", "Čočka", false },
        { "ch*", "cibule", false },
        { "ch*", "Chléb", true },
        { "12?", "123", true },
        { "12?", "12", false },
        { "12?", "1234", false },
        { "0*", "012", true },
        { "0*", "10", false },
        { "a#", "a5", true },
        { "a#", "ab", false },
        { "[a-d]x", "čx", true },
        { "[a-c]x", "čx", false },
        { "[a-c]x", "ex", false },
        { "[!a]b", "ab", false },
        { "[!a]b", "Cb", true },
        { "*ek", "Knedlíček", true },
        { "a*b*c", "aXbYc", true },
        { "a*b*c", "aXbYcZ", false },
        { "[*]x", "*x", true },
        { "[*]x", "ax", false },
        { "á", "a", false },
        { "[", "[", true },
        { "*", "", true },
        { "", "a", false },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(std::string(r.pattern) + " ~ " + r.text);
        EXPECT_EQ(czechLike(QString::fromUtf8(r.pattern), QString::fromUtf8(r.text)), r.expected);
    }
}

TEST(CzechLike, EscapedTextHasNoPatternMeaning)
{
    const QString typed = QStringLiteral("a*?#[b");
    // The escaped text plus a trailing "*" matches only texts that begin with the typed characters
    // literally.
    const QString pattern = escapeLikePattern(typed) + u'*';
    EXPECT_TRUE(czechLike(pattern, QStringLiteral("a*?#[b a tak dále")));
    EXPECT_FALSE(czechLike(pattern, QStringLiteral("aXY1[b")));
}
