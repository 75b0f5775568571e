// The shopping-list section: the portion and units buttons with their frames,
// the ingredient list in up to two columns (or gathered as text), and the
// portion dialog for any number of persons.
#include "recipe/Suroviny.h"
#include "recipe/SurovinyData.h"
#include "recipe/frmDialog.h"
#include "recipe/frmRecept.h"

#include "platform/dao/database.h"
#include "platform/forms/color.h"
#include "platform/forms/screen.h"
#include "platform/system/numbers.h"
#include "resources/resources.h"
#include "startup/basSluzby.h"
#include "startup/basVesk.h"

using platform::forms::Image;
using platform::forms::Picture;
using platform::forms::Screen;

namespace {

// Loads a named bitmap resource. NakresliTlacitko skips drawing whenever the loaded picture comes
// back null.
Picture Bitmapa(const QString &jmeno)
{
    return resources::loadResPicture(jmeno, resources::ResBitmap);
}

// Loads a named icon resource; same null handling as Bitmapa.
Picture Ikona(const QString &jmeno)
{
    return resources::loadResPicture(jmeno, resources::ResIcon);
}

// The frame bitmap stretched 60 twips beyond the button on every side, then
// the face in its own size at the button's corner.
void NakresliTlacitko(platform::forms::Canvas &c, const Image &tl, const QString &ram, const QString &ikona)
{
    // Frame and face are checked separately, so a missing resource leaves the button with only its
    // face or only its frame.
    const Picture r = Bitmapa(ram);
    if (!r.isNull())
        c.paintPicture(r, tl.left() - 60, tl.top() - 60, tl.width() + 120, tl.height() + 120);
    const Picture i = Ikona(ikona);
    if (!i.isNull())
        c.paintPicture(i, tl.left(), tl.top());
}

}

// Redraws the whole section from scratch: background, each portion button (pressed frame for
// ZvolPorce), the units button (pressed when JednotkyKg), then the ingredients. When SberTextu is
// set, the list goes into SbranyText as text instead of being printed. koef scales the stored
// amounts.
void frmRecept::ZobrazSuroviny(float koef)
{
    using platform::system::roundToWhole;
    auto &c = picRecept->canvas();
    // The list starts 200 units below the height of portion button 2, so that button must exist.
    const int horni = roundToWhole(imgPrepocet->item(2)->height() + 200);

    c.setAutoRedraw(true);
    c.cls();
    if (!picPodklad.isNull())
        c.paintPicture(picPodklad, 0, 0);

    for (int i : imgPrepocet->indexes()) {
        Image *tl = imgPrepocet->item(i);
        const bool zvoleno = i == ZvolPorce;
        // The any-number button keeps the plain "Pribor" face and has its count printed over it.
        // For example, LibovolnePorce 3 prints "3" at 180 right and 300 down from the button's
        // corner; 0 prints nothing.
        if (zvoleno && i == 10) {
            NakresliTlacitko(c, *tl, QStringLiteral("RamDovnitr"), QStringLiteral("Pribor"));
            c.font() = platform::forms::FontSpec::of(QStringLiteral("MS Sans Serif"), 6);
            c.setForeColor(0);
            c.setCurrentX(tl->left() + 180);
            c.setCurrentY(tl->top() + 300);
            c.printLine(LibovolnePorce ? QString::number(LibovolnePorce) : QString());
        } else {
            NakresliTlacitko(c, *tl, zvoleno ? QStringLiteral("RamDovnitr") : QStringLiteral("RamVen"),
                QStringLiteral("Pribor") + QString::number(i));
        }
        tl->show();
    }
    NakresliTlacitko(c, *imgKgLzice, JednotkyKg ? QStringLiteral("RamDovnitr") : QStringLiteral("Ramven"),
        QStringLiteral("zavazi"));
    imgKgLzice->show();

    c.font() = platform::forms::FontSpec::of(QStringLiteral("Times New Roman"), 12, false, true);
    // The box's own text colour: a section text drawn before may have left a link's colour on it.
    c.setForeColor(platform::forms::kSystemWindowText);
    const int sirka = roundToWhole(c.scaleWidth());
    const int vyska = roundToWhole(c.scaleHeight());

    std::vector<suroviny::RadekSuroviny> radky;
    // In keyboard mode the section shows its buttons only, unless it is read aloud.
    if (!(basVesk::RezimS && !SberTextu) && basVesk::Databaze)
        radky = suroviny::NactiSuroviny(*basVesk::Databaze, IDReceptu, JednotkyKg);

    // Gathering for the reading window takes precedence over printing; an empty gathered list
    // still replaces SbranyText.
    if (SberTextu) {
        SbranyText = suroviny::SbranySeznam(radky, koef, PorceRecept);
    } else if (!radky.empty()) {
        const auto seznam = suroviny::RadkySeznamu(radky, koef);
        const int vyskaRadku = roundToWhole(c.textHeight(QStringLiteral("A")));
        const auto mista = suroviny::RozvrhniSloupce(seznam, vyskaRadku, horni, sirka, vyska);
        for (size_t i = 0; i < seznam.size(); ++i) {
            // Entries that RozvrhniSloupce marks as not to be drawn are skipped, while the rest
            // keep their computed places.
            if (!mista[i].kreslit)
                continue;
            c.setCurrentX(mista[i].x);
            c.setCurrentY(mista[i].y);
            c.printLine(seznam[i].text);
        }
    }
    picRecept->refresh();
}

// Gives the pressed look as soon as the button goes down: the current choice is redrawn raised and
// the pressed one sunken. Only the canvas changes here; ZvolPorce is set later, in
// imgPrepocet_Click.
void frmRecept::imgPrepocet_MouseDown(int Index, int, int, double, double)
{
    auto &c = picRecept->canvas();
    if (imgPrepocet->exists(ZvolPorce))
        NakresliTlacitko(c, *imgPrepocet->item(ZvolPorce), QStringLiteral("RamVen"),
            QStringLiteral("Pribor") + QString::number(ZvolPorce));
    if (imgPrepocet->exists(Index))
        NakresliTlacitko(c, *imgPrepocet->item(Index), QStringLiteral("RamDovnitr"),
            Index == 10 ? QStringLiteral("Pribor") : QStringLiteral("Pribor") + QString::number(Index));
    picRecept->refresh();
}

void frmRecept::imgPrepocet_MouseUp(int, int, int, double, double) { }

void frmRecept::imgPrepocet_Click(int Index)
{
    // Clicking the chosen portion again does nothing, except for button 10, which always reopens
    // the dialog, and except while text is being gathered (CtiPolozku), so the reading window
    // still gets a list.
    if (Index == ZvolPorce && Index != 10 && !SberTextu)
        return;
    if (!imgPrepocet->exists(Index))
        return;
    Screen::setMousePointer(platform::forms::PointerHourglass);

    // Fixed portions redraw at once with the coefficient from KoefPorci for Index against the
    // recipe's own portions.
    if (Index != 10) {
        ZvolPorce = static_cast<uint8_t>(Index);
        ZobrazSuroviny(suroviny::KoefPorci(Index, PorceRecept));
    } else {
        Image *tl = imgPrepocet->item(10);
        // The dialog opens just below the button, half a button right of it.
        const double left
            = picRecept->left() * platform::forms::kTwipsPerPixel + tl->left() + 1.5 * tl->width();
        const double top = picRecept->top() * platform::forms::kTwipsPerPixel + tl->top() + tl->height();
        const auto pocet = suroviny::CtiPocetOsob(frmDialog::Zadej(this, left, top));
        // Brings this screen back to the front after the dialog.
        zOrder(0);
        // Only an accepted count changes ZvolPorce and LibovolnePorce, and the list is redrawn for
        // that count.
        if (pocet) {
            ZvolPorce = 10;
            LibovolnePorce = static_cast<uint8_t>(*pocet);
            ZobrazSuroviny(suroviny::KoefPorci(*pocet, PorceRecept));
        } else if (ZvolPorce != 10) {
            auto &c = picRecept->canvas();
            NakresliTlacitko(c, *tl, QStringLiteral("RamVen"), QStringLiteral("Pribor10"));
            if (imgPrepocet->exists(ZvolPorce))
                NakresliTlacitko(c, *imgPrepocet->item(ZvolPorce), QStringLiteral("RamDovnitr"),
                    QStringLiteral("Pribor") + QString::number(ZvolPorce));
            picRecept->refresh();
        } else {
            auto &c = picRecept->canvas();
            c.font() = platform::forms::FontSpec::of(QStringLiteral("MS Sans Serif"), 7);
            c.setForeColor(0);
            c.setCurrentX(tl->left() + 200);
            c.setCurrentY(tl->top() + 300);
            c.printLine(LibovolnePorce ? QString::number(LibovolnePorce) : QString());
            picRecept->refresh();
        }
    }
    Screen::setMousePointer(platform::forms::PointerDefault);
}

void frmRecept::imgKgLzice_Click()
{
    // Switches units and redraws with the portions already chosen, then announces the new units.
    JednotkyKg = !JednotkyKg;
    ZobrazSuroviny(suroviny::KoefPorci(ZvolenePorce(), PorceRecept));
    basVesk::ZapisAkci(suroviny::TextPrepoctu(JednotkyKg));
}
