/*
 * Exercises the keyboard cursor's helpers without a window. It checks how a position wraps into
 * thirteen places and which section or button sits there, how a control's centre is rounded down
 * to a pixel and how an auxiliary-recipe choice goes round. It also checks the texts and headings
 * sent to the reading window.
 */
#include "recipe/Kurzor.h"

#include "tests/kit/tisk_qt.h"

#include <gtest/gtest.h>

using namespace kurzor;
using namespace Qt::StringLiterals;

TEST(KeyboardCursor, GoesRoundThirteenPlaces)
{
    struct Row {
        int in;
        int out;
        int section;
        int button;
    };
    // Positions 0 to 7 are sections counted backwards (7 is section 0) and have no button, and 8
    // to 12 are buttons 1 to 5 with no section. Below the range -1 wraps to 12, and above it 13
    // wraps to 0.
    const Row rows[] = {
        { -1, 12, -1, 5 },
        { 13, 0, 7, -1 },
        { 0, 0, 7, -1 },
        { 6, 6, 1, -1 },
        { 7, 7, 0, -1 },
        { 8, 8, -1, 1 },
        { 12, 12, -1, 5 },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.in);
        const int p = OmezKurzor(r.in);
        EXPECT_EQ(p, r.out);
        EXPECT_EQ(SekcePodKurzorem(p), r.section);
        EXPECT_EQ(TlacitkoPodKurzorem(p), r.button);
    }
}

TEST(KeyboardCursor, PointerGoesToTheControlCentreWithHalvesDropped)
{
    // 753 is 718 + 70/2, and 124 + 39/2 is 143.5, whose half is dropped to give 143.
    EXPECT_EQ(StredOvladace(QRectF(718, 124, 70, 39)), QPoint(753, 143));
    EXPECT_EQ(StredOvladace(QRectF(720, 365.7, 38, 13)), QPoint(739, 372));
    EXPECT_EQ(StredOvladace(QRectF(0, 0, 1, 1)), QPoint(0, 0));
}

TEST(KeyboardCursor, AuxiliaryChoiceGoesRound)
{
    // Both ends wrap: forward from 3 gives 1 and backward from 1 gives 3, while a single option
    // stays 1.
    EXPECT_EQ(DalsiOdkaz(1, 1, 1, 3), 2);
    EXPECT_EQ(DalsiOdkaz(3, 1, 1, 3), 1);
    EXPECT_EQ(DalsiOdkaz(1, -1, 1, 3), 3);
    EXPECT_EQ(DalsiOdkaz(1, 0, 1, 1), 1);
    EXPECT_EQ(DalsiOdkaz(1, 1, 1, 1), 1);
}

TEST(KeyboardCursor, ReadingWindowGetsEveryNonEmptyText)
{
    EXPECT_EQ(NeprazdneTexty(u"a"_s, u"b"_s, u"c"_s), (QStringList { u"a"_s, u"b"_s, u"c"_s }));
    EXPECT_EQ(NeprazdneTexty(u"a"_s, QString(), u"c"_s), (QStringList { u"a"_s, u"c"_s }));
    EXPECT_EQ(NeprazdneTexty(QString(), QString(), u"c"_s), (QStringList { u"c"_s }));
    EXPECT_TRUE(NeprazdneTexty(QString(), QString(), QString()).isEmpty());
}

TEST(KeyboardCursor, HeadingsAndToolsLine)
{
    EXPECT_EQ(NadpisOdkazu(u"Guláš"_s, u"Vývar"_s), u"Guláš\r\nPomocný recept: Vývar"_s);
    EXPECT_EQ(NadpisNaradi(u"Guláš"_s), u"Guláš\r\nPomůcky "_s);
    EXPECT_EQ(SpojNaradi({ u"hrnec"_s, u"nůž"_s, u"vařečka"_s }), u"hrnec, nůž, vařečka"_s);
    EXPECT_EQ(SpojNaradi({ u"hrnec"_s }), u"hrnec"_s);
}
