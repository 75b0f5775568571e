/*
 * Tests the pure planning functions of basRamecky, which draw nothing and return lists of strokes
 * to draw. PlanRamecku plans a bevelled frame as Tah line strokes and also rewrites, through its
 * reference parameters, the rectangle and width it was given. PlanOkraju places four edge strips
 * as Malba entries. PlanOramovani and PlanRamuZpravy each give three nested outlines. Every
 * expectation is an exact comparison of these plans.
 */
#include "startup/basRamecky.h"

#include <gtest/gtest.h>
#include <limits>

using namespace basVesk;

namespace {

// Left, top, width and height of the drawing area, then units per pixel. 12000 by 9000 twips at 15
// per pixel is 800 by 600 pixels.
const Plocha kTwips { 0, 0, 12000, 9000, 15 };
const Plocha kPixely { 0, 0, 800, 600, 1 };
// A user scale over 800 pixels: one pixel is 12.5 units, taken as 12.
const Plocha kUzivatel { 100, -50, 10000, 10000, 12.5 };

// Inputs to PlanRamecku, then the rectangle and width it must leave behind in the same variables,
// and the first stroke it must plan.
struct RamecekCase {
    const char *name;
    Plocha plocha;
    int32_t x, y, w, h;
    uint8_t sirka;
    int32_t outX, outY, outW, outH;
    uint8_t outSirka;
    Tah vnejsi; // the first outline drawn
};

// Used so that X minus the frame width falls below the int32 range.
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// A worked row is ControlInPixelsWidth6. X 100 becomes 98, w 200 becomes 203, and width 6 becomes
// 4. The outer outline runs from (94,44) to (305,135): six pixels out at the top left and five at
// the bottom right. ReturnedRectangleAgain feeds that output back in and gets moved out once more.
const RamecekCase kRamecky[] = {
    { "WholeWindowInTwips", kTwips, 0, 0, 0, 0, 0, 60, 60, 11880, 8850, 4,
        { 0, 0, 12000, 8970, 0, 1, true } },
    { "ControlInPixelsWidth6", kPixely, 100, 50, 200, 80, 6, 98, 48, 203, 83, 4,
        { 94, 44, 305, 135, 0, 1, true } },
    { "ReturnedRectangleAgain", kPixely, 98, 48, 203, 83, 4, 96, 46, 206, 86, 2,
        { 94, 44, 304, 134, 0, 1, true } },
    { "Width2DrawsNoSteps", kPixely, 100, 50, 200, 80, 2, 98, 48, 203, 83, 0,
        { 98, 48, 301, 131, 0, 1, true } },
    { "Width1DrawsOneStep", kPixely, 100, 50, 200, 80, 1, 100, 50, 199, 79, 1,
        { 99, 49, 300, 130, 0, 1, true } },
    { "OnlyZeroXTakesTheLeftEdge", kPixely, 0, 50, 300, 80, 6, 4, 48, 303, 83, 4,
        { 0, 44, 311, 135, 0, 1, true } },
    // The width is counted in scale units, not pixels: 6 twips, not 6 pixels.
    { "ControlInTwipsWidth6", kTwips, 1500, 750, 3000, 1200, 6, 1554, 804, 2891, 1091, 4,
        { 1494, 744, 4505, 1955, 0, 1, true } },
    { "UserScaleFromItsOrigin", kUzivatel, 0, 0, 0, 0, 0, 148, -2, 9804, 9930, 4,
        { 100, -50, 10000, 9976, 0, 1, true } },
    // X - 6 does not fit: X stays, the steps still move it.
    { "OverflowLeavesTheValue", kPixely, kMin + 3, 50, 200, 80, 6, kMin + 7, 48, 203, 83, 4,
        { double(kMin + 3), 44, double(kMin + 3) + 211, 135, 0, 1, true } },
};

TEST(NakresliRamecek, RewritesTheRectangleAndWidth)
{
    for (const RamecekCase &c : kRamecky) {
        SCOPED_TRACE(c.name);
        int32_t x = c.x, y = c.y, w = c.w, h = c.h;
        uint8_t s = c.sirka;
        // x, y, w, h and s are updated in place, which is why the test copies them before the
        // call.
        const std::vector<Tah> tahy = PlanRamecku(c.plocha, x, y, w, h, s);
        EXPECT_EQ(x, c.outX);
        EXPECT_EQ(y, c.outY);
        EXPECT_EQ(w, c.outW);
        EXPECT_EQ(h, c.outH);
        EXPECT_EQ(s, c.outSirka);
        // Width 6 is rewritten to 4, so its plan has 1 + 16 + 3 = 20 strokes; the next test reads
        // the last of them as t[19].
        ASSERT_FALSE(tahy.empty());
        EXPECT_EQ(tahy.front(), c.vnejsi);
        // Outline, four sides a step, inner outline, two corner lines.
        EXPECT_EQ(tahy.size(), 1u + 4u * c.outSirka + 3u);
    }
}

// With width 6, t[1] to t[16] are four steps of four sides each, drawn right, bottom, left and
// top. t[17] is the inner outline and t[18] and t[19] are the corner lines. In these expectations
// the last Tah field is true for outlines and false for single lines.
TEST(NakresliRamecek, BevelIsGreyTopLeftAndBlackBottomRight)
{
    int32_t x = 100, y = 50, w = 200, h = 80;
    uint8_t s = 6;
    const std::vector<Tah> t = PlanRamecku(kPixely, x, y, w, h, s);
    // The first step draws over the outer outline.
    EXPECT_EQ(t[1], (Tah { 305, 44, 305, 135, BarvaCerna, 1, false })); // right
    EXPECT_EQ(t[2], (Tah { 305, 135, 94, 135, BarvaCerna, 1, false })); // bottom
    EXPECT_EQ(t[3], (Tah { 94, 135, 94, 44, BarvaStinu, 1, false })); // left
    EXPECT_EQ(t[4], (Tah { 94, 44, 305, 44, BarvaStinu, 1, false })); // top
    // The last step lies one pixel outside the inner outline.
    EXPECT_EQ(t[16], (Tah { 97, 47, 302, 47, BarvaStinu, 1, false }));
    EXPECT_EQ(t[17], (Tah { 98, 48, 301, 131, BarvaCerna, 1, true }));
    // Corner lines, two pixels wide: light out to a pixel inside the outer
    // top-left corner, grey out to the outer bottom-right corner.
    EXPECT_EQ(t[18], (Tah { 98, 48, 95, 45, BarvaSvetla, 2, false }));
    EXPECT_EQ(t[19], (Tah { 301, 131, 305, 135, BarvaStinu, 2, false }));
}

// Width 2 is rewritten to 0, so no steps are planned: 1 + 0 + 3 = 4 strokes.
TEST(NakresliRamecek, Width2CornerLines)
{
    int32_t x = 100, y = 50, w = 200, h = 80;
    uint8_t s = 2;
    const std::vector<Tah> t = PlanRamecku(kPixely, x, y, w, h, s);
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0], t[1]); // the two outlines coincide
    EXPECT_EQ(t[2], (Tah { 98, 48, 99, 49, BarvaSvetla, 2, false }));
    EXPECT_EQ(t[3], (Tah { 301, 131, 301, 131, BarvaStinu, 2, false }));
}

// PlanOkraju takes the strip thickness and length and the area's width and height, and returns
// strips for the top, bottom, left and right edges in that order. The first Malba field is true
// for the left and right strips. The bottom and right entries carry negative sizes: the bottom
// strip starts at y 600 with height -7.
TEST(NakresliOkraje, StripsAreTurnedAndMirroredAsTheEdgesNeed)
{
    struct Row {
        const char *name;
        double ht, wt, sw, sh;
        Malba horni, dolni, levy, pravy;
    };
    // In the twips row, 104.9 is rounded to 105 and 7500.2 to 7500, which puts the right strip at
    // 12000 - 105 = 11895.
    const Row rows[] = {
        { "Pixels", 7, 500, 800, 600, { false, 0, 0, 800, 7, 0, 0, 0, 0 },
            { false, 0, 600, 800, -7, 500, 0, -500, 7 }, { true, 0, 0, 7, 600, 0, 0, 0, 0 },
            { true, 793, 0, 7, 600, 0, 500, 7, -500 } },
        // 12000 x 9000 twips: strips 105 twips wide.
        { "Twips", 104.9, 7500.2, 12000, 9000, { false, 0, 0, 12000, 105, 0, 0, 0, 0 },
            { false, 0, 9000, 12000, -105, 7500, 0, -7500, 105 }, { true, 0, 0, 105, 9000, 0, 0, 0, 0 },
            { true, 11895, 0, 105, 9000, 0, 7500, 105, -7500 } },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        const std::vector<Malba> m = PlanOkraju(r.ht, r.wt, r.sw, r.sh);
        ASSERT_EQ(m.size(), 4u);
        EXPECT_EQ(m[0], r.horni);
        EXPECT_EQ(m[1], r.dolni);
        EXPECT_EQ(m[2], r.levy);
        EXPECT_EQ(m[3], r.pravy);
    }
}

TEST(OramujObrazek, FrameIsTwelvePixelsWiderButElevenHigher)
{
    // The picture is at (1500,900), 1200 by 600, with 15 units per pixel. The outer outline
    // reaches 90 units (6 pixels) out on every side except the bottom, where it reaches 75, so the
    // frame is 12 pixels wider than the picture but 11 higher. The inner outline starts one pixel
    // out and ends at the picture's right and bottom, 2700 and 1500. The middle line is four wide
    // and may land on half units, such as 1477.5.
    const std::vector<Tah> t = PlanOramovani(1500, 900, 1200, 600, 15);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0], (Tah { 1410, 810, 2790, 1575, BarvaCerna, 1, true }));
    EXPECT_EQ(t[1], (Tah { 1477.5, 870, 2737.5, 1530, BarvaVyberu, 4, true }));
    EXPECT_EQ(t[2], (Tah { 1485, 885, 2700, 1500, BarvaCerna, 1, true }));
}

TEST(NakresliRamZpravy, ThreeOutlinesInsideTheBox)
{
    // For a 3585 by 1395 box at 15 per pixel, the outer outline ends one pixel inside the size
    // (3570, 1380). The middle and inner outlines are inset 60 and 90 units, 4 and 6 pixels, on
    // all sides.
    const std::vector<Tah> t = PlanRamuZpravy(3585, 1395, 15);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0], (Tah { 0, 0, 3570, 1380, BarvaCerna, 1, true }));
    EXPECT_EQ(t[1], (Tah { 60, 60, 3525, 1335, BarvaVyberu, 4, true }));
    EXPECT_EQ(t[2], (Tah { 90, 90, 3495, 1305, BarvaCerna, 1, true }));
}

}
