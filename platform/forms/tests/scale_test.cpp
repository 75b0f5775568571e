/*
 * Checks the scale-mode arithmetic: converting lengths between pixels, twips, HIMETRIC and a user
 * scale, mapping positions through a scale's origin and extent, and reporting the size of the
 * drawing area. Two helpers build a ScaleSystem, either with a user origin and extent over a pixel
 * area or with only a fixed mode and the area. Each row gives inputs and expected results, and the
 * position rows are checked in both directions to within 1e-9.
 */
#include "platform/forms/scale.h"

#include <gtest/gtest.h>

using namespace platform::forms;

namespace {
// A user scale maps width by height units, starting at left and top, onto the pixel area; a
// negative extent turns that axis.
ScaleSystem userScale(double w, double h, QSize pixels, double left = 0, double top = 0)
{
    ScaleSystem s;
    s.mode = ScaleMode::User;
    s.left = left;
    s.top = top;
    s.width = w;
    s.height = h;
    s.pixels = pixels;
    return s;
}

// Fixed modes take their unit from the mode itself, so only the pixel area is set.
ScaleSystem fixedScale(ScaleMode mode, QSize pixels)
{
    ScaleSystem s;
    s.mode = mode;
    s.pixels = pixels;
    return s;
}
}

TEST(Scale, ConvertsLengthsBetweenModes)
{
    const ScaleSystem mainScreen = userScale(10000, 10000, QSize(800, 600));
    const ScaleSystem twips = fixedScale(ScaleMode::Twips, QSize(800, 600));
    struct Row {
        const char *name;
        double value;
        ScaleMode from, to;
        ScaleSystem own;
        double x, y;
    };
    // The rows use 15 twips per pixel and 1440 twips or 2540 HIMETRIC per inch, hence 96 pixels
    // per inch, so 12000 twips / 15 = 800 pixels. The user scale spreads 10000 units over 800 by
    // 600 pixels, giving 12.5 across and 16.67 down per pixel. User in a twips system is twips, so
    // 300 / 15 = 20.
    const Row rows[] = {
        { "one pixel is 15 twips", 1, ScaleMode::Pixels, ScaleMode::Twips, twips, 15, 15 },
        { "twips to pixels", 12000, ScaleMode::Twips, ScaleMode::Pixels, twips, 800, 800 },
        { "a 32-pixel icon in HIMETRIC", 32 * 2540.0 / 96, ScaleMode::Himetric, ScaleMode::Pixels, twips, 32,
            32 },
        { "HIMETRIC to twips (1 inch)", 2540, ScaleMode::Himetric, ScaleMode::Twips, twips, 1440, 1440 },
        { "pixels to HIMETRIC", 96, ScaleMode::Pixels, ScaleMode::Himetric, twips, 2540, 2540 },
        { "user scale: a pixel across is 12.5, down 16.67", 1, ScaleMode::Pixels, ScaleMode::User, mainScreen,
            12.5, 10000.0 / 600 },
        { "user scale to twips", 10000, ScaleMode::User, ScaleMode::Twips, mainScreen, 12000, 9000 },
        { "twips to user scale", 15, ScaleMode::Twips, ScaleMode::User, mainScreen, 12.5, 10000.0 / 600 },
        { "user in a twips window is twips", 300, ScaleMode::User, ScaleMode::Pixels, twips, 20, 20 },
        { "same mode is unchanged", 123.5, ScaleMode::Twips, ScaleMode::Twips, twips, 123.5, 123.5 },
        { "zero", 0, ScaleMode::Himetric, ScaleMode::User, mainScreen, 0, 0 },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // X and Y differ only under the user scale, whose units per pixel differ across and down.
        EXPECT_NEAR(convertX(r.value, r.from, r.to, r.own), r.x, 1e-9);
        EXPECT_NEAR(convertY(r.value, r.from, r.to, r.own), r.y, 1e-9);
    }
}

TEST(Scale, PositionsFollowTheOriginAndExtent)
{
    struct Row {
        const char *name;
        ScaleSystem s;
        double x, y; // in the scale
        double px, py; // in pixels
    };
    // A pixel is (value - origin) / extent * pixels. With origin -50 and width 100 over 200
    // pixels, x 0 gives 50 / 100 * 200 = 100. With top 100 and height -100 over 100 pixels, y 75
    // gives -25 / -100 * 100 = 25.
    const Row rows[] = {
        { "twips", fixedScale(ScaleMode::Twips, QSize(800, 600)), 1500, 300, 100, 20 },
        { "pixels", fixedScale(ScaleMode::Pixels, QSize(800, 600)), 7, 9, 7, 9 },
        { "user 10000 square", userScale(10000, 10000, QSize(800, 600)), 5000, 5000, 400, 300 },
        { "user with an origin", userScale(100, 100, QSize(200, 100), -50, 10), 0, 60, 100, 50 },
        { "user with the y axis turned", userScale(100, -100, QSize(100, 100), 0, 100), 25, 75, 25, 25 },
        { "HIMETRIC", fixedScale(ScaleMode::Himetric, QSize(800, 600)), 2540, 0, 96, 0 },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_NEAR(r.s.toPixelX(r.x), r.px, 1e-9);
        EXPECT_NEAR(r.s.toPixelY(r.y), r.py, 1e-9);
        EXPECT_NEAR(r.s.fromPixelX(r.px), r.x, 1e-9);
        EXPECT_NEAR(r.s.fromPixelY(r.py), r.y, 1e-9);
    }
}

TEST(Scale, WidthAndHeightOfTheDrawingArea)
{
    struct Row {
        const char *name;
        ScaleSystem s;
        double w, h, left, top;
    };
    // Fixed modes report the area in their own units, so 800 x 600 pixels is 12000 x 9000 twips; a
    // user scale reports the extent and origin it was given.
    const Row rows[] = {
        { "twips screen", fixedScale(ScaleMode::Twips, QSize(800, 600)), 12000, 9000, 0, 0 },
        { "pixels", fixedScale(ScaleMode::Pixels, QSize(320, 200)), 320, 200, 0, 0 },
        { "user keeps its numbers", userScale(10000, 10000, QSize(800, 600), 5, 6), 10000, 10000, 5, 6 },
        { "an empty area has no size", fixedScale(ScaleMode::Twips, QSize(0, 0)), 0, 0, 0, 0 },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_DOUBLE_EQ(r.s.scaleWidth(), r.w);
        EXPECT_DOUBLE_EQ(r.s.scaleHeight(), r.h);
        EXPECT_DOUBLE_EQ(r.s.scaleLeft(), r.left);
        EXPECT_DOUBLE_EQ(r.s.scaleTop(), r.top);
    }
    // A user scale on an area not yet sized converts to nothing rather than dividing by zero.
    const ScaleSystem unsized = userScale(10000, 10000, QSize(0, 0));
    EXPECT_EQ(unsized.lengthToPixelsX(500), 0);
}
