/*
 * Table tests for the message box's layout helpers. RozlozStyl splits a style code into button
 * set, icon and default button. TlacitkaSady gives each set's captions and answer codes,
 * RozvrhniZpravu places text, icon and button row, and PolohyTlacitek spaces the buttons. Each
 * table row runs under SCOPED_TRACE with its name, so a failure names its case.
 */
#include "startup/RozvrzeniZpravy.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace basVesk;

namespace {

struct StylCase {
    const char *name;
    int32_t styl;
    QStringList popisy;
    std::vector<int> kody;
    int ikona;
    int vychozi;
};

// Per these rows, a code adds up a set, an icon times 16, and a default of 256 or 512. 292 = 256 +
// 32 + 4 gives set 4 (Ano, Ne), icon 2 and the second button; 84 = 5 * 16 + 4 gives icon 5. Sets
// outside 0 to 5, such as 15 in 47, and a negative code keep one OK button that answers 0.
const StylCase kStyly[] = {
    { "Set0OkAnswers6", 0, { "OK" }, { 6 }, 0, 0 },
    { "Set1ShowsAnoNotOk", 1, { "Ano", "Storno" }, { 6, 2 }, 0, 0 },
    { "Set2", 2, { "Storno", "Znovu", QString::fromUtf8("Pokračovat") }, { 3, 4, 5 }, 0, 0 },
    { "Set3", 3, { "Ano", "Ne", "Storno" }, { 6, 7, 2 }, 0, 0 },
    { "Set4", 4, { "Ano", "Ne" }, { 6, 7 }, 0, 0 },
    { "Set5", 5, { "Znovu", "Storno" }, { 4, 2 }, 0, 0 },
    { "Style16Critical", 16, { "OK" }, { 6 }, 1, 0 },
    { "Style36QuestionAnoNe", 36, { "Ano", "Ne" }, { 6, 7 }, 2, 0 },
    { "Style48Exclamation", 48, { "OK" }, { 6 }, 3, 0 },
    { "Style52ExclamationAnoNe", 52, { "Ano", "Ne" }, { 6, 7 }, 3, 0 },
    { "Style64Information", 64, { "OK" }, { 6 }, 4, 0 },
    { "Style65InformationAnoStorno", 65, { "Ano", "Storno" }, { 6, 2 }, 4, 0 },
    { "UnknownSetKeepsOkThatAnswers0", 6, { "OK" }, { 0 }, 0, 0 },
    { "Set15", 15 + 32, { "OK" }, { 0 }, 2, 0 },
    { "SecondButtonDefault", 256 + 36, { "Ano", "Ne" }, { 6, 7 }, 2, 1 },
    { "ThirdButtonDefault", 512 + 3, { "Ano", "Ne", "Storno" }, { 6, 7, 2 }, 0, 2 },
    { "IconAboveFour", 5 * 16 + 4, { "Ano", "Ne" }, { 6, 7 }, 5, 0 },
    { "NegativeStyle", -1, { "OK" }, { 0 }, 0, 0 },
};

TEST(ZobrazZpravu, StyleCodeGivesButtonsIconAndDefault)
{
    for (const StylCase &c : kStyly) {
        SCOPED_TRACE(c.name);
        const StylZpravy s = RozlozStyl(c.styl);
        EXPECT_EQ(s.ikona, c.ikona);
        EXPECT_EQ(s.vychozi, c.vychozi);
        QStringList popisy;
        std::vector<int> kody;
        for (const TlacitkoZpravy &t : TlacitkaSady(s.sada)) {
            popisy << t.popis;
            kody.push_back(t.kod);
        }
        EXPECT_EQ(popisy, c.popisy);
        EXPECT_EQ(kody, c.kody);
    }
}

struct RozvrzeniCase {
    const char *name;
    int textW, textH;
    bool ikona;
    int tlacitek;
    RozvrzeniZpravy ocekavane;
};

// With an icon the text starts at 840 instead of 180, and the width is text plus margins: 840 +
// 2000 + 180 = 3020. A short text sits lower by half the rest of the 480-high icon, rounded down:
// 180 + (480 - 195) / 2 = 322. The height is the button row's top plus 555, as in 840 + 555 =
// 1395.
const RozvrzeniCase kRozvrzeni[] = {
    // Short line beside the icon: centred on it, buttons under the icon.
    { "ShortTextWithIcon", 2000, 195, true, 1, { 840, 322, true, 180, 180, 840, 3020, 1395 } },
    { "OddDifferenceDropsTheHalf", 2000, 196, true, 1, { 840, 322, true, 180, 180, 840, 3020, 1395 } },
    { "ShortTextWithoutIcon", 2000, 195, false, 1, { 180, 180, false, 0, 0, 555, 2360, 1110 } },
    // Text taller than the icon: the icon is centred on the text.
    { "TallTextWithIcon", 6000, 1170, true, 2, { 840, 180, true, 180, 525, 1530, 7020, 2085 } },
    { "TextJustIconHigh", 3000, 480, true, 2, { 840, 180, true, 180, 180, 840, 4020, 1395 } },
    // One word and three buttons: the box widens to the buttons.
    { "OneWordThreeButtons", 400, 195, false, 3, { 180, 180, false, 0, 0, 555, 3585, 1110 } },
    { "OneWordTwoButtons", 400, 195, true, 2, { 840, 322, true, 180, 180, 840, 2510, 1395 } },
    { "OneWordOneButton", 200, 195, false, 1, { 180, 180, false, 0, 0, 555, 1435, 1110 } },
};

TEST(ZobrazZpravu, LayoutFollowsTheText)
{
    for (const RozvrzeniCase &c : kRozvrzeni) {
        SCOPED_TRACE(c.name);
        const RozvrzeniZpravy r = RozvrhniZpravu(c.textW, c.textH, c.ikona, c.tlacitek);
        EXPECT_EQ(r.textLeft, c.ocekavane.textLeft);
        EXPECT_EQ(r.textTop, c.ocekavane.textTop);
        EXPECT_EQ(r.sIkonou, c.ocekavane.sIkonou);
        // Without an icon, the icon's position is not compared.
        if (c.ikona) {
            EXPECT_EQ(r.ikonaLeft, c.ocekavane.ikonaLeft);
            EXPECT_EQ(r.ikonaTop, c.ocekavane.ikonaTop);
        }
        EXPECT_EQ(r.radaTop, c.ocekavane.radaTop);
        EXPECT_EQ(r.sirka, c.ocekavane.sirka);
        EXPECT_EQ(r.vyska, c.ocekavane.vyska);
    }
}

TEST(ZobrazZpravu, ButtonsSitSymmetricallyAboutTheCentre)
{
    // Two: 200 twips apart about the centre.
    const std::vector<double> dve = PolohyTlacitek(2510, 2);
    ASSERT_EQ(dve.size(), 2u);
    EXPECT_DOUBLE_EQ(dve[1] - (dve[0] + SirkaTlacitka), 200);
    EXPECT_DOUBLE_EQ((dve[0] + dve[1] + SirkaTlacitka) / 2, 1255);
    // Three: gaps of 100.5 and 199; 3585 / 2 rounds to the even 1792.
    const std::vector<double> tri = PolohyTlacitek(3585, 3);
    ASSERT_EQ(tri.size(), 3u);
    EXPECT_DOUBLE_EQ(tri[0], 229.5);
    EXPECT_DOUBLE_EQ(tri[1] - (tri[0] + SirkaTlacitka), 100.5);
    EXPECT_DOUBLE_EQ(tri[2] - (tri[1] + SirkaTlacitka), 199);
    // One, centred; 1435 / 2 rounds to the even 718.
    EXPECT_EQ(PolohyTlacitek(1435, 1), std::vector<double> { 231 });
}

}
