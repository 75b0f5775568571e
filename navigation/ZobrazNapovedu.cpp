#include "navigation/ZobrazNapovedu.h"

#include "navigation/frmSeznam.h"
#include "platform/forms/screen.h"
#include "platform/system/numbers.h"
#include "resources/resources.h"
#include "startup/basRamecky.h"

#include <QPointer>

using namespace platform::forms;

namespace basVesk {

namespace {

constexpr long BarvaPozadi = 0xFF0000;
constexpr long BarvaSeznamu = 0xA5DFFC;
constexpr int SirkaRamu = 8;
// The widest topic line the help list expects, measured in bold.
const QString MericiTitulek = QStringLiteral("Ostatní programy studia Onmera");

int Cele(double v) { return static_cast<int>(platform::system::roundHalfEven(v)); }

void Ramecek(frmSeznam *f, int x, int y, int w, int h, int sirka)
{
    int32_t X = x, Y = y, W = w, H = h;
    auto S = static_cast<uint8_t>(sirka);
    NakresliRamecek(f, X, Y, W, H, S);
}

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

    const Picture ukaz = resources::loadResPicture(QStringLiteral("Ukaz"), resources::ResIcon);
    f->imgJablko->setPicture(ukaz);
    Label *prvni = f->lblSeznam->item(1);
    if (!prvni)
        return;
    prvni->setMouseIcon(ukaz);
    prvni->setMousePointer(PointerCustom);

    prvni->setFontSize(12);
    prvni->setFontBold(true);
    prvni->setAutoSize(true);
    prvni->setCaption(MericiTitulek);
    prvni->setAutoSize(false);
    prvni->setFontBold(false);

    const Image *tisk = f->imgBtnHlavni->item(1);
    const RozvrzeniNapovedy r = SpoctiNapovedu(
        Cele(prvni->left()), Cele(prvni->top()), Cele(prvni->width()), Cele(prvni->height()), Cele(c.scaleWidth()),
        Cele(c.scaleY(f->height(), ScaleMode::Twips, ScaleMode::Pixels)), Cele(f->imgJablko->left()),
        Cele(f->picFoto->top()), tisk ? Cele(tisk->top()) : Cele(c.scaleHeight()));

    f->picFoto->setLeft(r.FotoLeft);
    f->picFoto->setWidth(r.FotoWidth);
    prvni->setWidth(r.SirkaRadky);
    for (int i = 2; i <= r.N; ++i) {
        if (Label *l = f->lblSeznam->load(i))
            l->move(r.X, (i - 1) * r.p + r.Y);
    }

    c.box(r.X0, r.Y0, r.X0 + r.W0, r.Y0 + r.H0, BarvaSeznamu, true);
    Ramecek(f, r.X0, r.Y0, r.W0, r.H0, 6);
    const int sipky[4] = {r.X0 + r.W0 - 36, r.X0 + 21, r.X0 - 1, r.X0 + r.W0 - 14};
    for (int i = 0; i < 4; ++i) {
        if (Image *s = f->imgSipky->item(i))
            s->setLeft(sipky[i]);
    }
    Label *poz = f->lblPozice;
    poz->setLeft((r.X0 - 1) + ((r.W0 + 1) - Cele(poz->width())) / 2);
    const int pl = Cele(poz->left()), pt = Cele(poz->top()), pw = Cele(poz->width()), ph = Cele(poz->height());
    c.box(pl, pt, pl + pw, pt + ph, BarvaSeznamu, true);
    Ramecek(f, pl, pt, pw, ph, 6);

    PictureBox *foto = f->picFoto;
    foto->canvas().setBackColor(BarvaSeznamu);
    foto->setHeight(r.FotoHeight);
    Ramecek(f, Cele(foto->left()), Cele(foto->top()), Cele(foto->width()), Cele(foto->height()), SirkaRamu);
    foto->setBorderStyle(1);
    FontSpec pismo;
    pismo.name = QStringLiteral("Times New Roman");
    pismo.size = 10;
    pismo.charset = 238;
    foto->canvas().setFontSpec(pismo);

    const char *ikony[6] = {nullptr, "Tisk", nullptr, "Zpet", "Konec", "ZvukOff"};
    for (int i = 1; i <= 5; ++i) {
        Image *b = f->imgBtnHlavni->item(i);
        if (!b)
            continue;
        if (ikony[i])
            b->setPicture(resources::loadResPicture(QLatin1String(ikony[i]), resources::ResIcon));
        else
            b->setEnabled(false);
    }
    for (int i = 1; i <= 5; ++i) {
        Image *b = f->imgBtnHlavni->item(i);
        if (!b || b->picture().isNull())
            continue;
        c.paintPicture(b->picture(), b->left(), b->top(), b->width(), b->height());
        b->setPicture(Picture());
    }
    for (int k = 0; k <= 2; ++k) {
        if (Image *b = f->imgBtn->item(k))
            b->hide();
        if (Image *ram = f->ImgTlacitko->item(k))
            ram->hide();
    }
    c.setAutoRedraw(false);
}

RozvrzeniNapovedy SpoctiNapovedu(int lineLeft, int lineTop, int lineWidth, int lineHeight, int oknoSirka,
                                 int oknoVyska, int jablkoLeft, int fotoTop, int tlacitkaTop)
{
    RozvrzeniNapovedy r;
    r.X = lineLeft;
    r.p = lineHeight + 4;
    r.Y = lineTop;
    r.FotoLeft = lineWidth + 2 * r.X;
    r.FotoWidth = oknoSirka - r.FotoLeft - r.X / 2;
    r.N = r.p > 0 ? oknoVyska / r.p - 3 : 0;
    r.SirkaRadky = r.FotoLeft - r.X;
    r.X0 = jablkoLeft;
    r.Y0 = fotoTop;
    r.W0 = r.FotoLeft - r.p - r.X0;
    r.H0 = r.N * r.p;
    r.FotoHeight = tlacitkaTop - fotoTop - SirkaRamu;
    return r;
}

void ZobrazNapovedu(const QString &Tema)
{
    Screen::setMousePointer(PointerHourglass);
    QPointer<frmSeznam> f = newInstance<frmSeznam>();
    PostavNapovedu(f);
    Screen::setMousePointer(PointerDefault);
    if (f) {
        QString tema = Tema;
        QString kde = QStringLiteral("Help");
        f->Zobraz(tema, kde);
    }
    Screen::setMousePointer(PointerDefault);
    if (f)
        f->unload();
}

}
