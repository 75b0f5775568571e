/*
 * Checks three helpers of BodyHlavni without opening any form. Rozeber turns a key code, a
 * modifier mask and the current hot spot into an action and a target hot spot. Retezec is the
 * title string table, and Stred turns a hot spot's rectangle into the pixel point that the
 * keyboard jumps to. The key cases run as a single parameterised test, one instance per row.
 */
#include "navigation/BodyHlavni.h"
#include "platform/forms/keys.h"

#include <QList>
#include <algorithm>
#include <gtest/gtest.h>

using namespace BodyHlavni;
using namespace platform::forms;

namespace {

// This is the current hot spot given for rows that start with nothing chosen, as their names say.
constexpr int Nic = -5;

struct KlavesaCase {
    const char *name;
    int keyCode, shift, vybrany;
    Akce akce;
    // The target is compared only when the action is Vyber or Enter, so -1 marks rows where it
    // plays no part.
    int cil;
};

// In the cycle, hot spot 0 comes after 18: End gives 0, Right from 18 wraps to 0, and Right from 0
// goes on to 1. The page keys do not wrap the way the arrows do, as PgDn from 15 and PgUp from 3
// show.
const KlavesaCase kKlavesy[] = {
    { "RightWithNothingChosenGoesTo1", KeyRight, 0, Nic, Akce::Vyber, 1 },
    { "DownWithNothingChosenGoesTo1", KeyDown, 0, Nic, Akce::Vyber, 1 },
    { "TabWithNothingChosenGoesTo1", KeyTab, 0, Nic, Akce::Vyber, 1 },
    { "PgDnWithNothingChosenGoesTo1", KeyPageDown, 0, Nic, Akce::Vyber, 1 },
    { "LeftWithNothingChosenGoesTo18", KeyLeft, 0, Nic, Akce::Vyber, 18 },
    { "UpWithNothingChosenGoesTo18", KeyUp, 0, Nic, Akce::Vyber, 18 },
    { "ShiftTabWithNothingChosenGoesTo18", KeyTab, ShiftMaskShift, Nic, Akce::Vyber, 18 },
    { "PgUpWithNothingChosenGoesTo18", KeyPageUp, 0, Nic, Akce::Vyber, 18 },
    { "EnterWithNothingChosenBeeps", KeyReturn, 0, Nic, Akce::Pipnuti, -1 },
    { "HomeGoesTo1", KeyHome, 0, 9, Akce::Vyber, 1 },
    { "EndGoesTo0", KeyEnd, 0, 9, Akce::Vyber, 0 },
    { "RightFrom18WrapsTo0", KeyRight, 0, 18, Akce::Vyber, 0 },
    { "RightFrom0GoesTo1", KeyRight, 0, 0, Akce::Vyber, 1 },
    { "LeftFrom0WrapsTo18", KeyLeft, 0, 0, Akce::Vyber, 18 },
    { "LeftFrom1GoesTo0", KeyLeft, 0, 1, Akce::Vyber, 0 },
    { "PgDnFrom15GivesEndNot2", KeyPageDown, 0, 15, Akce::Vyber, 0 },
    { "PgDnFrom12Gives18", KeyPageDown, 0, 12, Akce::Vyber, 18 },
    { "PgUpFrom3Gives18Not16", KeyPageUp, 0, 3, Akce::Vyber, 18 },
    { "PgUpFrom6Gives0", KeyPageUp, 0, 6, Akce::Vyber, 0 },
    { "CtrlTabGoesBack", KeyTab, ShiftMaskCtrl, 5, Akce::Vyber, 4 },
    { "ArrowsIgnoreModifiers", KeyDown, ShiftMaskCtrl | ShiftMaskAlt, 5, Akce::Vyber, 6 },
    { "EnterClicksTheChosenOne", KeyReturn, ShiftMaskShift, 12, Akce::Enter, 12 },
    { "LetterK", 'K', 0, Nic, Akce::Vyber, 0 },
    { "LetterZ", 'Z', 0, Nic, Akce::Vyber, 7 },
    { "LetterY", 'Y', 0, Nic, Akce::Vyber, 7 },
    { "LetterV", 'V', 0, Nic, Akce::Vyber, 18 },
    { "LetterWithAltStillChooses", 'H', ShiftMaskAlt, Nic, Akce::Vyber, 12 },
    { "LetterWithoutHotSpotBeeps", 'B', 0, 3, Akce::Pipnuti, -1 },
    { "EscEnds", KeyEscape, 0, 3, Akce::Konec, -1 },
    { "AltXEnds", 'X', ShiftMaskAlt, 3, Akce::Konec, -1 },
    { "AltF4Ends", KeyF4, ShiftMaskAlt, 3, Akce::Konec, -1 },
    { "XAloneBeeps", 'X', 0, 3, Akce::Pipnuti, -1 },
    { "F4AloneBeeps", KeyF4, 0, 3, Akce::Pipnuti, -1 },
    { "CtrlXBeeps", 'X', ShiftMaskCtrl, 3, Akce::Pipnuti, -1 },
    { "AltShiftXBeeps", 'X', ShiftMaskAlt | ShiftMaskShift, 3, Akce::Pipnuti, -1 },
    { "F1OpensHelp", KeyF1, 0, 3, Akce::Napoveda, -1 },
    { "ShiftAloneDoesNothing", KeyShift, ShiftMaskShift, 3, Akce::Nic, -1 },
    { "CtrlAloneDoesNothing", KeyControl, ShiftMaskCtrl, 3, Akce::Nic, -1 },
    { "AltAloneDoesNothing", KeyMenu, ShiftMaskAlt, 3, Akce::Nic, -1 },
    { "SpaceBeeps", KeySpace, 0, 3, Akce::Pipnuti, -1 },
};

class Klavesy : public ::testing::TestWithParam<KlavesaCase> { };

}

TEST_P(Klavesy, ChooseTheHotSpot)
{
    const KlavesaCase &c = GetParam();
    const Klavesa k = Rozeber(c.keyCode, c.shift, c.vybrany);
    EXPECT_EQ(k.akce, c.akce);
    if (c.akce == Akce::Vyber || c.akce == Akce::Enter) {
        EXPECT_EQ(k.cil, c.cil);
    }
}

// Each row's name becomes its test name, so every case reports separately.
INSTANTIATE_TEST_SUITE_P(HlavniObrazovka, Klavesy, ::testing::ValuesIn(kKlavesy),
    [](const ::testing::TestParamInfo<KlavesaCase> &i) { return std::string(i.param.name); });

TEST(BodyHlavni, EveryLetterReachesItsOwnHotSpotAndOnly17HasNone)
{
    // These seventeen letters plus V must reach eighteen different hot spots. Sorted, they must
    // equal 0 to PocetBodu-1 without 17, which also fixes PocetBodu at 19.
    const char *pismena = "KISDNMEZATFUHLORC";
    QList<int> dosazene;
    for (const char *p = pismena; *p; ++p) {
        const Klavesa k = Rozeber(*p, 0, 5);
        ASSERT_EQ(k.akce, Akce::Vyber) << *p;
        dosazene << k.cil;
    }
    dosazene << Rozeber('V', 0, 5).cil;
    std::sort(dosazene.begin(), dosazene.end());
    QList<int> bezSedmnactky;
    for (int i = 0; i < PocetBodu; ++i)
        if (i != 17)
            bezSedmnactky << i;
    EXPECT_EQ(dosazene, bezSedmnactky);
}

TEST(BodyHlavni, StringTableHoldsTheTitlesAt100To118Only)
{
    EXPECT_EQ(Retezec(100), QStringLiteral("Konec programu"));
    EXPECT_EQ(Retezec(103), QStringLiteral("Dětské recepty"));
    EXPECT_EQ(Retezec(117), QStringLiteral("Časová náročnost"));
    EXPECT_EQ(Retezec(118), QStringLiteral("Vína"));
    // Just outside 100 to 118, the table gives an empty string.
    EXPECT_TRUE(Retezec(99).isEmpty());
    EXPECT_TRUE(Retezec(119).isEmpty());
}

TEST(BodyHlavni, KeyboardCentreRoundsTheSizeThenDropsTheHalf)
{
    // These are the pixels per unit for 800 across and 600 down over 10000 units: 0.08 and 0.06.
    const double px = 800.0 / 10000, py = 600.0 / 10000;
    struct Row {
        const char *name;
        QRectF misto;
        QPoint stred;
    };
    // In the last row, width 1300.5 rounds to 1300, halves to 650, and 650 times 0.08 is 52.
    // Height 1301.5 rounds to 1302, halves to 651, and 651 times 0.06 is 39.06, which gives 39.
    const Row rows[] = {
        // 8595 + 735 = 9330 -> 746.4; 0 + 736 = 736 -> 44.16
        { "EndHotSpot", QRectF(8595, 0, 1470, 1473), QPoint(746, 44) },
        // 1466 + 720 = 2186 -> 174.88; 8418 + 781 = 9199 -> 551.94
        { "HotSpot3", QRectF(1466, 8418, 1440, 1562), QPoint(175, 552) },
        // a width of 1300.5 rounds to 1300 (halves to even) before halving
        { "HalfWidthRoundsToEven", QRectF(0, 0, 1300.5, 1301.5), QPoint(52, 39) },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(Stred(r.misto, px, py), r.stred);
    }
}
