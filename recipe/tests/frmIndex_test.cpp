/*
 * Tests the term pop-up window that frmIndex::Zobraz opens over a base window. Each test builds a
 * fresh PodkladTest seeded with kHesla, opens the pop-up for a term number, then finds the open
 * form through otevreny and its child controls by name with kit::Ovladac. The checks cover the
 * heading and text, the size and the place under the clicked control, which control below stays
 * enabled, closing, and dragging. The window stack depth from t.hloubka() is 2 while the pop-up is
 * open and 1 once only the base window is left.
 */
#include "recipe/frmIndex.h"

#include "recipe/Umisteni.h"
#include "recipe/tests/podkladove_okno.h"
#include "startup/ZasobnikOken.h"
#include "tests/kit/tisk_qt.h"
#include "tests/kit/uzivatel.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace platform::forms;
using namespace Qt::StringLiterals;

namespace {

// Row 1 is the one the first test expects for any number without a row of its own, and row 7 has
// NULL heading and text.
const char *const kHesla = R"(
INSERT INTO IndexHesla VALUES (1, 'Blanšírování', 'Krátké spaření vroucí vodou.'),
  (12, 'Jíška', 'Mouka osmahnutá na tuku.'),
  (505, '&H00FF00 Žloutek', 'Žlutá část vejce.'),
  (7, NULL, NULL);
)";

// Returns null when hasDefaultInstance reports none, so a test can tell whether Zobraz opened the
// pop-up and whether closing destroyed it.
frmIndex *otevreny()
{
    return hasDefaultInstance<frmIndex>() ? defaultInstance<frmIndex>() : nullptr;
}

}

class TermPopupWindow : public kit::CistyBeh { };

// Each row opens on a fresh base window and checks the two labels, the caption "Index " plus the
// heading, a stack depth of 2 and the pop-up on top of the stack. Terms 12 and 505 have rows,
// while 0 and 70000 fall back to row 1.
TEST_F(TermPopupWindow, HeadingAndTextByTermNumberWithRowOneForAnyOther)
{
    struct Row {
        int term;
        const char *heading;
        const char *text;
    };
    const Row rows[] = {
        { 12, "Jíška", "Mouka osmahnutá na tuku." }, { 505, "Žloutek", "Žlutá část vejce." },
        { 0, "Blanšírování", "Krátké spaření vroucí vodou." },
        { 70000, "Blanšírování", "Krátké spaření vroucí vodou." }, // no 16-bit number
        { 600, "ání", "Krátké spaření vroucí vodou." }, // from 500 on the colour code goes, also from row 1
        { 7, "K tomuto odkazu není přiřazen žádný index", "*" }, // Null fields keep the designer texts
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.term);
        PodkladTest t(kHesla);
        ASSERT_TRUE(t.ok());
        frmIndex::Zobraz(t.okno()->lblOdkaz, r.term);
        frmIndex *f = otevreny();
        ASSERT_TRUE(f);
        EXPECT_EQ(kit::Ovladac<platform::forms::Label>(f, QStringLiteral("lblNadpis"))->caption(),
            QString::fromUtf8(r.heading));
        EXPECT_EQ(kit::Ovladac<platform::forms::Label>(f, QStringLiteral("lblText"))->caption(),
            QString::fromUtf8(r.text));
        EXPECT_EQ(f->caption(), u"Index "_s + QString::fromUtf8(r.heading));
        EXPECT_EQ(t.hloubka(), 2);
        EXPECT_EQ(basVesk::ZasobnikOken().Horni(), f);
    }
}

// The pop-up is 11640 twips wide from left 180 whichever term it shows. The close image sits at
// its right edge, 30 from the top, and Shape1 covers the whole form. Height is built downward:
// lblText starts 120 below the heading, and the form ends 120 below lblText.
TEST_F(TermPopupWindow, SpansTheScreenAndSitsByTheRulesUnderTheClickedControl)
{
    PodkladTest t(kHesla);
    ASSERT_TRUE(t.ok());
    // The label's top on screen: its box at 64 pixels (960 twips) plus 1000 twips
    // inside; places come back to the nearest pixel, so within 15 twips.
    const double horni = HorniOkrajNaObrazovce(t.okno()->lblOdkaz);
    EXPECT_NEAR(horni, 1960, 15);
    // An option button reports its screen top exactly, with no pixel rounding to allow for.
    EXPECT_EQ(HorniOkrajNaObrazovce(t.okno()->optHeslo), 1500);

    frmIndex::Zobraz(t.okno()->lblOdkaz, 12);
    frmIndex *f = otevreny();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->width(), 11640);
    EXPECT_EQ(f->left(), 180);
    EXPECT_NEAR(kit::Ovladac<platform::forms::Image>(f, QStringLiteral("imgEnd"))->left(), 11064, 15);
    EXPECT_EQ(kit::Ovladac<platform::forms::Image>(f, QStringLiteral("imgEnd"))->top(), 30);
    EXPECT_EQ(kit::Ovladac<platform::forms::Label>(f, QStringLiteral("lblText"))->top(),
        kit::Ovladac<platform::forms::Label>(f, QStringLiteral("lblNadpis"))->top()
            + kit::Ovladac<platform::forms::Label>(f, QStringLiteral("lblNadpis"))->height() + 120);
    EXPECT_EQ(f->height(),
        kit::Ovladac<platform::forms::Label>(f, QStringLiteral("lblText"))->top()
            + kit::Ovladac<platform::forms::Label>(f, QStringLiteral("lblText"))->height() + 120);
    // The tolerance is the same 15 twips as horni, because the expected top is derived from that
    // rounded label position.
    EXPECT_NEAR(f->top(), umisteni::HorniOkraj(static_cast<int>(f->height()), static_cast<int>(horni)), 15);
    EXPECT_EQ(kit::Ovladac<platform::forms::Shape>(f, QStringLiteral("Shape1"))->width(), f->width());
    EXPECT_EQ(kit::Ovladac<platform::forms::Shape>(f, QStringLiteral("Shape1"))->height(), f->height());
}

// Opening from a link label disables cmdJiny on the window below until Skryj, while opening from
// an option button leaves it enabled. In both rows, closing leaves it enabled.
TEST_F(TermPopupWindow, ALinkKeepsTheScreenBelowInertAButtonKeepsItUsable)
{
    struct Row {
        const char *name;
        bool label;
        bool enabledWhileOpen;
    };
    const Row rows[] = { { "link_label", true, false }, { "option_button", false, true } };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        PodkladTest t(kHesla);
        ASSERT_TRUE(t.ok());
        // A disable and enable round first means the button starts enabled, so the last check
        // reflects only what Zobraz and Skryj did to it.
        t.okno()->cmdJiny->setEnabled(false);
        t.okno()->cmdJiny->setEnabled(true);
        Control *kam = r.label ? static_cast<Control *>(t.okno()->lblOdkaz) : t.okno()->optHeslo;
        frmIndex::Zobraz(kam, r.label ? 12 : 505);
        EXPECT_EQ(t.okno()->cmdJiny->isEnabled(), r.enabledWhileOpen);
        otevreny()->Skryj();
        EXPECT_TRUE(t.okno()->cmdJiny->isEnabled());
    }
}

// Every row opens the pop-up from optHeslo with term 505 and then leaves by one route. Afterwards
// the depth is 1, the base window is on top, the form object is destroyed and no default instance
// remains. closed_twice shows that a second Skryj pops nothing more. opened_again shows that a
// Zobraz while open still needs only one close.
TEST_F(TermPopupWindow, EveryWayOutClosesOnceAndPopsOnlyItself)
{
    using Cesta = void (*)(frmIndex *, frmPodklad *);
    struct Row {
        const char *name;
        Cesta way;
    };
    const Row rows[] = {
        { "esc", [](frmIndex *f, frmPodklad *) { QTest::keyClick(f->widget(), Qt::Key_Escape); } },
        { "close_image",
            [](frmIndex *f, frmPodklad *) {
                QTest::mouseClick(kit::Ovladac<platform::forms::Image>(f, QStringLiteral("imgEnd"))->widget(),
                    Qt::LeftButton);
            } },
        { "text",
            [](frmIndex *f, frmPodklad *) {
                QTest::mouseClick(
                    kit::Ovladac<platform::forms::Label>(f, QStringLiteral("lblText"))->widget(),
                    Qt::LeftButton);
            } },
        { "window_below_activated", [](frmIndex *, frmPodklad *p) { p->setFocus(); } },
        { "closed_twice",
            [](frmIndex *f, frmPodklad *) {
                f->Skryj();
                f->Skryj();
            } },
        { "opened_again",
            [](frmIndex *, frmPodklad *p) {
                frmIndex::Zobraz(p->optHeslo, 505);
                otevreny()->Skryj();
            } },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        PodkladTest t(kHesla);
        ASSERT_TRUE(t.ok());
        frmIndex::Zobraz(t.okno()->optHeslo, 505);
        frmIndex *f = otevreny();
        ASSERT_TRUE(f);
        // The QPointer turns null when the form's QObject is deleted, which is how the destruction
        // check works.
        QPointer<frmIndex> hlidac(f);
        ASSERT_EQ(t.hloubka(), 2);
        r.way(f, t.okno());
        Vyprazdni();
        EXPECT_EQ(t.hloubka(), 1);
        EXPECT_EQ(basVesk::ZasobnikOken().Horni(), t.okno());
        EXPECT_FALSE(hlidac);
        EXPECT_FALSE(hasDefaultInstance<frmIndex>());
    }
}

// A click on the heading leaves the pop-up open. Form_KeyDown with key code 27 closes it and sets
// the by-reference key to 0, so the key goes no further.
TEST_F(TermPopupWindow, HeadingClickDoesNothingAndEscStopsThere)
{
    PodkladTest t(kHesla);
    ASSERT_TRUE(t.ok());
    frmIndex::Zobraz(t.okno()->lblOdkaz, 12);
    frmIndex *f = otevreny();
    QTest::mouseClick(
        kit::Ovladac<platform::forms::Label>(f, QStringLiteral("lblNadpis"))->widget(), Qt::LeftButton);
    EXPECT_EQ(t.hloubka(), 2);
    int klavesa = 27;
    f->Form_KeyDown(klavesa, 0);
    EXPECT_EQ(klavesa, 0);
    EXPECT_EQ(t.hloubka(), 1);
}

// Form_MouseMove takes button, shift, x and y. The first move with button 1 records the grab
// point, and later moves with the button held shift the window by the pointer's offset from it:
// 450 minus 300 gives 150, and 260 minus 200 gives 60. A move with button 0 ends the drag, so the
// next press only sets a new grab point.
TEST_F(TermPopupWindow, DraggedByBackgroundWithTheGrabPointKept)
{
    PodkladTest t(kHesla);
    ASSERT_TRUE(t.ok());
    frmIndex::Zobraz(t.okno()->optHeslo, 505);
    frmIndex *f = otevreny();
    const double left = f->left(), top = f->top();
    f->Form_MouseMove(1, 0, 300, 200); // grab
    f->Form_MouseMove(1, 0, 450, 260); // the pointer moved 150, 60 within the window
    EXPECT_EQ(f->left(), left + 150);
    EXPECT_EQ(f->top(), top + 60);
    f->Form_MouseMove(0, 0, 450, 260); // released
    f->Form_MouseMove(1, 0, 500, 500); // a new grab starts where it is
    EXPECT_EQ(f->left(), left + 150);
}
