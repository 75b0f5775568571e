/*
 * Tests the photo viewer frmFotoBig over a parent test window. The checks cover stepping by one or
 * by seven with clamping and a beep at the ends, and announcing each photograph's recipe with a
 * beep for a missing one. They also cover the timed slide show, the pointer zones that decide a
 * click, dragging the single picture, and every way of closing, which must leave the window stack
 * as it was. Opening with nothing to show must only beep.
 */
#include "recipe/frmFotoBig.h"

#include "recipe/tests/podkladove_okno.h"
#include "startup/ZasobnikOken.h"
#include "startup/basVesk.h"
#include "tests/hookwt_twin/hookwt_twin.h"
#include "tests/kit/cisty_beh.h"
#include "tests/kit/odpovidac_plochy.h"
#include "tests/kit/tisk_qt.h"
#include "tests/kit/uzivatel.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace platform::forms;
using namespace Qt::StringLiterals;

namespace {

// Recipes 1 to 10 except 4, which the lists name all the same.
const char *const kRecepty = R"(
INSERT INTO Recepty (ID, Nazev, Porce) VALUES (1, 'Guláš', 4), (2, 'Knedlíky', 4), (3, 'Svíčková', 4),
  (5, 'Řízek', 4), (6, 'Bramboráky', 4), (7, 'Koláč', 4), (8, 'Buchty', 4), (9, 'Vdolky', 4), (10, 'Polévka', 4);
)";

// Builds a fresh database and parent window, sets the desk answerer's clock, which the drag test
// later advances, and registers the hook twin used for announcements.
struct Prohlizec {
    explicit Prohlizec(const char *sql = kRecepty)
        : t(sql)
    {
        plocha.cas = 100;
        kit::beh::aplikace(hookwt_twin::folder());
    }
    frmFotoBig *okno() const
    {
        // Returns null once the viewer has been closed and deleted.
        return hasDefaultInstance<frmFotoBig>() ? defaultInstance<frmFotoBig>() : nullptr;
    }
    PodkladTest t;
    kit::OdpovidacPlochy plocha;
};

// Position 3 holds ID 4, which has no recipe row, so stepping onto it beeps and announces an empty
// text.
const QList<int> kDeset = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 };

void klavesa(frmFotoBig *f, Qt::Key k)
{
    QTest::keyClick(f->widget(), k);
}

}

class PhotoViewerWindow : public kit::CistyBeh { };

TEST_F(PhotoViewerWindow, KeysStepByOneAndSevenClampedWithABeepAtTheEnds)
{
    struct Row {
        const char *name;
        int start;
        std::vector<Qt::Key> keys;
        int pos;
        int beeps;
    };
    // Down and Up move seven places and stop at the ends: from 1, Down gives 8; from 5 it would
    // give 12, so it stops at 9. Up from 8 gives 1, and a second Up stops at 0. A step already at
    // an end only beeps.
    const Row rows[] = {
        { "right", 0, { Qt::Key_Right }, 1, 0 },
        { "left_at_first", 0, { Qt::Key_Left }, 0, 1 },
        { "down_seven", 1, { Qt::Key_Down }, 8, 0 },
        { "down_clamped", 5, { Qt::Key_Down }, 9, 0 },
        { "down_at_last", 9, { Qt::Key_Down, Qt::Key_Right }, 9, 2 },
        { "up_seven_then_clamped", 8, { Qt::Key_Up, Qt::Key_Up }, 0, 0 },
        { "there_and_back_onto_a_missing_recipe", 4, { Qt::Key_Right, Qt::Key_Left, Qt::Key_Left }, 3, 1 },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        Prohlizec p;
        ASSERT_TRUE(p.t.ok());
        frmFotoBig::Zobraz(QString::number(kDeset[r.start]), false, false, kDeset, r.start);
        frmFotoBig *f = p.okno();
        ASSERT_TRUE(f);
        for (Qt::Key k : r.keys)
            klavesa(f, k);
        EXPECT_EQ(f->PoziceFotky(), r.pos);
        // The shown ID must always be the list entry at the current position.
        EXPECT_EQ(f->ZobrazenaFotka(), kDeset[r.pos]);
        EXPECT_EQ(p.plocha.pipnuti, r.beeps);
    }
}

TEST_F(PhotoViewerWindow, EachPhotographAnnouncesItsRecipeAndAMissingOneBeeps)
{
    Prohlizec p;
    ASSERT_TRUE(p.t.ok());
    hookwt_twin::Recording rec;
    // Starts on ID 3 at position 2: the first Right lands on missing ID 4, giving an empty text
    // and one beep, and the second reaches ID 5.
    frmFotoBig::Zobraz(u"3"_s, false, false, kDeset, 2);
    klavesa(p.okno(), Qt::Key_Right);
    klavesa(p.okno(), Qt::Key_Right);
    EXPECT_EQ(rec.texts(), (QStringList { u"Svíčková"_s, u""_s, u"Řízek"_s }));
    EXPECT_EQ(p.plocha.pipnuti, 1);
}

TEST_F(PhotoViewerWindow, SlideShowGoesRoundAndEscOnlyStopsIt)
{
    Prohlizec p;
    ASSERT_TRUE(p.t.ok());
    // Starts the show on the ninth entry; each timer tick steps forward one place every 5000 ms.
    frmFotoBig::Zobraz(u"9"_s, true, false, kDeset, 8);
    frmFotoBig *f = p.okno();
    ASSERT_TRUE(f);
    EXPECT_TRUE(kit::Ovladac<platform::forms::Timer>(f, QStringLiteral("tmrPosun"))->isEnabled());
    EXPECT_EQ(kit::Ovladac<platform::forms::Timer>(f, QStringLiteral("tmrPosun"))->interval(), 5000);
    // The tick is called directly: position 8 goes to 9, then 9 wraps round to 0, and the timer
    // stays on.
    f->tmrPosun_Timer();
    EXPECT_EQ(f->PoziceFotky(), 9);
    f->tmrPosun_Timer();
    EXPECT_EQ(f->PoziceFotky(), 0);
    EXPECT_EQ(f->ZobrazenaFotka(), 1);
    EXPECT_TRUE(kit::Ovladac<platform::forms::Timer>(f, QStringLiteral("tmrPosun"))->isEnabled());

    klavesa(f, Qt::Key_Right); // arrows do nothing during the show
    EXPECT_EQ(f->PoziceFotky(), 0);
    // Esc during the show only stops the timer; the viewer stays open, so the stack is still two
    // deep.
    klavesa(f, Qt::Key_Escape);
    EXPECT_FALSE(kit::Ovladac<platform::forms::Timer>(f, QStringLiteral("tmrPosun"))->isEnabled());
    EXPECT_EQ(p.t.hloubka(), 2);
    QTest::keyClicks(f->widget(), u"a"_s); // any other character restarts it with a step at once
    EXPECT_TRUE(kit::Ovladac<platform::forms::Timer>(f, QStringLiteral("tmrPosun"))->isEnabled());
    EXPECT_EQ(f->PoziceFotky(), 1);
    // The first Esc ends the restarted show and the second closes the viewer.
    klavesa(f, Qt::Key_Escape);
    klavesa(f, Qt::Key_Escape);
    Vyprazdni();
    EXPECT_EQ(p.t.hloubka(), 1);
}

TEST_F(PhotoViewerWindow, PointerZonesDecideTheClick)
{
    struct Row {
        const char *name;
        int x;
        int y;
        int pos;
        bool open;
    };
    // From position 3, the right zone gives 4, the left 2, the down zone 9 (3 + 7 clamped) and the
    // up zone 0 (3 − 7 clamped). The top-right corner counts as sideways, and the centre closes
    // the viewer.
    const Row rows[] = {
        { "right_zone", 750, 300, 4, true },
        { "left_zone", 50, 300, 2, true },
        { "down_zone", 400, 550, 9, true },
        { "up_zone", 400, 50, 0, true },
        { "corner_goes_sideways", 750, 50, 4, true },
        { "centre_closes", 400, 300, 3, false },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        Prohlizec p;
        ASSERT_TRUE(p.t.ok());
        frmFotoBig::Zobraz(u"4"_s, false, false, kDeset, 3);
        frmFotoBig *f = p.okno();
        // The move only chooses the zone; the click then acts on it.
        f->Form_MouseMove(0, 0, r.x, r.y);
        f->Form_Click();
        Vyprazdni();
        EXPECT_EQ(p.t.hloubka(), r.open ? 2 : 1);
        if (r.open) {
            EXPECT_EQ(p.okno()->PoziceFotky(), r.pos);
        }
    }
}

TEST_F(PhotoViewerWindow, DuringTheSlideShowEveryZoneIsTheCentre)
{
    Prohlizec p;
    ASSERT_TRUE(p.t.ok());
    frmFotoBig::Zobraz(u"1"_s, true, false, kDeset, 0);
    frmFotoBig *f = p.okno();
    f->Form_MouseMove(0, 0, 750, 300);
    // With the show running, no direction is chosen, so the click closes the viewer.
    EXPECT_EQ(f->SmerUkazatele(), QString());
    f->Form_Click();
    Vyprazdni();
    EXPECT_EQ(p.t.hloubka(), 1);
}

TEST_F(PhotoViewerWindow, ClickRightAfterDraggingTheSinglePictureDoesNotCloseIt)
{
    Prohlizec p;
    ASSERT_TRUE(p.t.ok());
    // Male true shows the one named picture, with no list to browse.
    frmFotoBig::Zobraz(u"podfota\\male\\r1t2.bmp"_s, false, true);
    frmFotoBig *f = p.okno();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->left(), 3000);
    EXPECT_EQ(f->top(), 2250);
    EXPECT_EQ(f->width(), 6000);
    EXPECT_EQ(kit::Ovladac<platform::forms::Image>(f, QStringLiteral("imgPosun"))->width(), 400);
    EXPECT_EQ(kit::Ovladac<platform::forms::Image>(f, QStringLiteral("imgPosun"))->height(), 30);
    // The parent's cmdJiny button is disabled while the single picture is open, and enabled again
    // once it closes.
    EXPECT_FALSE(p.t.okno()->cmdJiny->isEnabled());

    f->imgPosun_MouseMove(1, 0, 10, 10);
    // Each pixel of drag moves the window by 15 units: 3000 + 20 × 15 = 3300 and 2250 + 5 × 15 =
    // 2325.
    f->imgPosun_MouseMove(1, 0, 30, 15); // dragged 20, 5 pixels
    EXPECT_EQ(f->left(), 3300);
    EXPECT_EQ(f->top(), 2325);
    // A click 0.3 after the drag is ignored; the one at 0.5 closes the picture.
    p.plocha.cas = 100.3;
    f->Form_Click();
    EXPECT_EQ(p.t.hloubka(), 2);
    p.plocha.cas = 100.5;
    f->Form_Click();
    Vyprazdni();
    EXPECT_EQ(p.t.hloubka(), 1);
    EXPECT_TRUE(p.t.okno()->cmdJiny->isEnabled());
}

// Every way out must leave the stack one deep with the parent on top, and must delete the viewer.
TEST_F(PhotoViewerWindow, EveryWayOutLeavesTheStackAsItWas)
{
    using Cesta = void (*)(frmFotoBig *, frmPodklad *);
    struct Row {
        const char *name;
        bool single;
        Cesta way;
    };
    const Row rows[] = {
        { "single_click", true, [](frmFotoBig *f, frmPodklad *) { f->Form_Click(); } },
        { "single_esc", true, [](frmFotoBig *f, frmPodklad *) { klavesa(f, Qt::Key_Escape); } },
        { "single_window_below", true, [](frmFotoBig *, frmPodklad *p) { p->setFocus(); } },
        { "single_twice", true,
            [](frmFotoBig *f, frmPodklad *) {
                // A second Skryj must not pop the parent off the stack as well.
                f->Skryj();
                f->Skryj();
            } },
        { "browse_esc", false, [](frmFotoBig *f, frmPodklad *) { klavesa(f, Qt::Key_Escape); } },
        { "browse_centre_click", false,
            [](frmFotoBig *f, frmPodklad *) {
                f->Form_MouseMove(0, 0, 400, 300);
                f->Form_Click();
            } },
        { "browse_opened_again", false,
            [](frmFotoBig *, frmPodklad *) {
                // Opening the viewer again while it is open, then hiding it once, must still leave
                // one window.
                frmFotoBig::Zobraz(u"2"_s, false, false, kDeset, 1);
                defaultInstance<frmFotoBig>()->Skryj();
            } },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        Prohlizec p;
        ASSERT_TRUE(p.t.ok());
        if (r.single)
            frmFotoBig::Zobraz(u"podfota\\male\\r1t2.bmp"_s, false, true);
        else
            frmFotoBig::Zobraz(u"1"_s, false, false, kDeset, 0);
        // A QPointer turns null when the viewer is deleted, which the check at the end of the row
        // relies on.
        QPointer<frmFotoBig> f = p.okno();
        ASSERT_TRUE(f);
        ASSERT_EQ(p.t.hloubka(), 2);
        r.way(f, p.t.okno());
        Vyprazdni();
        EXPECT_EQ(p.t.hloubka(), 1);
        EXPECT_EQ(basVesk::ZasobnikOken().Horni(), p.t.okno());
        EXPECT_FALSE(f);
    }
}

TEST_F(PhotoViewerWindow, NothingToBrowseOnlyBeeps)
{
    struct Row {
        const char *name;
        QList<int> list;
        int pos;
        bool single;
        QString file;
    };
    // An empty list, a start outside the list, or a path leading out of the picture folder each
    // beep once and open no viewer.
    const Row rows[] = {
        { "empty_list", {}, 0, false, {} },
        { "start_past_the_end", { 1, 2 }, 2, false, {} },
        { "negative_start", { 1, 2 }, -1, false, {} },
        { "picture_outside_the_folder", {}, 0, true, u"..\\..\\tajne.bmp"_s },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        Prohlizec p;
        ASSERT_TRUE(p.t.ok());
        frmFotoBig::Zobraz(r.file, false, r.single, r.list, r.pos);
        Vyprazdni();
        EXPECT_EQ(p.plocha.pipnuti, 1);
        EXPECT_EQ(p.t.hloubka(), 1);
        EXPECT_FALSE(hasDefaultInstance<frmFotoBig>());
    }
}

TEST_F(PhotoViewerWindow, SinglePictureBeepsAtCharactersAndIgnoresArrows)
{
    Prohlizec p;
    ASSERT_TRUE(p.t.ok());
    frmFotoBig::Zobraz(u"podfota\\male\\r1t2.bmp"_s, false, true);
    frmFotoBig *f = p.okno();
    // On the single picture an arrow does nothing, while a character only beeps; neither one
    // closes the viewer.
    klavesa(f, Qt::Key_Right);
    QTest::keyClicks(f->widget(), u"x"_s);
    EXPECT_EQ(p.plocha.pipnuti, 1);
    EXPECT_EQ(p.t.hloubka(), 2);
}
