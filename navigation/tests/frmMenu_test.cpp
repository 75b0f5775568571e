// The menu window over a stand-in main screen: building and placing a menu,
// hover, delay, clicks, keys and closing level by level, judged by what the
// user sees and hears (the announcements).
#include "navigation/ProvedOdkaz.h"
#include "navigation/frmHlavni.h"
#include "navigation/frmMenu.h"
#include "navigation/frmSit.h"
#include "navigation/tests/menufixture.h"
#include "navigation/tests/zachyt_obrazovek.h"
#include "platform/forms/screen.h"
#include "recipe/frmFotoBig.h"
#include "startup/ZasobnikOken.h"
#include "startup/basVesk.h"
#include "tests/hookwt_twin/hookwt_twin.h"
#include "tests/kit/cisty_beh.h"
#include "tests/kit/odpovidac.h"
#include "tests/kit/odpovidac_plochy.h"
#include "tests/testpaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform::forms;

namespace {

// Path in the snapshot folder where windows are saved as images; no assertion reads them back.
QString Snimek(const QString &jmeno)
{
    return QDir(testpaths::snimkyDir()).filePath(jmeno);
}

// Menu 5: a submenu to the right (51, which has a submenu of its own at
// 512), a disabled item, a submenu to the left, a section title running an
// action and an action item.
struct Radek {
    // A menu row as passed to MenuFixture::radek. The id is the menu number followed by the item
    // number, and item 0 is the title. As used here, an empty code gives a submenu, F a disabled
    // item, D a submenu opened to the left, a leading @ a section title, and a list such as 12,5,
    // an action.
    const char *id, *label, *odkazy;
};
// Menu 12 is the search menu. Row 400001 is item 1 of menu 40000, which
// ActionItemGoesToTheDispatcherWithTheMenusNumber opens.
const Radek kRadky[] = {
    { "50", "Ryby", "" },
    { "51", "Kapr", "" },
    { "511", "Smažený kapr", "12,5," },
    { "512", "Pečený", "" },
    { "5121", "Na kmíně", "3," },
    { "52", "Zakázaná", "F" },
    { "53", "Vlevo", "D" },
    { "531", "Levá", "1," },
    { "54", "@Oddíl", "7," },
    { "55", "Akce", "3," },
    { "120", "Hledání dle surovin", "" },
    { "121", "Surovina:", "F" },
    { "122", "Nápověda", "4" },
    { "400001", "Mimo rozsah", "1," },
};

// Scans row by row and stops at the first pixel whose RGB matches; the alpha of both colours is
// ignored.
bool MaBarvu(const QImage &obraz, QRgb barva)
{
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x)
            if ((obraz.pixel(x, y) & 0xFFFFFF) == (barva & 0xFFFFFF))
                return true;
    return false;
}

// Each test starts from a fresh book built from kRadky and the hookwt twin's folder. A plain Form
// named frmHlavni, 12000 by 9000, sits on the window stack as the opener of top-level menus.
class MenuOkno : public kit::CistyBeh {
protected:
    void SetUp() override
    {
        Screen::host();
        ASSERT_TRUE(data.ok());
        for (const Radek &r : kRadky)
            ASSERT_TRUE(
                data.radek(QString::fromUtf8(r.id), QString::fromUtf8(r.label), QString::fromUtf8(r.odkazy)));
        // The fixture's database becomes the run's book, so frmMenu reads the kRadky rows.
        kit::beh::kniha(data.takeDb());
        kit::beh::aplikace(hookwt_twin::folder());

        hlavni = new Form(QStringLiteral("frmHlavni"));
        hlavni->setCaption(QStringLiteral("Hlavní obrazovka"));
        hlavni->move(0, 0, 12000, 9000);
        hlavni->show();
        basVesk::ZasobnikOken().Add(hlavni);
    }

    void TearDown() override { CistyBeh::TearDown(); }

    // With the defaults, a top-level menu lands at left 1600 (1000 + 600) and top 1500, as the
    // first test checks.
    frmMenu *Otevri(const QString &id, float x = 1000, int32_t posun = 600, float y = 1500)
    {
        frmMenu *m = defaultInstance<frmMenu>();
        m->Zobraz(hlavni, id, x, posun, y, false);
        return m;
    }

    static void Klavesa(frmMenu *m, Qt::Key k, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        // While the search box shows, keys go to it, so typing reaches the box; otherwise they go
        // to the menu window.
        QWidget *cil = m->Text1->isVisible() ? m->Text1->widget() : m->widget();
        QTest::keyClick(cil, k, mod);
    }

    MenuFixture data;
    Form *hlavni = nullptr;
    // The screens the dispatcher opened, as they showed.
    ZachytObrazovek obrazovky;
    // Counts the beeps, which are read back as plocha.pipnuti.
    kit::OdpovidacPlochy plocha;
};

TEST_F(MenuOkno, TopLevelMenuShowsItsTitleAndItemsBesideTheOpener)
{
    // Menu 5 from kRadky has title row 50 and items 51 to 55.
    frmMenu *m = Otevri("5");
    ASSERT_TRUE(m->isVisible());
    EXPECT_EQ(m->caption(), "Ryby ");
    ASSERT_EQ(m->lblOdkaz->uBound(), 5);
    EXPECT_EQ(m->lblOdkaz->item(1)->toolTipText(), "Kapr   ");
    EXPECT_EQ(m->lblOdkaz->item(4)->toolTipText(), "Oddíl");
    EXPECT_EQ(m->KodPolozky(4), "7,");
    EXPECT_FALSE(m->lblOdkaz->item(2)->isEnabled());
    EXPECT_EQ(m->lblOdkaz->item(2)->toolTipText(), QString());
    EXPECT_EQ(m->left(), 1600);
    EXPECT_EQ(m->top(), 1500);
    // Every item shows the pointing hand the template was given.
    EXPECT_EQ(m->lblOdkaz->item(3)->mousePointer(), PointerCustom);
    EXPECT_FALSE(m->lblOdkaz->item(3)->mouseIcon().isNull());

    // One column: every label as wide as the widest text, the window 360 wider.
    const double sirka = m->lblOdkaz->item(1)->width();
    for (int i = 2; i <= 5; ++i)
        EXPECT_EQ(m->lblOdkaz->item(i)->width(), sirka) << i;
    EXPECT_EQ(m->width(), sirka + 360);
    const double p = m->lblOdkaz->item(2)->top() - m->lblOdkaz->item(1)->top();
    // p is the row pitch, and the height is the first item's top plus five rows plus 240.
    EXPECT_EQ(m->height(), m->lblOdkaz->item(1)->top() + 5 * p + 240);

    const QImage obraz = m->canvas().image();
    obraz.save(Snimek(QStringLiteral("menu5.png")));
    // Both the title colour and the grey of disabled item 52 must appear in the painted canvas.
    EXPECT_TRUE(MaBarvu(obraz, qRgb(128, 0, 0))) << "title colour";
    EXPECT_TRUE(MaBarvu(obraz, qRgb(150, 150, 150))) << "grey disabled item";
}

TEST_F(MenuOkno, MenuWithoutRowsIsNotShown)
{
    frmMenu *m = Otevri("6");
    // Menu 6 has no rows, so the form loads but stays hidden.
    EXPECT_FALSE(m->isVisible());
    EXPECT_TRUE(m->isLoaded());
}

TEST_F(MenuOkno, HoverFramesAndAnnouncesAnItemOnce)
{
    frmMenu *m = Otevri("5");
    hookwt_twin::Recording rec;
    m->lblOdkaz_MouseMove(1, 0, 0, 10, 10);
    // A second move over the same item announces nothing further.
    m->lblOdkaz_MouseMove(1, 0, 0, 20, 10);
    m->lblOdkaz_MouseMove(3, 0, 0, 20, 10);
    EXPECT_EQ(rec.texts(), (QStringList { "Kapr   ", "Vlevo   " }));
    EXPECT_EQ(m->Vybrano(), 3);

    // Only the frame of item 3 is left: 4 pixels of the selection colour
    // just outside its label, none beside item 1.
    const QImage obraz = m->canvas().image();
    obraz.save(Snimek(QStringLiteral("menu5_hover.png")));
    const auto vyber = [&](int i) {
        const Label *l = m->lblOdkaz->item(i);
        // Converts twips to pixels at 15 per pixel, then takes the point three pixels left of the
        // label at half its height, where the frame lies.
        const int x = int(l->left() / 15) - 3;
        const int y = int((l->top() + l->height() / 2) / 15);
        return obraz.pixel(x, y) & 0xFFFFFF;
    };
    EXPECT_EQ(vyber(3), qRgb(208, 143, 80) & 0xFFFFFF);
    EXPECT_NE(vyber(1), qRgb(208, 143, 80) & 0xFFFFFF);
}

TEST_F(MenuOkno, HoverDelayOpensOnlySubmenusAndOnlyInMouseMode)
{
    frmMenu *m = Otevri("5");
    // Form_MouseMove switches to mouse mode, where hovering a submenu item arms the 500 ms delay.
    m->Form_MouseMove(0, 0, 5, 5);
    m->lblOdkaz_MouseMove(1, 0, 0, 10, 10);
    EXPECT_TRUE(m->tmrPodmenu->isEnabled());
    EXPECT_EQ(m->tmrPodmenu->interval(), 500);

    // On to an action item before the delay runs out: nothing is chosen.
    m->lblOdkaz_MouseMove(5, 0, 0, 10, 10);
    // The timer handler is called directly instead of waiting out the delay.
    m->tmrPodmenu_Timer();
    EXPECT_FALSE(m->MaPodmenu());
    EXPECT_FALSE(m->tmrPodmenu->isEnabled());

    // A key switches to keyboard mode: the delay chooses nothing there either.
    m->lblOdkaz_MouseMove(1, 0, 0, 10, 10);
    // Any key switches to keyboard mode.
    int klavesa = 'A';
    m->Form_KeyDown(klavesa, 0);
    m->lblOdkaz_MouseMove(1, 0, 0, 10, 10);
    m->tmrPodmenu_Timer();
    EXPECT_FALSE(m->MaPodmenu());

    m->Form_MouseMove(0, 0, 5, 5);
    m->lblOdkaz_MouseMove(1, 0, 0, 10, 10);
    m->tmrPodmenu_Timer();
    ASSERT_TRUE(m->MaPodmenu());
    EXPECT_EQ(m->Podmenu()->Id(), "51");

    // Hovering the item whose submenu is open does not arm the delay again,
    // and moving into the submenu stops the opener's delay.
    m->lblOdkaz_MouseMove(5, 0, 0, 10, 10);
    m->lblOdkaz_MouseMove(1, 0, 0, 10, 10);
    EXPECT_FALSE(m->tmrPodmenu->isEnabled());
    m->lblOdkaz_MouseMove(3, 0, 0, 10, 10);
    EXPECT_TRUE(m->tmrPodmenu->isEnabled());
    m->Podmenu()->Form_MouseMove(0, 0, 5, 5);
    EXPECT_FALSE(m->tmrPodmenu->isEnabled());
}

TEST_F(MenuOkno, ClickOpensSubmenuRightOrLeftOfTheMenu)
{
    frmMenu *m = Otevri("5");
    hookwt_twin::Recording rec;
    QTest::mouseClick(m->lblOdkaz->item(1)->widget(), Qt::LeftButton);
    ASSERT_TRUE(m->MaPodmenu());
    QPointer<frmMenu> vpravo = m->Podmenu();
    ASSERT_TRUE(vpravo && vpravo->isVisible());
    EXPECT_EQ(vpravo->Id(), "51");
    EXPECT_EQ(vpravo->Otevrel(), m);
    EXPECT_EQ(vpravo->caption(), "Podmenu ");
    // The right-hand submenu starts at the opener's right edge, level with the clicked item.
    EXPECT_EQ(vpravo->left(), m->left() + m->width());
    EXPECT_EQ(vpravo->top(), m->top() + m->lblOdkaz->item(1)->top());
    EXPECT_EQ(vpravo->lblOdkaz->item(1)->toolTipText(), "Smažený kapr   ");
    // Menu 51 has no title row, so its caption is Podmenu and its first item sits at 200.
    EXPECT_EQ(vpravo->lblOdkaz->item(1)->top(), 200);
    EXPECT_EQ(rec.texts(), QStringList { "Zvoleno Kapr   " });

    m->lblOdkaz_Click(3);
    // Closed menus are deleted later; flushing DeferredDelete lets the QPointer become null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(vpravo.isNull()) << "the previous submenu goes";
    ASSERT_TRUE(m->Podmenu());
    EXPECT_EQ(m->Podmenu()->Id(), "53");
    // Item 53, with code D, opens its submenu to the left, so the submenu's right edge meets the
    // opener's left edge.
    EXPECT_EQ(m->Podmenu()->left(), m->left() - m->Podmenu()->width());
    EXPECT_TRUE(m->MaPodmenu());
}

TEST_F(MenuOkno, DisabledItemCannotBeChosen)
{
    frmMenu *m = Otevri("5");
    hookwt_twin::Recording rec;
    m->lblOdkaz_Click(2);
    EXPECT_FALSE(m->MaPodmenu());
    EXPECT_TRUE(rec.texts().isEmpty());
}

TEST_F(MenuOkno, EscClosesOneLevelAndAnnouncesTheOpener)
{
    frmMenu *m = Otevri("5");
    m->lblOdkaz_Click(1);
    QPointer<frmMenu> prvni = m->Podmenu();
    ASSERT_TRUE(prvni);
    // Item 2 of menu 51 is 512, which has a submenu of its own.
    prvni->lblOdkaz_Click(2);
    QPointer<frmMenu> druha = prvni->Podmenu();
    ASSERT_TRUE(druha && druha->isVisible());
    EXPECT_EQ(druha->Id(), "512");

    hookwt_twin::Recording rec;
    Klavesa(druha, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(druha.isNull());
    EXPECT_FALSE(prvni->MaPodmenu());
    EXPECT_TRUE(prvni->isVisible());
    Klavesa(prvni, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(prvni.isNull());
    EXPECT_FALSE(m->MaPodmenu());
    EXPECT_TRUE(m->isVisible());
    // Each Esc announces Zpet followed by the caption of the menu that comes back.
    EXPECT_EQ(rec.texts(), (QStringList { "Zpet Podmenu ", "Zpet Ryby " }));
}

TEST_F(MenuOkno, ClickOnTheOpenSubmenusItemReopensItOnlyAfterItClosed)
{
    frmMenu *m = Otevri("5");
    m->lblOdkaz_Click(1);
    QPointer<frmMenu> prvni = m->Podmenu();
    m->lblOdkaz_Click(1);
    EXPECT_EQ(m->Podmenu(), prvni) << "already open: nothing happens";

    Klavesa(prvni, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(m->MaPodmenu());
    // PolozkaPodmenu still holds 1 after the submenu has closed, and the next click opens the
    // submenu again.
    EXPECT_EQ(m->PolozkaPodmenu(), 1);
    m->lblOdkaz_Click(1);
    ASSERT_TRUE(m->Podmenu());
    EXPECT_TRUE(m->Podmenu()->isVisible());
    EXPECT_EQ(m->Podmenu()->Id(), "51");
}

TEST_F(MenuOkno, UnloadingAMenuTakesItsSubmenusAlong)
{
    frmMenu *m = Otevri("5");
    m->lblOdkaz_Click(1);
    QPointer<frmMenu> prvni = m->Podmenu();
    prvni->lblOdkaz_Click(2);
    QPointer<frmMenu> druha = prvni->Podmenu();
    ASSERT_TRUE(druha);
    // Unloading the top menu alone must delete both submenu levels.
    m->unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(prvni.isNull());
    EXPECT_TRUE(druha.isNull());
}

TEST_F(MenuOkno, ArrowKeysMoveThePointerOverEnabledItems)
{
    struct Pripad {
        const char *name;
        const char *klavesy; // v Down, ^ Up
        QString ohlaseno; // the last item announced
    };
    // Items 1, 3, 4 and 5 can be selected and 2 is skipped; the arrows stop at both ends instead
    // of wrapping.
    const Pripad pripady[] = {
        { "DownFromNothingGoesToTheFirstItem", "v", "Kapr   " },
        { "DownSkipsTheDisabledItem", "vv", "Vlevo   " },
        { "UpSkipsItBackToo", "vv^", "Kapr   " },
        { "UpOnTheFirstItemStays", "v^^", "Kapr   " },
        { "DownOnTheLastItemStays", "vvvvvvvv", "Akce   " },
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.name);
        frmMenu *m = Otevri("5");
        hookwt_twin::Recording rec;
        for (const char *k = p.klavesy; *k; ++k)
            Klavesa(m, *k == 'v' ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_FALSE(rec.texts().isEmpty());
        EXPECT_EQ(rec.texts().last(), p.ohlaseno);
        // Arrow keys leave mouse mode.
        EXPECT_FALSE(m->MysiRezim());
        // Each case starts from a fresh menu, which is unloaded and deleted before the next case.
        m->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(MenuOkno, EnterChoosesTheSelectedItemAndNothingWithoutOne)
{
    frmMenu *m = Otevri("5");
    // Enter with nothing selected opens nothing.
    Klavesa(m, Qt::Key_Return);
    EXPECT_FALSE(m->MaPodmenu());
    Klavesa(m, Qt::Key_Down);
    Klavesa(m, Qt::Key_Return);
    ASSERT_TRUE(m->MaPodmenu());
    EXPECT_EQ(m->Podmenu()->Id(), "51");
}

TEST_F(MenuOkno, SearchMenuShowsTheSearchBoxInPlaceOfItsFirstItem)
{
    // Menu 12: item 121 (F) lies under the search box, so the first item the arrows reach is 122.
    frmMenu *m = Otevri("12");
    ASSERT_TRUE(m->isVisible());
    EXPECT_FALSE(m->lblOdkaz->item(1)->isVisible());
    ASSERT_TRUE(m->Text1->isVisible());
    EXPECT_EQ(m->Text1->left(), m->lblOdkaz->item(1)->left());
    EXPECT_EQ(m->Text1->top(), m->lblOdkaz->item(1)->top());
    // The box is as wide as the title label and 330 high, and the window is at least 360 wider
    // than the title.
    EXPECT_EQ(m->Text1->width(), m->lblNadpis->width());
    EXPECT_EQ(m->Text1->height(), 330);
    EXPECT_GE(m->width(), m->lblNadpis->width() + 360);
    m->widget()->grab().save(Snimek(QStringLiteral("menu12.png")));

    // Letters (X too) type into the box; Enter searches instead of choosing an item.
    m->setFocus();
    QTest::keyClicks(m->Text1->widget(), QStringLiteral("xa"));
    EXPECT_EQ(m->Text1->text(), "xa");
    Klavesa(m, Qt::Key_Down);
    EXPECT_EQ(m->Vybrano(), 2);
    Klavesa(m, Qt::Key_Return);
    // Enter runs the search even with item 2 selected: no screen opens, and result menu 0 appears
    // instead.
    EXPECT_TRUE(obrazovky.obrazovky().isEmpty()) << "item 2 is not chosen";
    ASSERT_TRUE(m->Podmenu());
    EXPECT_EQ(m->Podmenu()->Id(), "0") << "the search ran";
}

TEST_F(MenuOkno, AltXDeclinedLeavesTheMenusAsTheyWere)
{
    kit::Odpovidac uzivatel;
    // Answers every message with Ne, declining the question whether to quit.
    uzivatel.odpoved = [](const kit::Zprava &) { return QStringLiteral("Ne"); };
    frmMenu *m = Otevri("5");
    m->lblOdkaz_Click(1);
    Klavesa(m->Podmenu(), Qt::Key_X, Qt::AltModifier);
    // Alt+X in a submenu asks that question; once it is declined, both menus stay open.
    EXPECT_EQ(uzivatel.zpravy, QStringList { "Chcete ukončit program?  " });
    EXPECT_TRUE(m->isVisible());
    ASSERT_TRUE(m->Podmenu());
    EXPECT_TRUE(m->Podmenu()->isVisible());
}

TEST_F(MenuOkno, ManyItemsMakeColumnsAndATallMenuKeepsItsTopOnTheScreen)
{
    MenuFixture vice;
    ASSERT_TRUE(vice.ok());
    ASSERT_TRUE(vice.radek("9", "Skryty"));
    ASSERT_TRUE(vice.radek("900", "Mnoho"));
    // Thirty items form two columns: 28 items in the first and 2 in the second.
    ASSERT_TRUE(vice.radky("90", 30, "Polozka", "", 2));
    kit::beh::kniha(vice.takeDb());

    frmMenu *m = Otevri("9");
    ASSERT_EQ(m->lblOdkaz->uBound(), 30);
    const Label *prvni = m->lblOdkaz->item(1);
    const Label *dalsi = m->lblOdkaz->item(29);
    EXPECT_EQ(dalsi->top(), prvni->top());
    // The second column starts 240 to the right of the first, level with item 1.
    EXPECT_EQ(dalsi->left(), prvni->left() + prvni->width() + 240);
    EXPECT_EQ(m->lblOdkaz->item(30)->left(), dalsi->left());
    EXPECT_EQ(m->width(), dalsi->left() + dalsi->width() + 240);
    const double p = m->lblOdkaz->item(2)->top() - prvni->top();
    // The height counts 28 rows: 525 + 28 × 300 + 240 = 9165, which is more than 9000, so the top
    // is moved to 0.
    EXPECT_EQ(m->height(), prvni->top() + 28 * p + 240);
    // Taller than the screen: its top stays on it, so the title and every item show.
    EXPECT_EQ(m->top(), 0);
}

TEST_F(MenuOkno, ActionItemGoesToTheDispatcherWithTheMenusNumber)
{
    // The recipes the item lists, for the list screen to show.
    ASSERT_TRUE(basVesk::Databaze->execute(
        QStringLiteral("INSERT INTO Recepty (ID, Nazev, DlouhyNazev, Porce) "
                       "VALUES (12, 'Kapr', 'Kapr', 4), (5, 'Pstruh', 'Pstruh', 4)"),
        {}));
    frmMenu *m = Otevri("5");
    m->lblOdkaz_Click(1);
    QPointer<frmMenu> podmenu = m->Podmenu();
    ASSERT_TRUE(podmenu);
    QTest::mouseClick(podmenu->lblOdkaz->item(1)->widget(), Qt::LeftButton);
    // The dispatcher receives code 12,5, and the list screen it opens is recorded with the recipes
    // listed.
    EXPECT_EQ(obrazovky.obrazovky(), QStringList { "Seznam(12,5,|recepty)" });
    EXPECT_FALSE(m->isVisible()) << "the dispatcher hides every menu";
    EXPECT_FALSE(podmenu && podmenu->isVisible());

    obrazovky.vymaz();
    // A separate instance with no opener, so the default menu is left alone.
    frmMenu *velke = newInstance<frmMenu>();
    velke->Zobraz(nullptr, "40000", 1000, 600, 1500);
    ASSERT_TRUE(velke->isVisible());
    velke->lblOdkaz_Click(1);
    EXPECT_TRUE(obrazovky.obrazovky().isEmpty()) << "a menu number beyond 16 bits runs nothing";
    velke->unload();
}

TEST_F(MenuOkno, EscOnAHotSpotMenuClosesItThroughTheMainScreen)
{
    // The plain frmHlavni is replaced by the real main screen, which is then alone on the window
    // stack.
    hlavni->unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmHlavni *h = defaultInstance<frmHlavni>();
    hlavni = new Form(QStringLiteral("nic"));
    basVesk::ZasobnikOken().Clear();
    basVesk::ZasobnikOken().Add(h);
    h->show();
    // Its hot spot 5 opens menu "5".
    h->imgClick_Click(5);
    frmMenu *m = defaultInstance<frmMenu>();
    ASSERT_TRUE(m->isVisible());

    hookwt_twin::Recording rec;
    Klavesa(m, Qt::Key_Escape);
    // Esc on a menu opened from a hot spot unloads the default menu, and the main screen's caption
    // is announced.
    EXPECT_FALSE(hasDefaultInstance<frmMenu>());
    EXPECT_FALSE(h->MaOtevreneMenu());
    EXPECT_EQ(rec.texts(), QStringList { "Zpet " + h->caption() });
}

TEST_F(MenuOkno, EnterInTheSearchMenuOpensTheResultMenuLeftOfIt)
{
    // The search menu opens at x 6000, and its results must open to its left.
    frmMenu *m = Otevri("12", 6000);
    m->Text1->setText(QStringLiteral("kmín"));
    Klavesa(m, Qt::Key_Return);
    ASSERT_TRUE(m->MaPodmenu());
    frmMenu *vysledky = m->Podmenu();
    ASSERT_TRUE(vysledky && vysledky->isVisible());
    EXPECT_EQ(vysledky->Id(), "0");
    EXPECT_EQ(vysledky->left(), m->left() - vysledky->width());
    EXPECT_EQ(vysledky->top(), m->top() + m->Text1->top());
    ASSERT_EQ(vysledky->lblOdkaz->uBound(), 1);
    // No recipe matches, so the single result item is disabled and exactly one beep sounds.
    EXPECT_FALSE(vysledky->lblOdkaz->item(1)->isEnabled());
    EXPECT_EQ(plocha.pipnuti, 1);

    // Its one item, the grey message, cannot be selected from the keyboard either.
    {
        hookwt_twin::Recording rec;
        Klavesa(vysledky, Qt::Key_Down);
        EXPECT_TRUE(rec.texts().isEmpty());
        // -5 is what Vybrano gives when nothing is selected.
        EXPECT_EQ(vysledky->Vybrano(), -5);
    }

    // Back in the search menu the last search is selected, ready to be typed over.
    Klavesa(vysledky, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m->Text1->hasFocus());
    EXPECT_EQ(m->Text1->selStart(), 0);
    // A selection length of 4 is the length of kmín, so the whole last search is selected.
    EXPECT_EQ(m->Text1->selLength(), 4);
}

// The sample book: every hot spot but 7 has a menu with a title and items.
TEST_F(MenuOkno, HeightsAreWholeDesignedRowsOfThreeHundredTwips)
{
    // Top-level menu 9: the title row 900 and n items 9001...; a 270-twip
    // title puts item 1 at 120 + 270 + 135 = 525.
    struct Pripad {
        const char *name;
        int polozek;
        int vyska, horni;
    };
    // A heading alone gives 1020, and each item adds 300. With 28 items the height reaches 9165,
    // which passes 9000, so the top drops to 0. Item 29 starts a second column, so the height
    // stays at 28 rows.
    const Pripad pripady[] = {
        { "HeadingOnly", 0, 1020, 1500 },
        { "OneItem", 1, 525 + 300 + 240, 1500 },
        { "FullColumn", 28, 525 + 28 * 300 + 240, 0 },
        { "SecondColumn", 29, 525 + 28 * 300 + 240, 0 },
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.name);
        MenuFixture vice;
        ASSERT_TRUE(vice.ok());
        ASSERT_TRUE(vice.radek("9", "Skryty"));
        ASSERT_TRUE(vice.radek("900", "Mnoho"));
        ASSERT_TRUE(vice.radky("90", p.polozek, "Polozka", "1,", 2));
        kit::beh::kniha(vice.takeDb());

        frmMenu *m = Otevri("9");
        ASSERT_TRUE(m->isVisible());
        EXPECT_EQ(m->lblOdkaz->item(0)->height(), 240);
        EXPECT_EQ(m->height(), p.vyska);
        EXPECT_EQ(m->top(), p.horni);
        if (p.polozek > 0) {
            EXPECT_EQ(m->lblOdkaz->item(1)->top(), 525);
            // The last item of a full column sits at 525 + 27 × 300 = 8625.
            EXPECT_EQ(
                m->lblOdkaz->item(std::min(p.polozek, 28))->top(), 525 + (std::min(p.polozek, 28) - 1) * 300);
        }
        m->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(MenuOkno, PlacedMenusAreMovedBackOntoTheScreen)
{
    // A submenu of 28 items (8840 twips high) beside openers at every edge.
    MenuFixture vice;
    ASSERT_TRUE(vice.ok());
    ASSERT_TRUE(vice.radek("60", "Nadpis"));
    ASSERT_TRUE(vice.radky("6", 1, "Dlouha", ""));
    ASSERT_TRUE(vice.radky("610", 28, "Polozka", "1,", 2));
    kit::beh::kniha(vice.takeDb());

    struct Pripad {
        const char *name;
        float x, y;
        int32_t posun;
        bool doleva;
        double left, top; // < 0: the edge the menu must end at (right, bottom)
    };
    // Each case pushes the 8840-high submenu past one edge. y -700 must end at top 0, and x 12500
    // opening left must end with its right edge at 12000. y 8000 must end with its bottom at 9000,
    // which means top 160. LeftEdge expects left 0.
    const Pripad pripady[] = {
        { "LeftEdge", 300, 100, 11500, false, 0, 100 },
        { "TopEdge", 1000, -700, 500, false, 1500, 0 },
        { "RightEdge", 12500, 100, 500, true, -1, 100 },
        { "BottomEdge", 1000, 8000, 500, false, 1500, -1 },
    };
    frmMenu *m = Otevri("6");
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.name);
        // A new instance for each case, unloaded and deleted at the end of it.
        QPointer<frmMenu> sub = newInstance<frmMenu>();
        sub->Zobraz(m, QStringLiteral("61"), p.x, p.posun, p.y, p.doleva);
        ASSERT_TRUE(sub->isVisible());
        EXPECT_EQ(sub->height(), 200 + 28 * 300 + 240);
        EXPECT_GE(sub->left(), 0);
        EXPECT_GE(sub->top(), 0);
        EXPECT_LE(sub->left() + sub->width(), 12000);
        EXPECT_LE(sub->top() + sub->height(), 9000);
        // A negative expected value means the right or bottom edge is compared against 12000 or
        // 9000 instead.
        EXPECT_EQ(p.left < 0 ? sub->left() + sub->width() : sub->left(), p.left < 0 ? 12000 : p.left);
        EXPECT_EQ(p.top < 0 ? sub->top() + sub->height() : sub->top(), p.top < 0 ? 9000 : p.top);
        sub->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(MenuOkno, ArrowKeysStepOverHiddenAndDisabledItems)
{
    // Menu 12: item 1 (enabled) lies hidden under the search box, item 2 is
    // disabled, item 3 runs an action, item 4 (the last) is disabled again.
    MenuFixture vice;
    ASSERT_TRUE(vice.ok());
    ASSERT_TRUE(vice.radek("120", "Hledání"));
    ASSERT_TRUE(vice.radek("121", "Pod polem", "1,"));
    ASSERT_TRUE(vice.radek("122", "Šedá", "F"));
    ASSERT_TRUE(vice.radek("123", "Akce", "3,"));
    ASSERT_TRUE(vice.radek("124", "Zpráva", "F"));
    kit::beh::kniha(vice.takeDb());

    struct Pripad {
        const char *name;
        const char *klavesy; // v Down, ^ Up
        int vybrano;
    };
    // Only item 3 can be selected, so Down and Up both settle on it and stay there.
    const Pripad pripady[] = {
        { "DownFromNothingPassesTheHiddenAndTheDisabledItem", "v", 3 },
        { "DownAgainFindsNothingSelectableAndStays", "vv", 3 },
        { "UpFindsOnlyTheHiddenItemAndStays", "v^", 3 },
        { "UpFromNothingFindsTheOnlySelectableItem", "^", 3 },
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.name);
        frmMenu *m = Otevri("12");
        ASSERT_TRUE(m->Text1->isVisible());
        ASSERT_FALSE(m->lblOdkaz->item(1)->isVisible());
        hookwt_twin::Recording rec;
        for (const char *k = p.klavesy; *k; ++k)
            Klavesa(m, *k == 'v' ? Qt::Key_Down : Qt::Key_Up);
        EXPECT_EQ(m->Vybrano(), p.vybrano);
        ASSERT_FALSE(rec.texts().isEmpty());
        EXPECT_EQ(rec.texts().last(), "Akce   ");
        m->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(MenuOkno, SampleBookHasAMenuForEveryHotSpotButSeven)
{
    const QString vzor = QDir(testpaths::appDir()).filePath(QStringLiteral("Vesk.drc"));
    if (!QFile::exists(vzor))
        GTEST_SKIP() << "the sample book is built with the whole program";
    // The book is opened from a temporary copy, so the built file itself is never opened.
    QTemporaryDir kopie;
    const QString soubor = kopie.filePath(QStringLiteral("Vesk.drc"));
    ASSERT_TRUE(QFile::copy(vzor, soubor));
    kit::beh::otevriKnihu(soubor);
    ASSERT_TRUE(basVesk::Databaze);

    for (int i = 1; i <= 18; ++i) {
        SCOPED_TRACE(i);
        frmMenu *m = Otevri(QString::number(i));
        // In the sample book, hot spot 7 has no menu; every other hot spot has a menu with a title
        // and at least one item.
        if (i == 7) {
            EXPECT_FALSE(m->isVisible());
        } else {
            EXPECT_TRUE(m->isVisible());
            EXPECT_FALSE(m->caption().trimmed().isEmpty());
            EXPECT_GE(m->lblOdkaz->uBound(), 1);
        }
        // Item 1 of menu 2 opens a submenu, and the screen is saved with both menus shown.
        if (i == 2) {
            m->lblOdkaz_Click(1);
            ASSERT_TRUE(m->Podmenu());
            EXPECT_TRUE(m->Podmenu()->isVisible());
            Screen::host()->grab().save(Snimek(QStringLiteral("sample_menu2.png")));
        }
        m->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}
