/*
 * Checks the recipe screen's layout arithmetic against exact coordinates: tab pictures and their
 * captions at rest and under the pointer, the row of portion buttons, the note editor with its two
 * buttons, and the content box's shadow. Each case feeds designer-sized inputs to one layout
 * function and compares its result number by number.
 */
#include "recipe/RozvrzeniRecept.h"

#include <gtest/gtest.h>

namespace {

using namespace RozvrzeniRecept;

// One section tab: its designer caption's rectangle, and the places the layout must give its
// picture and caption.
struct Zalozka {
    const char *popisek;
    double left, top, width;
    double obrLeft, obrTop; // tab picture after the layout
    double klidLeft; // caption at rest after the pointer has left
    double ukazatelLeft; // caption under the pointer
};

// Designer captions (13 pixels high) over 70 x 39 pictures.
const Zalozka kZalozky[] = {
    { "Foto", 712, 80, 26, 698, 67, 715, 725 },
    { "Postup", 728, 137, 40, 718, 124, 728, 738 },
    { "Servis", 704, 194, 36, 694, 181, 704, 716 },
    { "Odkazy", 728, 251, 43, 718, 238, 728, 736 },
    { "Víno", 712, 309, 27, 698, 296, 714, 724 },
    { "Nákup", 720, 365.7, 38, 710, 352.7, 721, 731 },
    { "Nářadí", 704, 422.8, 40, 694, 409.8, 704, 714 },
    { "Pozn.", 720, 480, 33, 708, 467, 721, 731 },
};

TEST(RozvrzeniRecept, TabPicturesAndCaptionsStandWhereTheLayoutPutsThem)
{
    for (const Zalozka &z : kZalozky) {
        SCOPED_TRACE(z.popisek);
        const int delka = QString::fromUtf8(z.popisek).size();
        const int dy = PosunPopisku(39, 13);
        EXPECT_EQ(dy, 13);
        const QPointF obr = PoziceObrazkuZalozky(QRectF(z.left, z.top, z.width, 13), delka, 70, dy);
        EXPECT_DOUBLE_EQ(obr.x(), z.obrLeft);
        EXPECT_NEAR(obr.y(), z.obrTop, 1e-9);
        const QRectF obrazek(obr, QSizeF(70, 39));
        // Whatever the picture's place, the caption at rest goes back to its designer top.
        const QPointF klid = PopisekVKlidu(obrazek, QSizeF(z.width, 13), delka);
        EXPECT_DOUBLE_EQ(klid.x(), z.klidLeft);
        EXPECT_NEAR(klid.y(), z.top, 1e-9);
        EXPECT_DOUBLE_EQ(PopisekPodUkazatelem(obrazek, z.width), z.ukazatelLeft);
    }
}

TEST(RozvrzeniRecept, CaptionWiderThanItsPictureMovesThePictureRight)
{
    // (70 - 85) \ 3 rounds towards zero: -5.
    EXPECT_DOUBLE_EQ(PoziceObrazkuZalozky(QRectF(700, 100, 85, 13), 5, 70, 13).x(), 705);
}

// One box width and the left edges expected for the 2, 4, 6, 8 and any-number buttons.
struct Porce {
    const char *jmeno;
    double sirka;
    TlacitkaPorci cekane;
};

const Porce kPorce[] = {
    { "DesignerBox", 9900, { 100, 1150, 2300, 3450, 4600 } },
    { "RemainderDropped", 9901, { 100, 1150, 2300, 3450, 4600 } },
    { "NarrowerBox", 9870, { 100, 1146, 2292, 3438, 4585 } },
};

TEST(RozvrzeniRecept, PortionButtonsStandOnOneRow)
{
    for (const Porce &p : kPorce) {
        SCOPED_TRACE(p.jmeno);
        // A width one above the designer's drops the remainder and gives the same edges.
        const TlacitkaPorci t = LevaTlacitekPorci(p.sirka, 450);
        EXPECT_EQ(t.x2, p.cekane.x2);
        EXPECT_EQ(t.x4, p.cekane.x4);
        EXPECT_EQ(t.x6, p.cekane.x6);
        EXPECT_EQ(t.x8, p.cekane.x8);
        EXPECT_EQ(t.x10, p.cekane.x10);
    }
}

TEST(RozvrzeniRecept, NoteEditorFillsTheMiddleWithButtonsBelow)
{
    // The editor takes the middle half: 9900 / 4 = 2475 in, width 4950; both buttons stand at its
    // bottom, 1725 + 3450 = 5175.
    const Editor e = RozmistiEditor(QSizeF(9900, 6900), 1335);
    EXPECT_EQ(e.rtf, QRect(2475, 1725, 4950, 3450));
    // Right-aligned with the editor: 2475 + 4950 - 1335 = 6090.
    EXPECT_EQ(e.ulozit, QPoint(6090, 5175));
    EXPECT_EQ(e.storno, QPoint(2475, 5175));
}

TEST(RozvrzeniRecept, ShadowRunsDownTheRightAndAlongTheBottom)
{
    // The right edge is 20 + 660 = 680, the bottom 64 + 460 = 524; the shadow starts 5 below the
    // top and ends 6 past the left.
    const auto s = StinObsahu(QRectF(20, 64, 660, 460));
    EXPECT_EQ(s[0], QLineF(680, 69, 680, 524));
    EXPECT_EQ(s[1], QLineF(680, 524, 26, 524));
}

}
