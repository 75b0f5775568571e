#include "navigation/ZobrazNapovedu.h"

#include "navigation/PripravSeznam.h"
#include "navigation/frmSeznam.h"
#include "platform/forms/screen.h"
#include "platform/system/numbers.h"
#include "recipe/OdkazoveStitky.h"
#include "resources/resources.h"
#include "startup/basRamecky.h"

#include <QPointer>

using namespace platform::forms;

namespace basVesk {

namespace {

constexpr long BarvaPozadi = 0xFF0000;
constexpr long BarvaPanelu = 0xA5DFFC;
constexpr int SirkaRamu = 8;
// The widest topic line the help list expects, measured in bold.
const QString MericiTitulek = QStringLiteral("Ostatní programy studia Onmera");

using platform::system::roundToWhole;

}

PanelNapovedy SpoctiPanel(
    const SeznamVypocty::Radky &r, int sirkaTitulku, int sirkaOkna, int horniPanelu, int horniTlacitek)
{
    PanelNapovedy p;
    // Worked example: r.X 20, title width 200, window 800, panel top 50 and buttons at 550 give
    // Left 240, Width 550, SirkaRadky 220 and Height 492.
    p.Left = sirkaTitulku + 2 * r.X;
    p.Width = sirkaOkna - p.Left - r.X / 2;
    p.SirkaRadky = p.Left - r.X;
    p.Height = horniTlacitek - horniPanelu - SirkaRamu;
    return p;
}

void PostavNapovedu(frmSeznam *f)
{
    if (!f)
        return;
    Canvas &c = f->canvas();
    f->setCaption(QStringLiteral("Help"));
    c.setAutoRedraw(true);
    c.setBackColor(BarvaPozadi);
    NakresliOkraje(f);
    RozvrzeniSeznamu::IkonyRadek(f);

    // A selected topic is shown in bold: line 1 is measured that way.
    if (Label *prvni = f->lblSeznam->item(1)) {
        prvni->setFontSize(12);
        prvni->setFontBold(true);
        // Auto-size stretches the label to fit the bold caption. It is then turned off so the
        // width survives dropping the bold, and that width is read below.
        prvni->setAutoSize(true);
        prvni->setCaption(MericiTitulek);
        prvni->setAutoSize(false);
        prvni->setFontBold(false);

        const SeznamVypocty::Radky r = RozvrzeniSeznamu::MerRadky(f);
        const Image *tisk = f->imgBtnHlavni->item(1);
        const PanelNapovedy p = SpoctiPanel(r, roundToWhole(prvni->width()), roundToWhole(c.scaleWidth()),
            roundToWhole(f->picFoto->top()),
            tisk ? roundToWhole(tisk->top()) : roundToWhole(c.scaleHeight()));
        f->picFoto->setLeft(p.Left);
        f->picFoto->setWidth(p.Width);
        prvni->setWidth(p.SirkaRadky);
        RozvrzeniSeznamu::NactiRadky(f, r);
        RozvrzeniSeznamu::NakresliBox(f, r, false);
        f->picFoto->setHeight(p.Height);
    }

    PictureBox *foto = f->picFoto;
    foto->canvas().setBackColor(BarvaPanelu);
    RozvrzeniSeznamu::RamPanelu(f);
    foto->setBorderStyle(1);
    FontSpec pismo;
    pismo.name = QStringLiteral("Times New Roman");
    pismo.size = 10;
    pismo.charset = 238;
    foto->canvas().setFontSpec(pismo);
    OdkazoveStitky::NaPanelu(foto);

    // The help list's own help button stays dark and dead.
    const char *const ikony[6] = { nullptr, "Tisk", nullptr, "Zpet", "Konec", "ZvukOff" };
    for (int i = 1; i <= 5; ++i) {
        Image *b = f->imgBtnHlavni->item(i);
        if (!b)
            continue;
        if (ikony[i])
            b->setPicture(resources::loadResPicture(QLatin1String(ikony[i]), resources::ResIcon));
        else
            b->setEnabled(false);
    }
    RozvrzeniSeznamu::NamalujTlacitka(f);
    for (int k = 0; k <= 2; ++k) {
        if (Image *b = f->imgBtn->item(k))
            b->hide();
        if (Image *ram = f->ImgTlacitko->item(k))
            ram->hide();
    }
    c.setAutoRedraw(false);
}

void ZobrazNapovedu(const QString &Tema)
{
    Screen::setMousePointer(PointerHourglass);
    // The QPointer becomes null if the form is destroyed while it is being built or shown, so each
    // later call on it is skipped.
    QPointer<frmSeznam> f = newInstance<frmSeznam>();
    PostavNapovedu(f);
    Screen::setMousePointer(PointerDefault);
    if (f) {
        QString tema = Tema;
        QString kde = QStringLiteral("Help");
        f->Zobraz(tema, kde);
    }
    // Zobraz returns only after the list is closed, and the pointer is reset again before the form
    // is unloaded.
    Screen::setMousePointer(PointerDefault);
    if (f)
        f->unload();
}

}
