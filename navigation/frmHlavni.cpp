#include "navigation/frmHlavni.h"

#include "navigation/BodyHlavni.h"
#include "navigation/ObrazkyHlavni.h"
#include "navigation/ZobrazNapovedu.h"
#include "navigation/frmMenu.h"
#include "platform/forms/guard.h"
#include "platform/forms/keys.h"
#include "platform/forms/screen.h"
#include "platform/mci/control.h"
#include "platform/system/desktop.h"
#include "platform/system/numbers.h"
#include "resources/resources.h"
#include "startup/Okna.h"
#include "startup/ZasobnikOken.h"
#include "startup/basStart.h"
#include "startup/basVesk.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

using namespace platform::forms;
using basVesk::CestaMedia;
using basVesk::Nastaveni;

namespace {

// Runs its action once, from the event loop, after the watched widget's next
// paint, or after `nejdele` ms when no paint comes (a window kept from view).
class PoVykresleni : public QObject {
public:
    PoVykresleni(QWidget *widget, int nejdele, std::function<void()> akce)
        : QObject(widget)
        , m_akce(std::move(akce))
    {
        widget->installEventFilter(this);
        QTimer::singleShot(nejdele, this, [this] { Spust(); });
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Queued, so that the paint and the frame's flush are done first.
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, this, [this] { Spust(); });
        return false;
    }

private:
    void Spust()
    {
        if (!m_akce)
            return;
        const std::function<void()> akce = std::move(m_akce);
        m_akce = nullptr;
        deleteLater();
        akce();
    }

    std::function<void()> m_akce;
};

// The frames of hot spot i, decoded on first use: about a hundred small
// bitmaps the start does not wait for, a few milliseconds for one hot spot.
ImageList *snimkyBodu(ControlArray<ImageList> *seznamy, int i)
{
    ImageList *snimky = seznamy->item(i);
    if (snimky && snimky->count() == 0 && i >= 0 && i < BodyHlavni::PocetBodu) {
        const BodyHlavni::Pohyb p = BodyHlavni::Snimky(i);
        for (int n = 1; n <= p.snimku; ++n)
            snimky->add(Picture(ObrazkyHlavni::Snimek(i, n, p.velikost)));
    }
    return snimky;
}

}

frmHlavni::frmHlavni()
    : Form(QStringLiteral("frmHlavni"))
{
    setCaption(QStringLiteral("Morivale Vesky - halun pirs"));
    canvas().setBackColor(0x000000);
    move(0, 0, basVesk::SirkaObrazovky, basVesk::VyskaObrazovky);
    setKeyPreview(true);

    imgClick = new ControlArray<Image>(this, QStringLiteral("imgClick"));
    imgClick->create(0)->setMousePointer(PointerCustom);

    // The frames are decoded when their hot spot first needs them (snimkyBodu).
    imgLstPohyb = new ControlArray<ImageList>(this, QStringLiteral("imgLstPohyb"));
    for (int i = 0; i < BodyHlavni::PocetBodu; ++i)
        imgLstPohyb->create(i);

    TmrPohyby = new Timer(this, QStringLiteral("TmrPohyby"));
    TmrPohyby->setInterval(100);
    TmrPohyby->setEnabled(false);

    MMControl1 = new platform::mci::MultimediaControl(this);
    MMControl1->setObjectName(QStringLiteral("MMControl1"));

    connect(this, &Control::keyDown, this, [this](int &k, int shift) { Form_KeyDown(k, shift); });
    connect(this, &Control::gotFocus, this, [this] { Form_GotFocus(); });
    connect(this, &Control::click, this, [this] { Form_Click(); });
    connect(this, &Control::mouseMove, this,
        [this](int b, int s, double x, double y) { Form_MouseMove(b, s, x, y); });
    connect(imgClick, &ControlArrayBase::mouseMove, this,
        [this](int i, int b, int s, double x, double y) { imgClick_MouseMove(i, b, s, x, y); });
    connect(imgClick, &ControlArrayBase::click, this, [this](int i) { imgClick_Click(i); });
    connect(imgClick, &ControlArrayBase::mouseDown, this,
        [this](int i, int b, int s, double x, double y) { imgClick_MouseDown(i, b, s, x, y); });
    connect(TmrPohyby, &Control::timer, this, [this] { TmrPohyby_Timer(); });
    connect(MMControl1, &platform::mci::MultimediaControl::done, this,
        [this](int code) { MMControl1_Done(code); });
}

void frmHlavni::Zobraz()
{
    basVesk::ZasobnikOken().Add(this);
    AktPohyb = Zadny;
    Vybrany = Zadny;
    // The program's window is titled by the screen it shows.
    Screen::setTitle(caption());
    show();
    NaplnPozice();
    const bool hudba = Nastaveni[2];
    // The menu window is loaded, the player opened and the screens the first
    // frame does not show are built after that frame: the user sees the screen
    // first (the player alone takes a few hundred milliseconds). A click that
    // comes sooner loads the menu itself.
    QWidget *okno = widget();
    if (!okno) {
        defaultInstance<frmMenu>();
        basVesk::DokonciPripravy();
        if (hudba)
            ZacniHudbu();
        return;
    }
    QPointer<frmHlavni> hlavni(this);
    const quint64 prikazy = MMControl1->commandCount();
    const bool pripravy = !basVesk::Stav().OdlozenePripravy.empty();
    const QString jmeno = hudba ? QStringLiteral("HudbaPoSnimku")
        : pripravy              ? QStringLiteral("PripravyPoSnimku")
                                : QStringLiteral("MenuPoSnimku");
    const auto zacniHudbu = [hlavni, prikazy, hudba] {
        // Closed or hidden in the meantime, or the player already used by
        // another screen (the end of the program stops it, the video silences
        // it, the sound settings open it): that use stands, no music from here.
        if (!hudba || !hlavni || hlavni->isUnloaded() || !hlavni->isVisible()
            || QCoreApplication::closingDown() || hlavni->MMControl1->commandCount() != prikazy)
            return;
        hlavni->ZacniHudbu();
    };
    auto *cekani = new PoVykresleni(okno, 300, [hlavni, jmeno, zacniHudbu] {
        const bool bezi
            = hlavni && !hlavni->isUnloaded() && !QCoreApplication::closingDown() && hlavni->widget();
        if (bezi && !hasDefaultInstance<frmMenu>())
            defaultInstance<frmMenu>();
        if (!bezi) {
            basVesk::DokonciPripravy();
            zacniHudbu();
            return;
        }
        // One layout at a time: a key or click that comes meanwhile waits for
        // one of them at most, then is served before the next.
        basVesk::DokonciPripravyPostupne(hlavni->widget(), jmeno, zacniHudbu);
    });
    cekani->setObjectName(jmeno);
}

void frmHlavni::ZacniHudbu()
{
    MMControl1->setFileName(
        CestaMedia + (Nastaveni[5] ? QStringLiteral("zvuky\\Vina.WAV") : QStringLiteral("HUDBA.WAV")));
    MMControl1->setNotify(false);
    // Nothing is read of the opening: input need not wait for the file to load.
    MMControl1->openInBackground();
    MMControl1->setNotify(true);
    MMControl1->setCommand(QStringLiteral("play"));
}

void frmHlavni::NaplnPozice()
{
    for (int i = 0; i < BodyHlavni::PocetBodu; ++i) {
        const BodyHlavni::Pohyb p = BodyHlavni::Snimky(i);
        Pozice[size_t(i)] = { p.x, p.y };
    }
}

void frmHlavni::SkryjMenu()
{
    if (!MenuZobrazeno)
        return;
    MenuZobrazeno = false;
    TmrPohyby->setEnabled(false);
    QPointer<frmMenu> menu;
    if (hasDefaultInstance<frmMenu>()) {
        menu = defaultInstance<frmMenu>();
        menu->unload();
    }
    setMousePointer(PointerDefault);
    for (int i : imgClick->indexes())
        imgClick->item(i)->setEnabled(true);
    TmrPohyby->setEnabled(false);
    Form *horni = basVesk::ZasobnikOken().Horni();
    if (horni && horni->name() == name()) {
        zOrder(0);
        setFocus();
        // The menu's window may take the activation back as it goes; a second
        // activation once it has gone keeps the main screen in front.
        if (menu)
            connect(menu, &QObject::destroyed, this, guarded("SkryjMenu", [this](QObject *) {
                Form *horni = basVesk::ZasobnikOken().Horni();
                if (MenuZobrazeno || !horni || horni->name() != name())
                    return;
                zOrder(0);
                setFocus();
            }));
    }
}

void frmHlavni::imgClick_MouseMove(int Index, int, int, double, double)
{
    if (Index == AktPohyb)
        return;
    if (AktPohyb >= 0)
        Form_MouseMove(0, 0, 0, 0);
    AktPohyb = int16_t(Index);
    Vybrany = int16_t(Index);
    if (Nastaveni[1])
        basVesk::PrehrajZvuk(int16_t(100 + Index));
    TmrPohyby->setEnabled(true);
}

void frmHlavni::Form_MouseMove(int, int, double, double)
{
    if (MenuZobrazeno || AktPohyb < 0)
        return;
    AktPohyb = Zadny;
    TmrPohyby->setEnabled(false);
    Snimek = 0;
    canvas().cls();
    basVesk::ZastavZvuk();
}

void frmHlavni::TmrPohyby_Timer()
{
    if (AktPohyb < 0 || !imgLstPohyb->exists(AktPohyb)) {
        TmrPohyby->setEnabled(false);
        Snimek = 0;
        canvas().cls();
        return;
    }
    ImageList *snimky = snimkyBodu(imgLstPohyb, AktPohyb);
    int n = Snimek + 1;
    if (n > snimky->count())
        n = 1;
    canvas().paintPicture(snimky->picture(n), Pozice[size_t(AktPohyb)][0], Pozice[size_t(AktPohyb)][1]);
    Snimek = n;
}

void frmHlavni::imgClick_Click(int Index)
{
    if (Index < 0 || Index >= BodyHlavni::PocetBodu)
        return;
    AktPohyb = int16_t(Index);
    if (Index == 0) {
        basVesk::UkonciProgram();
        return;
    }
    if (Index == 7) {
        okna().frmNastavHudbuZobraz();
        return;
    }
    setMouseIcon(resources::loadResPicture(QStringLiteral("ZPET"), resources::ResIcon));
    setMousePointer(PointerCustom);
    MenuZobrazeno = true;
    canvas().cls();
    for (Control *c : controls())
        c->setEnabled(false);
    TmrPohyby->setEnabled(true);

    const double posun = platform::system::roundHalfEven(canvas().scaleX(
        snimkyBodu(imgLstPohyb, Index)->picture(1).width(), ScaleMode::Himetric, ScaleMode::Twips));
    const float x = float(canvas().scaleX(Pozice[size_t(Index)][0], ScaleMode::User, ScaleMode::Twips));
    const float y = float(canvas().scaleY(Pozice[size_t(Index)][1], ScaleMode::User, ScaleMode::Twips));
    frmMenu *menu = defaultInstance<frmMenu>();
    menu->Zobraz(this, QString::number(Index), x, int32_t(posun), y, false);
    // A menu without rows shows nothing; the main screen must not stay locked
    // behind it with every key going to a hidden window.
    if (!menu->isVisible()) {
        SkryjMenu();
        platform::system::beep();
    }
}

void frmHlavni::imgClick_MouseDown(int, int, int, double, double) { }

void frmHlavni::Form_Click()
{
    if (!MenuZobrazeno)
        return;
    SkryjMenu();
    zOrder(0);
    setFocus();
}

void frmHlavni::Form_GotFocus()
{
    basVesk::Zasobnik &zasobnik = basVesk::ZasobnikOken();
    if (zasobnik.Count() > 1) {
        if (Form *horni = zasobnik.Horni()) {
            horni->zOrder(0);
            horni->setFocus();
        }
    }
}

void frmHlavni::Form_KeyDown(int &KeyCode, int Shift)
{
    if (basVesk::AktivujHorniOkno(name())) {
        KeyCode = 0;
        return;
    }
    if (MenuZobrazeno) {
        if (hasDefaultInstance<frmMenu>()) {
            frmMenu *menu = defaultInstance<frmMenu>();
            menu->zOrder(0);
            menu->setFocus();
        }
        KeyCode = 0;
        return;
    }
    const BodyHlavni::Klavesa k = BodyHlavni::Rozeber(KeyCode, Shift, Vybrany);
    switch (k.akce) {
    case BodyHlavni::Akce::Nic:
        return;
    case BodyHlavni::Akce::Napoveda:
        basVesk::ZobrazNapovedu(QStringLiteral("100"));
        KeyCode = 0;
        return;
    case BodyHlavni::Akce::Konec:
        KeyCode = 0;
        basVesk::UkonciProgram();
        return;
    case BodyHlavni::Akce::Vyber: {
        KeyCode = 0;
        Image *bod = imgClick->item(k.cil);
        if (!bod)
            return;
        const ScaleSystem s = canvas().scaleSystem();
        const QPoint stred = BodyHlavni::Stred(QRectF(bod->left(), bod->top(), bod->width(), bod->height()),
            1.0 / s.unitsPerPixelX(), 1.0 / s.unitsPerPixelY());
        // The window stands at the screen's origin: its pixels are the screen's.
        Screen::setCursorPos(stred.x(), stred.y());
        basVesk::ZapisAkci(QString::number(k.cil) + bod->toolTipText());
        return;
    }
    case BodyHlavni::Akce::Enter:
        KeyCode = 0;
        imgClick_Click(Vybrany);
        return;
    case BodyHlavni::Akce::Pipnuti:
        KeyCode = 0;
        platform::system::beep();
        return;
    }
}

void frmHlavni::MMControl1_Done(int NotifyCode)
{
    if (NotifyCode != 1)
        return;
    MMControl1->setFrom(MMControl1->start());
    MMControl1->setCommand(QStringLiteral("play"));
}
