/*
 * The photograph window in two modes. With Male it shows a single picture as a 6000 x 4500 twip
 * pop-up, dragged by a strip along its top and closed by a click or by losing focus. Otherwise it
 * fills the screen and browses a list of recipe IDs, painting each photo with its recipe name; it
 * moves on through clicks in arrow zones, arrow keys or a timer-driven slide show. Otevri sets the
 * state, NactiFoto paints the current ID, and Skryj closes everything once.
 */
#include "recipe/frmFotoBig.h"

#include "platform/dao/database.h"
#include "platform/forms/color.h"
#include "platform/forms/keys.h"
#include "platform/forms/screen.h"
#include "platform/system/desktop.h"
#include "platform/system/numbers.h"
#include "recipe/Prohlizeni.h"
#include "resources/resources.h"
#include "startup/ZasobnikOken.h"
#include "startup/basRamecky.h"
#include "startup/basSluzby.h"
#include "startup/basStart.h"
#include "startup/basVesk.h"

using namespace platform::forms;

namespace {

constexpr int kSizeAll = 5;

using platform::system::roundToWhole;

}

frmFotoBig::frmFotoBig()
    : Form(QStringLiteral("frmFotoBig"))
{
    move(0, 0, 12000, 9000);
    // The scale is pixels, so mouse coordinates arrive in pixels and the drag converts them with
    // kTwipsPerPixel.
    canvas().setScaleMode(ScaleMode::Pixels);
    canvas().setBackColor(rgb(251, 254, 207));
    canvas().font().name = QStringLiteral("Arial");
    canvas().font().bold = true;
    canvas().font().charset = 238;
    setMousePointer(PointerCustom);
    setKeyPreview(true);

    tmrPosun = new Timer(this, QStringLiteral("tmrPosun"));
    tmrPosun->setEnabled(false);
    imgPosun = new Image(this, QStringLiteral("imgPosun"));
    imgPosun->setMousePointer(kSizeAll);
    imgPosun->hide();

    connect(this, &Control::click, this, [this] { Form_Click(); });
    connect(this, &Control::keyDown, this, [this](int &k, int s) { Form_KeyDown(k, s); });
    connect(this, &Control::keyPress, this, [this](int &k) { Form_KeyPress(k); });
    connect(this, &Control::mouseMove, this,
        [this](int b, int s, double x, double y) { Form_MouseMove(b, s, x, y); });
    connect(imgPosun, &Control::mouseMove, this,
        [this](int b, int s, double x, double y) { imgPosun_MouseMove(b, s, x, y); });
    connect(tmrPosun, &Control::timer, this, [this] { tmrPosun_Timer(); });
}

frmFotoBig::~frmFotoBig() = default;

void frmFotoBig::Zobraz(
    const QString &ObrName, bool PautPosun, bool Male, const QList<int> &pSeznam, int pPozice)
{
    frmFotoBig *f = defaultInstance<frmFotoBig>();
    // An already open window is closed first, and the default instance is fetched again before
    // use.
    if (f->m_otevreno) {
        f->Skryj();
        f = defaultInstance<frmFotoBig>();
    }
    const bool lze
        = Male ? prohlizeni::JeBezpecnyNazev(ObrName) : prohlizeni::LzeProhlizet(pSeznam.size(), pPozice);
    if (!lze) {
        platform::system::beep();
        f->unload();
        return;
    }
    f->Otevri(ObrName, PautPosun, Male, pSeznam, pPozice);
}

void frmFotoBig::Otevri(
    const QString &ObrName, bool PautPosun, bool Male, const QList<int> &pSeznam, int pPozice)
{
    IntervalPosunu = 0;
    Prohlizeni = !Male;
    canvas().setAutoRedraw(true);
    PosledniPosun = 0;
    if (basVesk::Databaze)
        rsRecepty = basVesk::Databaze->openRecordset(
            QStringLiteral("Recepty"), platform::dao::RecordsetType::Table);
    m_otevreno = true;

    if (Male) {
        const Picture obrazek
            = basVesk::NactiObrazek(basVesk::CestaMedia + QStringLiteral("foto\\") + ObrName);
        move(3000, 2250, 6000, 4500);
        auto &c = canvas();
        // The drag strip covers the top tenth of the pop-up across its full width.
        imgPosun->move(0, 0, c.scaleWidth(), roundToWhole(c.scaleHeight()) / 10);
        imgPosun->show();
        // The picture is stretched to the pop-up's 6000 x 4500 twips, converted into the canvas's
        // pixel scale.
        c.paintPicture(obrazek, 0, 0, c.scaleX(6000, ScaleMode::Twips), c.scaleY(4500, ScaleMode::Twips));
        setMouseIcon(resources::loadResPicture(QStringLiteral("ZPET"), resources::ResIcon));
        basVesk::NakresliOkraje(this);
        basVesk::OtevriOkno(this, 0);
        return;
    }

    FotoIds = pSeznam;
    FotoPos = static_cast<int16_t>(pPozice);
    // The list is the one source of IDs: ObrName names the same photograph.
    FotoId = FotoIds.at(FotoPos);
    move(0, 0, 12000, 9000);
    basVesk::NakresliOkraje(this);
    show(false, basVesk::ZasobnikOken().Horni());
    basVesk::ZasobnikOken().Add(this);

    auto &c = canvas();
    c.font().name = QStringLiteral("Arial");
    c.font().charset = 238;
    c.font().size = 16;
    c.font().bold = true;
    c.font().italic = true;
    c.font().underline = false;
    c.setCurrentX(roundToWhole(c.scaleWidth()) / 3);
    c.setCurrentY(roundToWhole(c.scaleHeight()) / 2 - 10);
    c.printLine(QStringLiteral("Moment prosím, načítám foto ..."));
    refresh();

    NactiFoto();

    IntervalPosunu = prohlizeni::IntervalPosunu;
    Smer = QStringLiteral("vpravo");
    tmrPosun->setInterval(IntervalPosunu);
    if (PautPosun)
        tmrPosun->setEnabled(true);
}

void frmFotoBig::NactiFoto()
{
    auto &c = canvas();
    c.paintPicture(basVesk::NactiObrazek(basVesk::CestaMedia + prohlizeni::CestaFotky(FotoId)), 8, 8);
    QString nazev;
    // When the recordset is missing or the ID is not found, the photo still shows without a title,
    // and the beep marks this.
    if (!rsRecepty || !basVesk::NajdiZaznam(*rsRecepty, FotoId)) {
        platform::system::beep();
    } else {
        nazev = rsRecepty->fields(QStringLiteral("Nazev")).toString();
        c.font().size = 20;
        // Centred by measured width: a 300-pixel title on a 780-pixel canvas starts at x = (780 -
        // 300) / 2 = 240.
        const int x0 = roundToWhole(c.scaleWidth() - c.textWidth(nazev)) / 2;
        c.setForeColor(0);
        c.setCurrentX(x0);
        c.setCurrentY(10);
        c.print(nazev);
        // Black first, then yellow 2 pixels to the left at the same height, so the black copy
        // shows as a shadow.
        c.setForeColor(rgb(255, 255, 0));
        c.setCurrentX(x0 - 2);
        c.setCurrentY(10);
        c.print(nazev);
    }
    refresh();
    basVesk::ZapisAkci(nazev);
}

bool frmFotoBig::BeziPrezentace() const
{
    return tmrPosun->isEnabled();
}

void frmFotoBig::Form_MouseMove(int, int, double X, double Y)
{
    if (!Prohlizeni)
        return;
    const QString predtim = Smer;
    // An empty direction shows the back icon; an arrow icon is loaded only when the zone changes.
    Smer = prohlizeni::SmerZony(roundToWhole(X), roundToWhole(Y), BeziPrezentace());
    if (Smer.isEmpty()) {
        setMouseIcon(resources::loadResPicture(QStringLiteral("zpet"), resources::ResIcon));
    } else if (Smer != predtim) {
        const Picture sipka = resources::loadResPicture(QStringLiteral("sipka") + Smer, resources::ResIcon);
        if (!sipka.isNull())
            setMouseIcon(sipka);
    }
}

void frmFotoBig::Form_Click()
{
    // A click that ends a drag of the pop-up is ignored, judged by the time of the last move.
    if (prohlizeni::JeUvolneniTazeni(platform::system::clockSeconds(), PosledniPosun))
        return;
    if (!Prohlizeni) {
        Skryj();
        return;
    }
    const bool bezi = BeziPrezentace();
    // Restarting the timer puts the next automatic step a full interval away.
    if (bezi) {
        tmrPosun->setEnabled(false);
        tmrPosun->setEnabled(true);
    }
    const int krok = prohlizeni::KrokSmeru(Smer);
    if (krok == 0) {
        Skryj();
        return;
    }
    // Krok decides whether the step is possible; a refused step beeps and leaves the current
    // photo.
    const prohlizeni::Posun posun = prohlizeni::Krok(FotoPos, krok, FotoIds.size());
    if (posun.pipnout) {
        platform::system::beep();
    } else {
        FotoPos = static_cast<int16_t>(posun.pozice);
        FotoId = FotoIds.at(FotoPos);
        NactiFoto();
    }
    if (bezi) {
        tmrPosun->setEnabled(false);
        tmrPosun->setEnabled(true);
    }
}

void frmFotoBig::Form_KeyDown(int &KeyCode, int Shift)
{
    QString smer;
    switch (KeyCode) {
    case 'X':
    case KeyF4:
        // Without Alt the key is left alone, so that X still reaches the character handler.
        if (Shift == ShiftMaskAlt) {
            KeyCode = 0;
            basVesk::UkonciProgram();
        }
        return;
    case KeyDown:
        smer = QStringLiteral("dolu");
        break;
    case KeyUp:
        smer = QStringLiteral("nahoru");
        break;
    case KeyLeft:
        smer = QStringLiteral("vlevo");
        break;
    case KeyRight:
        smer = QStringLiteral("vpravo");
        break;
    default:
        return;
    }
    // Arrow keys work only while browsing without the slide show, and they act as a click in the
    // matching direction.
    if (Prohlizeni && !BeziPrezentace()) {
        Smer = smer;
        Form_Click();
    }
}

void frmFotoBig::Form_KeyPress(int &KeyAscii)
{
    const int znak = KeyAscii;
    KeyAscii = 0;
    if (znak == 17)
        return;
    if (znak == KeyEscape) {
        if (BeziPrezentace())
            tmrPosun->setEnabled(false);
        else
            Skryj();
        return;
    }
    if (!Prohlizeni) {
        platform::system::beep();
        return;
    }
    // Any other key toggles the slide show, and starting it shows the next photo at once rather
    // than after an interval.
    tmrPosun->setEnabled(!BeziPrezentace());
    if (BeziPrezentace())
        tmrPosun_Timer();
}

void frmFotoBig::tmrPosun_Timer()
{
    tmrPosun->setEnabled(false);
    // Stopped for the step; DalsiSnimek gives the following position, and the ID is taken only
    // when that position lies within the list.
    FotoPos = static_cast<int16_t>(prohlizeni::DalsiSnimek(FotoPos, FotoIds.size()));
    if (FotoPos < FotoIds.size())
        FotoId = FotoIds.at(FotoPos);
    NactiFoto();
    if (m_zavreno)
        return;
    tmrPosun->setEnabled(true);
    // A key or click that came meanwhile is handled before the next interval.
    basVesk::ZpracujUdalosti();
}

void frmFotoBig::imgPosun_MouseMove(int Button, int, double X, double Y)
{
    if (Button != 0) {
        // Zero marks that no drag is in progress: the first move with a button down records the
        // grab point in pixels.
        if (PocatekX == 0)
            PocatekX = roundToWhole(X);
        if (PocatekY == 0)
            PocatekY = roundToWhole(Y);
        // The form follows the pointer's offset from the grab point, converted from pixels to
        // twips.
        move(left() + (X - PocatekX) * kTwipsPerPixel, top() + (Y - PocatekY) * kTwipsPerPixel);
        // Stamped so that the click ending this drag is not taken as a close.
        PosledniPosun = platform::system::clockSeconds();
    } else {
        PocatekX = 0;
        PocatekY = 0;
    }
}

void frmFotoBig::onDeactivate()
{
    // The pop-up closes when another window takes the focus, while the full-screen browser stays.
    if (!Prohlizeni)
        Skryj();
}

void frmFotoBig::Skryj()
{
    // Guarded, so that a second call from a click, a key or deactivation does nothing.
    if (!m_otevreno || m_zavreno)
        return;
    m_zavreno = true;
    tmrPosun->setEnabled(false);
    if (rsRecepty)
        rsRecepty->close();
    rsRecepty.reset();
    basVesk::ZavriOkno(this);
}
