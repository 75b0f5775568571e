/*
 * Builds and runs the video player window. The constructor lays out a picture box for the video, a
 * status label, and six framed transport buttons, each a frame in ImgTlacitko with its icon from
 * imgBtn as the face, then wires their events. Zobraz settles the sound state, names the file,
 * pushes the form on the window stack, arms tmrStart and shows the form modally over the window
 * beneath it; the timer's single tick then opens and plays the file. Clicks, Escape and the
 * end-of-play notification drive the player until Skryj stops and closes the media, restores the
 * music when Nastaveni[2] is set, removes the stack entry and unloads the form, running only once
 * per opening because of Zavreno.
 */
#include "extras/frmVideo.h"

#include "navigation/frmHlavni.h"
#include "platform/forms/color.h"
#include "platform/forms/keys.h"
#include "platform/forms/screen.h"
#include "platform/mci/control.h"
#include "platform/system/desktop.h"
#include "platform/system/numbers.h"
#include "resources/resources.h"
#include "startup/basStart.h"
#include "startup/basVesk.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

using namespace platform::forms;
using platform::mci::MultimediaControl;

namespace {

// Button indices shared by both control arrays, ramLeft, kPopisky and the switches in ikona and
// ImgTlacitko_Click.
constexpr int kZvuk = 0, kPrehrat = 1, kKonec = 2, kPauza = 3, kNaZacatek = 4, kNaKonec = 5;
// Values compared with modeValue() in the pause case; any other mode only repaints the pause and
// play buttons.
constexpr int kHraje = 526, kPozastaveno = 529;

// The main screen's background music; none while the main screen is not loaded.
MultimediaControl *hudba()
{
    return hasDefaultInstance<frmHlavni>() ? defaultInstance<frmHlavni>()->MMControl1 : nullptr;
}

void ztlumHudbu()
{
    if (MultimediaControl *h = hudba()) {
        h->setSilent(true);
        h->setNotify(false);
        h->setCommand(QStringLiteral("stop"));
    }
}

// The transport icons kept with the window: 32 x 32, dark brown shapes on a
// transparent ground.
QImage ikona(int i)
{
    // Every shape spans y 7 to 25 in the 32 x 32 box; the play triangle, for example, runs from x
    // 9 to its point at (25, 16).
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 24, 12), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(96, 56, 24));
    // Draws a triangle x to x + sirka wide, pointing right when vpravo, otherwise left, tip at y
    // 16.
    const auto trojuhelnik = [&](double x, double sirka, bool vpravo) {
        QPainterPath t;
        if (vpravo) {
            t.moveTo(x, 7);
            t.lineTo(x + sirka, 16);
            t.lineTo(x, 25);
        } else {
            t.moveTo(x + sirka, 7);
            t.lineTo(x, 16);
            t.lineTo(x + sirka, 25);
        }
        t.closeSubpath();
        p.drawPath(t);
    };
    switch (i) {
    case kPrehrat:
        trojuhelnik(9, 16, true);
        break;
    case kPauza:
        p.drawRoundedRect(QRectF(8.5, 7, 5.5, 18), 1, 1);
        p.drawRoundedRect(QRectF(18, 7, 5.5, 18), 1, 1);
        break;
    case kNaZacatek:
        p.drawRect(QRectF(5.5, 7, 3.5, 18));
        trojuhelnik(9.5, 8.5, false);
        trojuhelnik(17.5, 8.5, false);
        break;
    case kNaKonec:
        trojuhelnik(5.5, 8.5, true);
        trojuhelnik(13.5, 8.5, true);
        p.drawRect(QRectF(23, 7, 3.5, 18));
        break;
    // kZvuk and kKonec fall here and give a blank image, but the constructor never asks for them;
    // their pictures come from resources in UkazZvuk and Zobraz.
    default:
        break;
    }
    return img;
}

// The sound entry is null because UkazZvuk sets that tooltip from the current setting.
const char *const kPopisky[6] = { nullptr, "Přehrát", "Konec", "Pauza", "Skok na začátek", "Skok na konec" };

}

frmVideo::frmVideo()
    : Form(QStringLiteral("frmVideo"))
{
    setCaption(QStringLiteral("Video"));
    canvas().setBackColor(rgb(255, 224, 192));
    // 6060 x 5550 twips is 404 x 370 pixels at 15 twips per pixel, which leaves room below the
    // 48-pixel frames that start at 308.
    move(0, 0, 6060, 5550);
    // The form draws and reports the pointer in pixels, so its controls are
    // placed in pixels too (twips / 15); the video area keeps twips inside.
    canvas().setScaleMode(ScaleMode::Pixels);

    Picture1 = new PictureBox(this, QStringLiteral("Picture1"));
    Picture1->move(8, 8, 386, 290);
    Picture1->canvas().setBackColor(rgb(255, 192, 128));

    Label1 = new Label(Picture1, QStringLiteral("Label1"));
    // Placed in twips inside Picture1: 4860 wide is 324 pixels, within the 386-pixel picture.
    Label1->move(360, 465, 4860, 1275);
    Label1->setTransparent(true);
    Label1->setWordWrap(true);
    Label1->setFontName(QStringLiteral("Times New Roman"));
    Label1->setFontSize(14.25);
    Label1->setFontBold(true);

    MMControlVideo = new MultimediaControl(this);
    MMControlVideo->setObjectName(QStringLiteral("MMControlVideo"));

    // Frames and icons in pixels (twips / 15): frames 48 wide at top 308, icons
    // 32 wide centred on them.
    ImgTlacitko = new ControlArray<PictureButton>(this, QStringLiteral("ImgTlacitko"));
    imgBtn = new ControlArray<Image>(this, QStringLiteral("imgBtn"));
    // The sound frame sits alone at the right, and the other five step about 64 pixels from 8;
    // each icon goes 8 in, since (48 - 32) / 2 = 8, and the play icon sits one pixel higher.
    const int ramLeft[6] = { 343, 8, 70, 134, 198, 262 };
    for (int i = 0; i < 6; ++i) {
        PictureButton *ram = ImgTlacitko->create(i);
        ram->setStretch(true);
        ram->move(ramLeft[i], 308, 48, 48);
        ram->setPictures(resources::loadResPicture(QStringLiteral("RamVen"), resources::ResBitmap),
            resources::loadResPicture(QStringLiteral("RamDovnitr"), resources::ResBitmap));
        // The sound frame shows the setting; the end frame stays down while the player closes.
        ram->setPress(i == kZvuk ? PictureButton::Press::Shows
                : i == kKonec    ? PictureButton::Press::Stays
                                 : PictureButton::Press::Sinks);
        ram->setPressed(false);
    }
    for (int i = 0; i < 6; ++i) {
        Image *ik = imgBtn->create(i);
        ik->setStretch(true);
        ik->move(ramLeft[i] + 8, i == kPrehrat ? 315 : 316, 32, 32);
        // The sound and end icons get their pictures later, from UkazZvuk and Zobraz.
        if (i != kZvuk && i != kKonec)
            ik->setPicture(Picture(ikona(i)));
        if (kPopisky[i]) {
            ik->setToolTipText(QString::fromUtf8(kPopisky[i]));
            ImgTlacitko->item(i)->setToolTipText(QString::fromUtf8(kPopisky[i]));
        }
        ImgTlacitko->item(i)->setFace(ik);
    }

    tmrStart = new Timer(this, QStringLiteral("tmrStart"));
    tmrStart->setEnabled(false);
    // show(true, ...) in Zobraz does not return until the player closes, so the open and play work
    // waits for this timer's tick inside that modal run.
    tmrStart->setInterval(10);

    connect(tmrStart, &Control::timer, this, [this] { tmrStart_Timer(); });
    // The frames take the presses and clicks of the icons on them too.
    connect(ImgTlacitko, &ControlArrayBase::click, this, [this](int i) { ImgTlacitko_Click(i); });
    connect(MMControlVideo, &MultimediaControl::done, this, [this](int code) { MMControlVideo_Done(code); });
    connect(this, &Control::keyDown, this, [this](int &k, int s) { Form_KeyDown(k, s); });
    // Form moves arrive in pixels and are converted in Form_MouseMove; the label and the video
    // area pass twips straight to Tahni.
    connect(this, &Control::mouseMove, this,
        [this](int b, int s, double x, double y) { Form_MouseMove(b, s, x, y); });
    // The status text and the video area report in twips.
    connect(Label1, &Control::mouseMove, this, [this](int b, int, double x, double y) { Tahni(b, x, y); });
    connect(Picture1, &Control::mouseMove, this, [this](int b, int, double x, double y) { Tahni(b, x, y); });
}

void frmVideo::onLoad()
{
    // Kept in the persistent picture so that the border outlives repaints.
    Canvas &c = canvas();
    // The border and the outline box are drawn once here into the persistent picture.
    c.setAutoRedraw(true);
    basVesk::NakresliOkraje(this);
    c.box(0, 0, c.scaleWidth(), c.scaleHeight());
}

void frmVideo::Zobraz(int odkaz)
{
    using namespace basVesk;
    Screen::setMousePointer(PointerHourglass);
    setKeyPreview(true);
    // When Nastaveni[3] is set, any sound still playing is stopped first.
    if (Nastaveni[3])
        ZastavZvuk();
    Stav(QStringLiteral("Chvilku prosím počkejte, otevírám soubor s videem...."), true);

    // The sound button inverts the setting back and applies it everywhere.
    basVesk::ZmenNastaveni(4, !Nastaveni[4]);
    ImgTlacitko_Click(kZvuk);

    imgBtn->item(kKonec)->setPicture(resources::loadResPicture(QStringLiteral("ZPET"), resources::ResIcon));
    // Frame 0 is left as UkazZvuk just set it.
    for (int i = 1; i <= 5; ++i)
        Ramecek(i, false);

    // Added before the owner lookup, so Count() - 1 is the entry beneath this form; the stack
    // counts from 1, as the loop in Skryj shows.
    ZasobnikOken().Add(this);
    // Set again because the tick leaves the interval at 0.
    tmrStart->setInterval(10);
    tmrStart->setEnabled(true);

    // For example, odkaz 3 opens CestaMedia + "VIDEO\3.AVI".
    MMControlVideo->setFileName(CestaMedia + QStringLiteral("VIDEO\\%1.AVI").arg(odkaz));
    MMControlVideo->setDisplayWindow(Picture1->clientWidget());

    Screen::setMousePointer(PointerDefault);
    // The player is centred on that window; when Item gives null, it is centred on the screen
    // instead.
    Form *vlastnik = ZasobnikOken().Item(ZasobnikOken().Count() - 1);
    if (vlastnik)
        move(vlastnik->left() + int(vlastnik->width() - width()) / 2,
            vlastnik->top() + int(vlastnik->height() - height()) / 2);
    else
        move(int(SirkaObrazovky - width()) / 2, int(VyskaObrazovky - height()) / 2);
    show(true, vlastnik);
}

void frmVideo::tmrStart_Timer()
{
    using namespace basVesk;
    Screen::setMousePointer(PointerHourglass);
    // Disabled at once and zeroed so the tick runs once per Zobraz.
    tmrStart->setEnabled(false);
    tmrStart->setInterval(0);

    // In RezimS the sound is forced on and the button shows it.
    if (RezimS) {
        ZmenNastaveni(4, true);
        UkazZvuk();
    }
    // The music is stopped only when the background music setting and the sound are both on.
    if (Nastaveni[2] && Nastaveni[4])
        ztlumHudbu();

    MultimediaControl *v = MMControlVideo;
    v->setNotify(false);
    v->setFrom(v->start());
    v->setNotify(false);
    v->setSilent(true);
    // If the open fails, a style 16 message box shows the error and Skryj closes the player, so
    // Zobraz returns.
    v->setCommand(QStringLiteral("open"));
    if (v->error() != 0) {
        platform::system::messageBox(v->errorMessage(), 16);
        Skryj();
        return;
    }

    Stav(QStringLiteral("Soubor otevřen, začínám přehrávat ...."), true);

    v->setSilent(!Nastaveni[4]);
    // With notification on, the end of play arrives as MMControlVideo_Done.
    v->setNotify(true);
    v->setCommand(QStringLiteral("play"));
    v->setSilent(!Nastaveni[4]);
    if (v->error() != 0) {
        platform::system::messageBox(v->errorMessage(), 16);
        Skryj();
        return;
    }

    Stav(QStringLiteral("Přehrávám"), false);
    // The play frame goes down only after play succeeds.
    Ramecek(kPrehrat, true);
    Screen::setMousePointer(PointerDefault);
}

void frmVideo::ImgTlacitko_Click(int Index)
{
    using basVesk::Nastaveni;
    MultimediaControl *v = MMControlVideo;
    switch (Index) {
    case kZvuk:
        basVesk::ZmenNastaveni(4, !Nastaveni[4]);
        // Switching the sound off does not bring the music back: closing does.
        if (Nastaveni[2] && Nastaveni[4])
            ztlumHudbu();
        // The video's silence follows the new setting at once.
        v->setSilent(!Nastaveni[4]);
        UkazZvuk();
        break;
    case kPrehrat:
        Ramecek(kPauza, false);
        // At the end of the video, prev (the to-start command here) rewinds so that play starts
        // over.
        if (v->position() == v->length())
            v->setCommand(QStringLiteral("prev"));
        Ramecek(kPrehrat, true);
        v->setCommand(QStringLiteral("play"));
        v->setSilent(!Nastaveni[4]);
        break;
    case kKonec:
        // The end frame has Press::Stays, so it shows pressed while stop runs, then it is released
        // before the player closes.
        Ramecek(kKonec, true);
        v->setCommand(QStringLiteral("stop"));
        Ramecek(kKonec, false);
        Skryj();
        break;
    case kPauza:
        // The same pause command toggles: in kPozastaveno it resumes, so play goes down; in kHraje
        // it pauses, so play goes up and pause down.
        if (v->modeValue() == kPozastaveno) {
            Ramecek(kPauza, false);
            Ramecek(kPrehrat, true);
            v->setCommand(QStringLiteral("pause"));
        } else if (v->modeValue() == kHraje) {
            Ramecek(kPrehrat, false);
            Ramecek(kPauza, true);
            v->setCommand(QStringLiteral("pause"));
        } else {
            for (int i : { kPauza, kPrehrat }) {
                ImgTlacitko->item(i)->refresh();
                imgBtn->item(i)->refresh();
            }
        }
        break;
    case kNaZacatek:
    case kNaKonec:
        // The frame flashes down for as long as the jump command runs.
        Ramecek(Index, true);
        v->setCommand(Index == kNaZacatek ? QStringLiteral("prev") : QStringLiteral("next"));
        Ramecek(Index, false);
        break;
    default:
        break;
    }
}

void frmVideo::MMControlVideo_Done(int NotifyCode)
{
    // Only code 1 is handled, and not once Skryj has run, so a closing player does not touch its
    // controls.
    if (NotifyCode != 1 || Zavreno)
        return;
    Ramecek(kPrehrat, false);
    Picture1->canvas().cls();
    Stav(QStringLiteral("Přehrávání skončeno"), true);
}

void frmVideo::Form_KeyDown(int &KeyCode, int Shift)
{
    Q_UNUSED(Shift)
    if (KeyCode == KeyEscape) {
        // Zeroing KeyCode consumes Escape before the end button path closes the player.
        KeyCode = 0;
        ImgTlacitko_Click(kKonec);
    }
}

void frmVideo::Form_MouseMove(int Button, int Shift, double X, double Y)
{
    Q_UNUSED(Shift)
    Tahni(Button, X * Screen::twipsPerPixelX(), Y * Screen::twipsPerPixelY());
}

void frmVideo::Tahni(int Button, double Xtwips, double Ytwips)
{
    // The drag start is kept in PocatekX and PocatekY between moves.
    basVesk::TahniOkno(*this, PocatekX, PocatekY, Button, Xtwips, Ytwips);
}

void frmVideo::onDeactivate()
{
    // Losing activation closes the player; the Zavreno guard in Skryj stops the repeat caused by
    // unloading.
    Skryj();
}

void frmVideo::Skryj()
{
    // Once per opening: unloading moves the activation, which lands here again.
    if (Zavreno)
        return;
    Zavreno = true;
    tmrStart->setEnabled(false);
    // Frames 0 and 1 are left as they are.
    for (int i = 2; i <= 5; ++i)
        Ramecek(i, false);
    // The music comes back whenever Nastaveni[2] is set, whatever the video's sound setting is.
    if (basVesk::Nastaveni[2]) {
        if (MultimediaControl *h = hudba()) {
            h->setSilent(false);
            h->setNotify(true);
            h->setCommand(QStringLiteral("play"));
        }
    }
    MMControlVideo->setCommand(QStringLiteral("stop"));
    MMControlVideo->setCommand(QStringLiteral("close"));
    Screen::setMousePointer(PointerDefault);

    // Its own entry, even if something came on top meanwhile.
    basVesk::Zasobnik &zasobnik = basVesk::ZasobnikOken();
    // Searches from the top and removes only the highest matching entry; nothing is removed if the
    // form is not found.
    for (int n = zasobnik.Count(); n >= 1; --n) {
        if (zasobnik.Item(n) == this) {
            zasobnik.Remove(n);
            break;
        }
    }
    unload();
}

void frmVideo::Stav(const QString &text, bool ohlasit)
{
    Label1->setCaption(text);
    // Only when ohlasit is set is the text also passed to basVesk::ZapisAkci.
    if (ohlasit)
        basVesk::ZapisAkci(text);
    // The refresh shows the text at once, even while the open or play in the timer tick is still
    // running.
    Label1->refresh();
}

void frmVideo::Ramecek(int i, bool stisknuty)
{
    PictureButton *ram = ImgTlacitko->item(i);
    ram->setPressed(stisknuty);
    // The icon lying on the frame is repainted too, so it follows the frame's state.
    ram->refresh();
    imgBtn->item(i)->refresh();
}

void frmVideo::UkazZvuk()
{
    const bool zapnuto = basVesk::Nastaveni[4];
    Image *ik = imgBtn->item(kZvuk);
    ik->setPicture(resources::loadResPicture(
        zapnuto ? QStringLiteral("ZvukOn") : QStringLiteral("ZvukOff"), resources::ResIcon));
    ik->setToolTipText(zapnuto ? QStringLiteral("Vypnout zvuk") : QStringLiteral("Zapnout zvuk"));
    // The frame stays down while the sound is on.
    Ramecek(kZvuk, zapnuto);
}
