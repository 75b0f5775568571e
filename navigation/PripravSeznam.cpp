/*
 * Lays out the list screen's default instance once: background, borders, row labels, the list box
 * with its frames and arrows, the side panel frame, the panel and bottom buttons, and then shows
 * it off screen. The RozvrzeniSeznamu steps take the form as a parameter and share their
 * measurements through SeznamVypocty::Radky. MerRadky must produce that value before NactiRadky
 * and NakresliBox read it. Calls to basVesk::ZpracujUdalosti between the steps let pending events
 * run during the long layout.
 */
#include "navigation/PripravSeznam.h"

#include "navigation/Priprava.h"
#include "navigation/frmHlavni.h"
#include "navigation/frmSeznam.h"
#include "platform/forms/screen.h"
#include "platform/system/numbers.h"
#include "resources/resources.h"
#include "startup/basRamecky.h"
#include "startup/basSluzby.h"
#include "startup/frmSplash.h"

using namespace platform::forms;

namespace {

// The fill colour for both the list box and the position label's box.
constexpr long BarvaBoxu = 0xA5DFFC;

using platform::system::roundToWhole;

// Lets NakresliBox skip event processing when its caller passes false.
void Udalosti(bool ano)
{
    if (ano)
        basVesk::ZpracujUdalosti();
}

}

namespace RozvrzeniSeznamu {

void IkonyRadek(frmSeznam *f)
{
    const Picture ukaz = resources::loadResPicture(QStringLiteral("Ukaz"), resources::ResIcon);
    f->imgJablko->setPicture(ukaz);
    if (Label *prvni = f->lblSeznam->item(1)) {
        prvni->setMouseIcon(ukaz);
        prvni->setMousePointer(PointerCustom);
    }
}

SeznamVypocty::Radky MerRadky(const frmSeznam *f)
{
    const Label *prvni = f->lblSeznam->item(1);
    if (!prvni)
        return {};
    // The window's height divided by kTwipsPerPixel and rounded is passed as the window height.
    const int vyska = roundToWhole(f->height() / kTwipsPerPixel);
    return SeznamVypocty::RadkyZPrvni(
        roundToWhole(prvni->left()), roundToWhole(prvni->top()), roundToWhole(prvni->height()), vyska);
}

void NactiRadky(frmSeznam *f, const SeznamVypocty::Radky &r)
{
    for (int i = 2; i <= r.N; ++i)
        if (Label *l = f->lblSeznam->load(i))
            l->move(r.X, (i - 1) * r.p + r.Y);
}

void NakresliBox(frmSeznam *f, const SeznamVypocty::Radky &r, bool udalosti)
{
    Canvas &c = f->canvas();
    SeznamVypocty::Box b = SeznamVypocty::BoxSeznamu(roundToWhole(f->imgJablko->left()),
        roundToWhole(f->picFoto->left()), roundToWhole(f->picFoto->top()), r);
    c.box(b.X0, b.Y0, b.X0 + b.W0, b.Y0 + b.H0, BarvaBoxu, true);
    // The frame hands back the rectangle it drew around (two further left,
    // three wider); the arrows and the position label are placed from the
    // box itself.
    const SeznamVypocty::Box box = b;
    uint8_t sirka = 6;
    basVesk::NakresliRamecek(f, b.X0, b.Y0, b.W0, b.H0, sirka);
    Udalosti(udalosti);

    const auto sipky = SeznamVypocty::LeveSipek(box);
    for (int i = 0; i < 4; ++i)
        if (Image *s = f->imgSipky->item(i))
            s->setLeft(sipky[size_t(i)]);

    Label *poz = f->lblPozice;
    // The label is moved first, and its rectangle is then read back, so its box and frame follow
    // the new left edge.
    poz->setLeft(SeznamVypocty::LevyPozice(box, roundToWhole(poz->width())));
    int32_t x = roundToWhole(poz->left()), y = roundToWhole(poz->top()), w = roundToWhole(poz->width()),
            h = roundToWhole(poz->height());
    c.box(x, y, x + w, y + h, BarvaBoxu, true);
    sirka = 6;
    basVesk::NakresliRamecek(f, x, y, w, h, sirka);
}

void RamPanelu(frmSeznam *f)
{
    const PictureBox *p = f->picFoto;
    int32_t x = roundToWhole(p->left()), y = roundToWhole(p->top()), w = roundToWhole(p->width()),
            h = roundToWhole(p->height());
    // The panel frame uses width 8, where the list box and the position label use 6.
    uint8_t sirka = 8;
    basVesk::NakresliRamecek(f, x, y, w, h, sirka);
}

void NamalujTlacitka(frmSeznam *f)
{
    for (int i = 1; i <= 5; ++i) {
        Image *b = f->imgBtnHlavni->item(i);
        // Missing buttons, and buttons whose picture is already empty, are skipped.
        if (!b || b->picture().isNull())
            continue;
        f->canvas().paintPicture(b->picture(), b->left(), b->top(), b->width(), b->height());
        b->setPicture(Picture());
    }
}

}

void PripravSeznam(const Picture &pozadi)
{
    using namespace RozvrzeniSeznamu;
    frmSeznam *f = defaultInstance<frmSeznam>();
    basVesk::ZpracujUdalosti();

    f->canvas().setPicture(pozadi);
    basVesk::ZpracujUdalosti();
    // The borders are drawn after the background is set, so the background does not cover them.
    basVesk::NakresliOkraje(f);

    IkonyRadek(f);
    basVesk::ZpracujUdalosti();

    // Measured once here and shared by NactiRadky and NakresliBox, so the lines and the box agree.
    const SeznamVypocty::Radky r = MerRadky(f);
    NactiRadky(f, r);
    basVesk::ZpracujUdalosti();

    NakresliBox(f, r, true);
    basVesk::ZpracujUdalosti();
    RamPanelu(f);

    // The photograph is the panel's first mode, so its button starts pressed.
    f->ImgTlacitko->item(1)->setPressed(false);
    f->ImgTlacitko->item(2)->setPressed(false);
    f->ImgTlacitko->item(0)->setPressed(true);
    basVesk::ZpracujUdalosti();

    // Slot 0 is never read; the loop uses indices 1 to 5, matching imgBtnHlavni's items.
    const char *const ikony[6] = { nullptr, "Tisk", "Help", "Zpet", "Konec", "ZvukOff" };
    for (int i = 1; i <= 5; ++i)
        f->imgBtnHlavni->item(i)->setPicture(
            resources::loadResPicture(QLatin1String(ikony[i]), resources::ResIcon));
    basVesk::ZpracujUdalosti();
    // Runs only after the icons are loaded above; before that every button would be skipped.
    NamalujTlacitka(f);

    f->canvas().setAutoRedraw(false);
    // Moving by the negative screen size shows the form out of view. Its owner is the main screen
    // when that is loaded, and none otherwise.
    f->move(-Screen::width(), -Screen::height());
    f->show(false, hasDefaultInstance<frmHlavni>() ? defaultInstance<frmHlavni>() : nullptr);

    // The loading screen is raised and given focus again, so it stays in front of the newly shown
    // list.
    if (hasDefaultInstance<frmSplash>()) {
        frmSplash *splash = defaultInstance<frmSplash>();
        splash->zOrder(0);
        splash->setFocus();
    }
}
