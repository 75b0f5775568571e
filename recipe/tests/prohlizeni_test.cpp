/*
 * Table tests for the photo viewer's pure helpers: stepping by direction with clamping and a beep
 * at the ends, the slide show wrapping round, pointer zones, ignoring the click that ends a drag,
 * range checks for the list and start, and building and vetting picture file names.
 */
#include "recipe/Prohlizeni.h"

#include "tests/kit/tisk_qt.h"

#include <gtest/gtest.h>

using namespace prohlizeni;
using namespace Qt::StringLiterals;

TEST(PhotoViewer, StepsByHandStayInsideTheListAndBeepAtTheEnds)
{
    struct Row {
        const char *name;
        int pos;
        const char *dir;
        int count;
        int to;
        bool beep;
    };
    // Up and down move by seven: 3 down gives 10 and 10 up gives 3. From 46, down would reach 53,
    // so it is clamped to 49 with no beep. Already at 49, down beeps and stays.
    const Row rows[] = {
        { "right", 3, "vpravo", 50, 4, false },
        { "left", 3, "vlevo", 50, 2, false },
        { "down_seven", 3, "dolu", 50, 10, false },
        { "up_seven", 10, "nahoru", 50, 3, false },
        { "right_at_last_beeps", 49, "vpravo", 50, 49, true },
        { "left_at_first_beeps", 0, "vlevo", 50, 0, true },
        { "down_clamped_to_last", 46, "dolu", 50, 49, false },
        { "up_clamped_to_first", 4, "nahoru", 50, 0, false },
        { "down_at_last_beeps", 49, "dolu", 50, 49, true },
        { "single_photo", 0, "vpravo", 1, 0, true },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // KrokSmeru turns a direction name into a step, and Krok applies it within count photos.
        const Posun p = prohlizeni::Krok(r.pos, KrokSmeru(QString::fromUtf8(r.dir)), r.count);
        EXPECT_EQ(p.pozice, r.to);
        EXPECT_EQ(p.pipnout, r.beep);
    }
    EXPECT_EQ(KrokSmeru(QString()), 0);
}

TEST(PhotoViewer, SlideShowGoesRoundFromLastToFirst)
{
    EXPECT_EQ(DalsiSnimek(0, 50), 1);
    EXPECT_EQ(DalsiSnimek(48, 50), 49);
    // The last of 50 wraps to 0; a single photo stays at 0.
    EXPECT_EQ(DalsiSnimek(49, 50), 0);
    EXPECT_EQ(DalsiSnimek(0, 1), 0);
}

TEST(PhotoViewer, PointerZonesWithSidesWinningInTheCorners)
{
    struct Row {
        int x;
        int y;
        bool show;
        const char *dir;
    };
    // x 99 is still left and 100 is not; y 501 is down and 500 is not. A corner goes to its side,
    // and with show set no zone is reported.
    const Row rows[] = {
        { 400, 300, false, "" },
        { 400, 50, false, "nahoru" },
        { 400, 550, false, "dolu" },
        { 50, 300, false, "vlevo" },
        { 750, 300, false, "vpravo" },
        { 50, 50, false, "vlevo" },
        { 750, 550, false, "vpravo" },
        { 100, 100, false, "" },
        { 700, 500, false, "" },
        { 99, 300, false, "vlevo" },
        { 400, 501, false, "dolu" },
        { 50, 50, true, "" },
        { 750, 300, true, "" },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(testing::Message() << r.x << "," << r.y << (r.show ? " show" : ""));
        EXPECT_EQ(SmerZony(r.x, r.y, r.show), QString::fromUtf8(r.dir));
    }
}

TEST(PhotoViewer, ClickRightAfterADragIsItsRelease)
{
    struct Row {
        double now;
        double lastDrag;
        bool ignored;
    };
    // A click less than half a second after the last drag is treated as its release: 0.49 later it
    // is ignored, 0.5 later it is not.
    const Row rows[] = {
        { 100.2, 100.0, true },
        { 100.49, 100.0, true },
        { 100.5, 100.0, false },
        { 101.0, 100.0, false },
        { 0.1, 0.0, false },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.now);
        EXPECT_EQ(JeUvolneniTazeni(r.now, r.lastDrag), r.ignored);
    }
}

TEST(PhotoViewer, ListAndStartMustBeBrowsable)
{
    EXPECT_TRUE(LzeProhlizet(50, 0));
    EXPECT_TRUE(LzeProhlizet(50, 49));
    // The start must lie in 0..count-1, and an empty list is never browsable.
    EXPECT_FALSE(LzeProhlizet(50, 50));
    EXPECT_FALSE(LzeProhlizet(50, -1));
    EXPECT_FALSE(LzeProhlizet(0, 0));
}

TEST(PhotoViewer, PicturePathsAreBuiltFromNumbers)
{
    EXPECT_EQ(CestaFotky(12), u"foto\\Recepty\\r12.bmp"_s);
    EXPECT_EQ(NazevMaleFotky(7, 3), u"podfota\\male\\r7t3.bmp"_s);
    struct Row {
        const char *name;
        bool safe;
    };
    // Names climbing with "..", starting at a root or a drive, or empty are rejected.
    const Row rows[] = {
        { "podfota\\male\\r7t3.bmp", true },
        { "a.bmp", true },
        { "..\\..\\etc\\passwd", false },
        { "podfota/../../x.bmp", false },
        { "\\abs.bmp", false },
        { "c:\\x.bmp", false },
        { "", false },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(JeBezpecnyNazev(QString::fromUtf8(r.name)), r.safe);
    }
}
