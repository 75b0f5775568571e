/*
 * Checks the window stack in basVesk. ZasobnikOken numbers its entries from 1, and Remove takes
 * out one entry, by window or by index. OtevriOkno shows a pop-up over the top window, and
 * ZavriOkno closes it and gives the window below its state back. AktivujHorniOkno lets a lower
 * window pass a key on to the top one. Windows come from the fixture's otevri, which also lists
 * them, or are made with new and listed by hand; smazOdlozene runs the deferred deletions so that
 * a deleted window can be seen.
 */
#include "okna.h"

#include "resources/resources.h"
#include "startup/ZasobnikOken.h"

#include <QPointer>
#include <QTest>

using namespace platform::forms;
using basVesk::AktivujHorniOkno;
using basVesk::OtevriOkno;
using basVesk::ZasobnikOken;
using basVesk::ZavriOkno;

namespace {

using ZasobnikTest = OknaTest;

// A window closing itself takes out its own entry, wherever it stands.
TEST_F(ZasobnikTest, AWindowFindsAndRemovesItsOwnEntry)
{
    // a comes from otevri and so is already entry 1, and b and c are added by hand as 2 and 3.
    // IndexOf answers 0 for any window not listed, nullptr included.
    Obrazovka *a = otevri("frmHlavni");
    auto *b = new Obrazovka("frmSeznam");
    auto *c = new Obrazovka("frmRecept");
    auto &z = ZasobnikOken();
    z.Add(b);
    z.Add(c);
    EXPECT_EQ(z.IndexOf(a), 1);
    EXPECT_EQ(z.IndexOf(c), 3);
    EXPECT_EQ(z.IndexOf(nullptr), 0);

    z.Remove(b); // below the top: the windows above keep their places
    ASSERT_EQ(z.Count(), 2);
    EXPECT_EQ(z.Item(1), a);
    EXPECT_EQ(z.Item(2), c);
    EXPECT_EQ(z.IndexOf(b), 0);
    z.Remove(b); // no entry: nothing
    EXPECT_EQ(z.Count(), 2);

    // Adding a again makes the stack a, c, a. Remove then takes out the entry at index 3, not the
    // one at 1, which leaves a, c.
    z.Add(a); // listed twice: the higher entry goes first
    z.Remove(a);
    ASSERT_EQ(z.Count(), 2);
    EXPECT_EQ(z.Item(1), a);
    // b and c were made here rather than through otevri, so the test unloads them itself.
    b->unload();
    c->unload();
}

// Gives the enabled state of four controls in the order of Row::behem, so each row's expectation
// compares as one list.
QList<bool> povoleno(const Obrazovka *o)
{
    return { o->cmdA->isEnabled(), o->cmdB->isEnabled(), o->lblA->isEnabled(), o->tmrA->isEnabled() };
}

TEST_F(ZasobnikTest, PopUpDisablesTheWindowBelowAndClosingRestoresIt)
{
    struct Row {
        const char *name;
        int16_t ponechat;
        QList<bool> behem; // cmdA, cmdB (disabled beforehand), lblA, tmrA
    };
    // ponechat 0 disables every control of the window below, while 1 and -1 both keep them
    // enabled, so only zero against nonzero matters. cmdB stays off only because it was off before
    // the pop-up.
    const Row rows[] = {
        { "ControlsDisabled", 0, { false, false, false, false } },
        { "ControlsKept", 1, { true, false, true, true } },
        { "AnyNonzeroKeeps", -1, { true, false, true, true } },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        Obrazovka *hlavni = otevri("frmHlavni");
        hlavni->cmdB->setEnabled(false);
        auto *popup = new Obrazovka("frmFotoBig");
        popup->move(3000, 3000, 4000, 3000);
        // hlidac turns null once the pop-up object is deleted, which shows that closing deletes it
        // after the deferred deletions run.
        QPointer<Obrazovka> hlidac(popup);

        OtevriOkno(popup, r.ponechat);
        EXPECT_EQ(ZasobnikOken().Count(), 2);
        EXPECT_EQ(ZasobnikOken().Horni(), popup);
        EXPECT_EQ(popup->owner(), hlavni);
        EXPECT_TRUE(popup->isVisible());
        EXPECT_EQ(Screen::activeForm(), popup);
        EXPECT_EQ(povoleno(hlavni), r.behem);
        // The window below shows the back arrow.
        EXPECT_EQ(hlavni->mousePointer(), PointerCustom);
        EXPECT_EQ(hlavni->mouseIcon().image(), resources::icon("ZPET").toImage());

        ZavriOkno(popup);
        smazOdlozene();
        EXPECT_TRUE(hlidac.isNull());
        EXPECT_EQ(ZasobnikOken().Count(), 1);
        // Every control comes back, also the one disabled before the pop-up.
        EXPECT_EQ(povoleno(hlavni), (QList<bool> { true, true, true, true }));
        EXPECT_EQ(hlavni->mousePointer(), PointerDefault);
        EXPECT_EQ(Screen::activeForm(), hlavni);
        // All rows run inside one test, so the fixture is torn down and set up again to give each
        // row an empty stack.
        TearDown();
        SetUp();
    }
}

TEST_F(ZasobnikTest, WindowBelowReactsOnlyWhenKept)
{
    for (const int16_t ponechat : { int16_t(0), int16_t(1) }) {
        SCOPED_TRACE(ponechat);
        Obrazovka *hlavni = otevri("frmHlavni");
        int kliky = 0;
        // kliky counts the clicks that reach cmdA. With ponechat 0 the click during the pop-up is
        // lost, giving 0 and then 1; with 1 the totals are 1 and then 2.
        QObject::connect(hlavni->cmdA, &Control::click, hlavni, [&kliky] { ++kliky; });
        auto *popup = new Obrazovka("frmIndex");
        popup->move(6000, 6000, 3000, 2000);
        OtevriOkno(popup, ponechat);
        QTest::mouseClick(hlavni->cmdA->widget(), Qt::LeftButton);
        EXPECT_EQ(kliky, ponechat ? 1 : 0);
        ZavriOkno(popup);
        QTest::mouseClick(hlavni->cmdA->widget(), Qt::LeftButton);
        EXPECT_EQ(kliky, ponechat ? 2 : 1);
        TearDown();
        SetUp();
    }
}

TEST_F(ZasobnikTest, KeyGuardComparesNamesExactly)
{
    struct Row {
        const char *name;
        QStringList zasobnik;
        QString ptaSe;
        bool odpoved;
    };
    // The rows show AktivujHorniOkno answering true only when the stack is not empty and the top
    // window's name differs from the asking name, with case counting. So frmrecept asking under
    // frmRecept still activates it, while a second frmSeznam or frmSponzor on top of its like does
    // not.
    const Row rows[] = {
        { "TopAsks", { "frmHlavni" }, "frmHlavni", false },
        { "ScreenBelowAsks", { "frmHlavni", "frmRecept" }, "frmHlavni", true },
        { "HelpListOverListScreen", { "frmHlavni", "frmSeznam", "frmSeznam" }, "frmSeznam", false },
        { "SponsorOverSponsor", { "frmHlavni", "frmSponzor", "frmSponzor" }, "frmSponzor", false },
        { "CaseCounts", { "frmHlavni", "frmRecept" }, "frmrecept", true },
        { "EmptyStack", {}, "frmHlavni", false },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        QList<Obrazovka *> okna;
        for (const QString &jmeno : r.zasobnik)
            okna << otevri(jmeno);
        // Something else has the activation when the key arrives.
        if (okna.size() > 1)
            okna.first()->setFocus();
        EXPECT_EQ(AktivujHorniOkno(r.ptaSe), r.odpoved);
        if (r.odpoved) {
            EXPECT_EQ(Screen::activeForm(), okna.last());
        }
        TearDown();
        SetUp();
    }
}

TEST_F(ZasobnikTest, KeyOnTheMainScreenBringsTheRecipeScreenForward)
{
    Obrazovka *hlavni = otevri("frmHlavni");
    Obrazovka *recept = otevri("frmRecept");
    int zpracovano = 0;
    // The handler asks the stack first. A true answer means the recipe screen was brought forward,
    // so the key code is zeroed and the key is not counted.
    QObject::connect(hlavni, &Control::keyDown, hlavni, [&zpracovano](int &keyCode, int) {
        if (AktivujHorniOkno(QStringLiteral("frmHlavni"))) {
            keyCode = 0;
            return;
        }
        ++zpracovano;
    });
    hlavni->zOrder(0);
    hlavni->setFocus();
    ASSERT_EQ(Screen::activeForm(), hlavni);
    QTest::keyClick(hlavni->widget(), Qt::Key_Down);
    EXPECT_EQ(zpracovano, 0);
    EXPECT_EQ(Screen::activeForm(), recept);
}

TEST_F(ZasobnikTest, ADeletedWindowLeavesAnEmptyItem)
{
    otevri("frmHlavni");
    Obrazovka *recept = otevri("frmRecept");
    // Unloading the top window and running the deferred deletions leaves its entry in place as a
    // null item. Item also answers nullptr out of range, at 0 and at Count() + 1.
    recept->unload();
    smazOdlozene();
    EXPECT_EQ(ZasobnikOken().Count(), 2);
    EXPECT_EQ(ZasobnikOken().Item(2), nullptr);
    EXPECT_EQ(ZasobnikOken().Item(0), nullptr);
    EXPECT_EQ(ZasobnikOken().Item(3), nullptr);
    // With a null item on top, AktivujHorniOkno answers false.
    EXPECT_FALSE(AktivujHorniOkno("frmHlavni"));
    // Remove also takes an index, and removing the last index drops the empty entry.
    ZasobnikOken().Remove(ZasobnikOken().Count());
    EXPECT_EQ(ZasobnikOken().Count(), 1);
}

TEST_F(ZasobnikTest, ClosingAPopUpUnderAnotherTakesOutOnlyItsOwnEntry)
{
    otevri("frmHlavni");
    auto *popup = new Obrazovka("frmIndex");
    QPointer<Obrazovka> hlidac(popup);
    OtevriOkno(popup, 0);
    // The video screen opens over the pop-up, so the pop-up is no longer the top window when it is
    // closed.
    Obrazovka *nahore = otevri("frmVideo");

    ZavriOkno(popup);
    smazOdlozene();
    EXPECT_TRUE(hlidac.isNull());
    ASSERT_EQ(ZasobnikOken().Count(), 2);
    EXPECT_EQ(ZasobnikOken().Horni(), nahore);
    EXPECT_TRUE(nahore->isVisible());
}

}
