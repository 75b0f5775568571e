// The sponsor pages: the colour-and-caption rows of page 13, its buttons and
// back image, the regions of page 9 opening further pages, and the ways a
// page closes or refuses to.
#include "extras/frmSponzor.h"
#include "extras/tests/okna.h"
#include "platform/forms/color.h"
#include "platform/forms/keys.h"
#include "platform/system/machine.h"
#include "recipe/frmIndex.h"
#include "startup/ZasobnikOken.h"
#include "startup/basVesk.h"
#include "tests/kit/cisty_beh.h"
#include "tests/kit/odpovidac.h"
#include "tests/kit/uzivatel.h"
#include "tests/testpaths.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace platform::forms;

namespace {

class SponsorPages : public kit::CistyBeh { };

// Row 503 is missing: its button repeats the colour read before it.
const char *const kHesla = R"(
INSERT INTO IndexHesla VALUES
  (500, '255220120Čerstvé ryby', 'Denně čerstvé.'), (501, '150200255Mražené ryby', 'Z mrazáku.'),
  (502, '230160110Uzené ryby', 'Z udírny.'), (504, '230190255Pomazánky', 'Na chléb.'),
  (505, '255200080Konzervy', 'V plechovce.'), (506, '120210210Plody moře', 'Mušle.'),
  (507, '240240140Koření', 'Sůl a pepř.'), (508, '210180140Dárkové koše', 'Dárky.'),
  (509, '255255255Kontakt', 'Adresa.');
)";

// Shows page typ through the default frmSponzor and calls tmrStart_Timer directly, so the page
// leaves its loading state without waiting for the timer. WhileLoadingThePageIgnoresTheUser shows
// what happens before that call.
frmSponzor *Otevri(int typ)
{
    frmSponzor *f = defaultInstance<frmSponzor>();
    f->Zobraz(typ, QString());
    f->tmrStart_Timer(); // the end of the loading state
    return f;
}

// The page's coloured buttons and its click regions, found as the user finds them.
QMap<int, OptionButton *> Tlacitka(const frmSponzor *f)
{
    // The map is keyed by control index, and the tests read buttons 1 to 10 from it.
    return kit::Ovladace<OptionButton>(f, QStringLiteral("optBtn"));
}

QMap<int, Image *> Oblasti(const frmSponzor *f)
{
    // On page 13, region 1 is the back image. On page 9, regions 1 and 2 open pages 91 and 92.
    return kit::Ovladace<Image>(f, QStringLiteral("imgClick"));
}

// The default point (5,5) lies inside even the smallest control.
void Klikni(Control *c, QPoint kde = QPoint(5, 5))
{
    QTest::mouseClick(c->widget(), Qt::LeftButton, Qt::NoModifier, kde);
}

// Sends to the form's own widget. The Esc check in WhileLoadingThePageIgnoresTheUser sends to a
// focused button instead, to show that the page sees the key first.
void Klavesa(Form *f, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QTest::keyClick(f->widget(), k, m);
}

}

// Name layout: characters 1–9 are three three-character groups for red, green and blue, and the
// caption is everything from the tenth character on.
TEST(SponsorButtonRow, ColourFromThreeDigitGroupsAndCaptionFromTheTenthCharacter)
{
    struct Row {
        const char *name;
        const char *nazev;
        std::optional<long> barva;
        const char *popisek;
    };
    // Traced: "999256000" gives 255,255,0, since each group stops at 255. "abc12x00." reads "abc"
    // as 0, "12x" as 12 and "00." as 0. "2.53.5000X" splits into 2.5, 3.5 and 000, which round to
    // 2 and 4. A name with too few characters reads as black with an empty caption.
    const Row rows[] = {
        { "plain", "255220120Čerstvé ryby", rgb(255, 220, 120), "Čerstvé ryby" },
        { "blanks lead a group", "  5 10 20Malé", rgb(5, 10, 20), "Malé" },
        { "above 255 is 255", "999256000Červená", rgb(255, 255, 0), "Červená" },
        { "nothing readable is 0", "abc12x00.Text", rgb(0, 12, 0), "Text" },
        { "halves to even", "2.53.5000X", rgb(2, 4, 0), "X" },
        { "only the colour digits", "010020030", rgb(10, 20, 30), "" },
        { "empty", "", rgb(0, 0, 0), "" },
        { "a negative component fails", "-10000000Zlé", std::nullopt, "Zlé" },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        const QString nazev = QString::fromUtf8(r.nazev);
        // Only a negative group makes the colour fail. Even then the caption is still taken from
        // the tenth character.
        EXPECT_EQ(BarvaZNazvu(nazev), r.barva);
        EXPECT_EQ(PopisekZNazvu(nazev), QString::fromUtf8(r.popisek));
    }
}

TEST_F(SponsorPages, PageThirteenLaysOutTenColouredTermButtonsAndABackImage)
{
    OknaTest t(kHesla);
    ASSERT_TRUE(t.ok());
    frmSponzor *f = Otevri(13);
    struct Row {
        int left, top, width, height;
        long barva;
        const char *popisek;
    };
    // The top row is four 1800-wide buttons from left 120, in steps of 1800. In the bottom row at
    // top 8230, each button starts where the previous one ends: 120+2600=2720, +2400=5120,
    // +2400=7520, +1800=9320. The tenth is a smaller 1000×400 button at 10800,1100.
    const Row rows[] = {
        { 120, 120, 1800, 650, rgb(255, 220, 120), "Čerstvé ryby" },
        { 1920, 120, 1800, 650, rgb(150, 200, 255), "Mražené ryby" },
        { 3720, 120, 1800, 650, rgb(230, 160, 110), "Uzené ryby" },
        // Row 503 is missing: the colour before it and the caption copied from button 1.
        { 5520, 120, 1800, 650, rgb(230, 160, 110), "Čerstvé ryby" },
        { 120, 8230, 2600, 650, rgb(230, 190, 255), "Pomazánky" },
        { 2720, 8230, 2400, 650, rgb(255, 200, 80), "Konzervy" },
        { 5120, 8230, 2400, 650, rgb(120, 210, 210), "Plody moře" },
        { 7520, 8230, 1800, 650, rgb(240, 240, 140), "Koření" },
        { 9320, 8230, 1800, 650, rgb(210, 180, 140), "Dárkové koše" },
        { 10800, 1100, 1000, 400, rgb(255, 255, 255), "Kontakt" },
    };
    ASSERT_EQ(Tlacitka(f).size(), 10);
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(k);
        const Row &r = rows[k - 1];
        OptionButton *b = Tlacitka(f).value(k);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->left(), r.left);
        EXPECT_EQ(b->top(), r.top);
        EXPECT_EQ(b->width(), r.width);
        EXPECT_EQ(b->height(), r.height);
        EXPECT_EQ(b->backColor(), r.barva);
        EXPECT_EQ(b->caption(), QString::fromUtf8(r.popisek));
        // Button k stands for term 499+k, so 500 to 509. This includes button 4, whose row 503 is
        // absent.
        EXPECT_EQ(f->HesloTlacitka(k), 499 + k);
        EXPECT_TRUE(b->isVisible());
        // No button starts selected.
        EXPECT_FALSE(b->value());
    }
    Image *zpet = Oblasti(f).value(1);
    EXPECT_EQ(zpet->left(), 11300);
    EXPECT_EQ(zpet->top(), 8300);
    EXPECT_TRUE(zpet->isVisible());
    EXPECT_EQ(zpet->borderStyle(), 0);
    // Page 13 does not close on a click. Vybrany is -5 while nothing is chosen, the same value the
    // surface click restores in the next test.
    EXPECT_FALSE(f->ZaviraKlikem());
    EXPECT_EQ(f->Vybrany(), -5);
    // One deeper than after the page unloads, which later tests check as 1.
    EXPECT_EQ(t.hloubka(), 2);
}

TEST_F(SponsorPages, PageThirteenButtonOpensItsTermAndTheSurfaceOnlyDeselects)
{
    OknaTest t(kHesla);
    ASSERT_TRUE(t.ok());
    frmSponzor *f = Otevri(13);
    // Button 6 stands for term 505, "Konzervy", so the index window opens with that heading.
    Klikni(Tlacitka(f).value(6));
    EXPECT_TRUE(Tlacitka(f).value(6)->value());
    EXPECT_EQ(f->Vybrany(), 6);
    ASSERT_TRUE(hasDefaultInstance<frmIndex>());
    EXPECT_EQ(kit::Ovladac<platform::forms::Label>(defaultInstance<frmIndex>(), QStringLiteral("lblNadpis"))
                  ->caption(),
        QStringLiteral("Konzervy"));
    defaultInstance<frmIndex>()->Skryj();
    Vyprazdni();
    // Once the index is hidden and Vyprazdni has run, the page must again be top of ZasobnikOken.
    ASSERT_EQ(basVesk::ZasobnikOken().Horni(), f);

    // A click on the page's own surface clears the selection, so Vybrany goes back to -5, but the
    // page stays open and on top.
    Klikni(f, QPoint(400, 300));
    EXPECT_FALSE(Tlacitka(f).value(6)->value());
    EXPECT_EQ(f->Vybrany(), -5);
    EXPECT_EQ(basVesk::ZasobnikOken().Horni(), f);

    // The back image unloads the page and the window depth returns to 1.
    Klikni(Oblasti(f).value(1));
    EXPECT_TRUE(f->isUnloaded());
    EXPECT_EQ(t.hloubka(), 1);

    // Opened again: ten buttons anew, not twenty.
    Vyprazdni();
    // The reopened page must have ten buttons, not the first opening's ten plus ten new ones.
    frmSponzor *znovu = Otevri(13);
    EXPECT_EQ(Tlacitka(znovu).size(), 10);
}

TEST_F(SponsorPages, WhileLoadingThePageIgnoresTheUser)
{
    OknaTest t(kHesla);
    ASSERT_TRUE(t.ok());
    frmSponzor *f = defaultInstance<frmSponzor>();
    // Without tmrStart_Timer the page stays in loading: Nacita is true, the form is disabled, and
    // the click and Esc below change nothing.
    f->Zobraz(13, QString());
    EXPECT_TRUE(f->Nacita());
    EXPECT_FALSE(f->isEnabled());
    Klikni(Tlacitka(f).value(2));
    Klavesa(f, Qt::Key_Escape);
    EXPECT_FALSE(Tlacitka(f).value(2)->value());
    EXPECT_FALSE(hasDefaultInstance<frmIndex>() && defaultInstance<frmIndex>()->isVisible());
    EXPECT_EQ(basVesk::ZasobnikOken().Horni(), f);
    f->tmrStart_Timer();
    EXPECT_FALSE(f->Nacita());
    EXPECT_TRUE(f->isEnabled());
    // The page sees the key first, whichever control has the focus.
    Tlacitka(f).value(3)->setFocus();
    QTest::keyClick(Tlacitka(f).value(3)->widget(), Qt::Key_Escape);
    EXPECT_TRUE(f->isUnloaded());
}

// Each page-9 region is checked for its place, its target page and a custom pointer.
TEST_F(SponsorPages, PageNineRegionOpensAFurtherPageAndEscBringsPageNineBack)
{
    OknaTest t(kHesla);
    ASSERT_TRUE(t.ok());
    frmSponzor *f = Otevri(9);
    struct Row {
        int left, top, width, height;
        int page;
    };
    // Region 1 opens page 91 and region 2 opens page 92.
    const Row rows[] = { { 1000, 650, 6900, 2350, 91 }, { 7900, 900, 4000, 1600, 92 } };
    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        Image *o = Oblasti(f).value(i);
        ASSERT_TRUE(o);
        EXPECT_EQ(o->left(), rows[i - 1].left);
        EXPECT_EQ(o->top(), rows[i - 1].top);
        EXPECT_EQ(o->width(), rows[i - 1].width);
        EXPECT_EQ(o->height(), rows[i - 1].height);
        EXPECT_EQ(f->StrankaOblasti(i), rows[i - 1].page);
        EXPECT_TRUE(o->isVisible());
        EXPECT_EQ(o->mousePointer(), PointerCustom);
    }

    // The click puts a new frmSponzor of type 91, owned by page 9, on top of the stack, making the
    // depth 3.
    Klikni(Oblasti(f).value(1));
    auto *dalsi = qobject_cast<frmSponzor *>(basVesk::ZasobnikOken().Horni());
    ASSERT_TRUE(dalsi);
    EXPECT_NE(dalsi, f);
    EXPECT_EQ(dalsi->Typ(), 91);
    EXPECT_EQ(dalsi->owner(), f);
    EXPECT_EQ(t.hloubka(), 3);

    // The new page starts in loading too, so its timer tick must run before Esc can close it.
    dalsi->tmrStart_Timer();
    Klavesa(dalsi, Qt::Key_Escape);
    EXPECT_TRUE(dalsi->isUnloaded());
    EXPECT_EQ(basVesk::ZasobnikOken().Horni(), f);
    EXPECT_FALSE(f->isUnloaded());
    // Page 9 comes back with its two regions still in place.
    EXPECT_EQ(Oblasti(f).size(), 2);
}

TEST_F(SponsorPages, PageOneClosesOnAClickAnywhere)
{
    OknaTest t(kHesla);
    ASSERT_TRUE(t.ok());
    frmSponzor *f = Otevri(1);
    // Only this page type closes on a click anywhere; page 13 returns false here.
    EXPECT_TRUE(f->ZaviraKlikem());
    EXPECT_EQ(f->mousePointer(), PointerCustom);
    Klikni(f, QPoint(600, 450));
    EXPECT_TRUE(f->isUnloaded());
    EXPECT_EQ(t.hloubka(), 1);
}

TEST_F(SponsorPages, EscWithAnotherWindowOnTopBringsThatWindowForward)
{
    OknaTest t(kHesla);
    ASSERT_TRUE(t.ok());
    frmSponzor *f = Otevri(1);
    // A plain form owned by the page is shown and added to the window stack above it. Esc on the
    // page then brings that form forward and leaves the page loaded.
    auto *jine = new Form(QStringLiteral("frmJine"));
    jine->load();
    jine->show(false, f);
    basVesk::ZasobnikOken().Add(jine);
    f->setFocus();
    Klavesa(f, Qt::Key_Escape);
    EXPECT_FALSE(f->isUnloaded());
    EXPECT_EQ(t.hloubka(), 3);
    // Removes stack entry 3, the one Add put there, and unloads the form, so the fixture ends with
    // the stack as the test found it.
    basVesk::ZasobnikOken().Remove(3);
    jine->unload();
}

TEST_F(SponsorPages, XAndF4EndTheProgramOnlyWithAltAlone)
{
    OknaTest t(kHesla);
    ASSERT_TRUE(t.ok());
    kit::Odpovidac uzivatel;
    // Every question is answered "Ne", so the program never ends and the page stays loaded after
    // each key.
    uzivatel.odpoved = [](const kit::Zprava &) { return QStringLiteral("Ne"); }; // the program goes on
    frmSponzor *f = Otevri(1);
    // otazek is the running total of questions asked. Only Alt alone with X or F4 asks, so the
    // total goes 0, 0, 0, 1, 2; Ctrl+Alt+X adds nothing.
    const struct {
        Qt::Key klavesa;
        Qt::KeyboardModifiers s;
        int otazek;
    } rows[] = {
        { Qt::Key_X, Qt::NoModifier, 0 },
        { Qt::Key_F4, Qt::NoModifier, 0 },
        { Qt::Key_X, Qt::ControlModifier | Qt::AltModifier, 0 },
        { Qt::Key_X, Qt::AltModifier, 1 },
        { Qt::Key_F4, Qt::AltModifier, 2 },
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.klavesa);
        Klavesa(f, r.klavesa, r.s);
        EXPECT_EQ(uzivatel.zpravy.size(), r.otazek);
        EXPECT_FALSE(f->isUnloaded());
    }
}

TEST_F(SponsorPages, PicturesOfTheSampleDiscShow)
{
    OknaTest t(kHesla);
    ASSERT_TRUE(t.ok());
    // The machine setup and media are prepared before any of the three pages opens.
    platform::system::setUpMachine(testpaths::appDir(), QStringLiteral("vesk.ini"));
    kit::beh::media();
    for (int typ : { 1, 9, 13 }) {
        SCOPED_TRACE(typ);
        frmSponzor *f = Otevri(typ);
        const QImage obraz = f->widget()->grab().toImage();
        // Inside the margin the picture covers the page's own colour.
        EXPECT_NE(obraz.pixelColor(150, 100), QColor(252, 223, 165));
        // Esc and Vyprazdni between page types let the next Otevri start a fresh page.
        Klavesa(f, Qt::Key_Escape);
        Vyprazdni();
    }
}
