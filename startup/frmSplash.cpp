/*
 * Runs the program's loading screen. Zobraz calls a fixed series of steps: show the loading
 * picture, build the other screens through okna(), check the display size and twips per pixel,
 * open the picture database through Data1, play the intro into Picture1 and read the settings,
 * widening the bar with Pruh between steps. Each step calls zpracuj so that pending events run,
 * which is how a key or click reaches Form_KeyPress during loading. VideoSkonceno is shared by the
 * video code, the key handlers and Cekej: Skonceno sets it and wakes Cekej's sleep. KonecVideo
 * reuses the same controls and the same wait for the closing video.
 */
#include "startup/frmSplash.h"

#include "platform/dao/database.h"
#include "platform/dao/datacontrol.h"
#include "platform/dao/recordset.h"
#include "platform/forms/screen.h"
#include "platform/mci/control.h"
#include "platform/system/desktop.h"
#include "platform/system/display.h"
#include "platform/system/machine.h"
#include "platform/system/numbers.h"
#include "resources/resources.h"
#include "startup/Okna.h"
#include "startup/basNastaveni.h"
#include "startup/basSluzby.h"
#include "startup/basStart.h"
#include "startup/basVesk.h"
#include "startup/basWinVer.h"

#include <QEventLoop>
#include <QImage>
#include <QTimer>

using namespace platform::forms;
using namespace basVesk;

namespace {

// The picture database.
QString obrazky()
{
    // The path is built from CestaAplikace, so that value must be set before the first call.
    // Zobraz uses the path both for the read-ahead and for opening Data1.
    return platform::system::nativePath(CestaAplikace + QStringLiteral("ZUr.bj"));
}

// The current row's picture. The picture database is opened read-only, read whole
// into memory: of its plain bitmaps only the header is read here, the rows when a
// screen first draws them (the grid's and the recipe's after the main screen's first
// frame), also after the loading screen has closed the database. Anything else is
// read now.
Picture obrazekZaznamu(const platform::dao::DataControl &data, const QString &pole)
{
    // When the control keeps the field as a long value, the picture is read through a closure that
    // holds its own shared_ptr, so the value outlives later row moves. Otherwise the field's bytes
    // are taken whole.
    const std::shared_ptr<platform::dao::LongValue> hodnota = data.keptValue(pole);
    if (!hodnota)
        return Picture::fromData(data.bytes(pole));
    return Picture::fromReader(hodnota->size(),
        [hodnota](qint64 od, qint64 delka, char *kam) { return hodnota->read(od, delka, kam); });
}

// Colours are given in the platform's long form and passed unchanged to the setBackColor and
// setForeColor calls below.
constexpr long kCerna = 0x000000;
constexpr long kBila = 0xFFFFFF;
constexpr long kTmaveCervena = 0x0000C0;
constexpr long kBarvaPruhu = 0x0080FFFF;

// Runs pending events between loading steps, so the window repaints and a key or click can end the
// video.
void zpracuj()
{
    ZpracujUdalosti();
}

// A video that is there but will not open says why, as every other video does; a missing
// one is passed over as before.
void RekniProcNelze(const platform::mci::MultimediaControl &video)
{
    // Only this error code shows a box. The callers mark the video ended whatever the error.
    if (video.error() == platform::mci::ErrorCannotPlay)
        platform::system::messageBox(video.errorMessage(), 16);
}

// The display's size in twips, as the checks see it.
double sirkaObrazovky()
{
    // The width in twips is the pixel width times twips per pixel; for example, 1024 pixels at 15
    // twips per pixel gives 15360.
    return platform::system::displaySize().width() * double(platform::system::twipsPerPixelX());
}

double vyskaObrazovky()
{
    return platform::system::displaySize().height() * double(platform::system::twipsPerPixelY());
}

// Dividing back gives the display's pixel size, in the same "width,height" form as the stored
// setting, for example "1024,768".
QString velikostVPixelech()
{
    return QStringLiteral("%1,%2")
        .arg(qRound(sirkaObrazovky() / platform::system::twipsPerPixelX()))
        .arg(qRound(vyskaObrazovky() / platform::system::twipsPerPixelY()));
}

}

namespace basVesk {

// Example: with S "800,600" and only the width equal to SirkaObrazovky, the first operand is false
// and nothing is asked. With any other S, the same screen asks.
bool PtatSeNaRozliseni(const QString &S, double SirkaTwips, double VyskaTwips)
{
    const bool presne = SirkaTwips == SirkaObrazovky && VyskaTwips == VyskaObrazovky;
    return (S != u"800,600" || (SirkaTwips != SirkaObrazovky && VyskaTwips != VyskaObrazovky)) && !presne;
}

}

QString frmSplash::Nadpis()
{
    return QStringLiteral("Morivale Vesky - načítání");
}

// Builds every control in code. Shape1 is the bar whose width Pruh sets, Label1 shows Slovo's
// word, Picture1 is the video's display window and imgPomPic stays hidden. A click on the form,
// Image1, Label1 or Picture1 goes to Form_Click and so ends the video the way a key does.
frmSplash::frmSplash()
    : Form(QStringLiteral("frmSplash"))
{
    setCaption(Nadpis());
    canvas().setBackColor(kCerna);
    canvas().setForeColor(kTmaveCervena);
    canvas().font().name = QStringLiteral("Arial");
    canvas().font().bold = true;
    canvas().font().charset = 238;
    // The form starts at full screen. UkazNacitani shrinks it to Image1's size before showing it.
    move(0, 0, SirkaObrazovky, VyskaObrazovky);
    setKeyPreview(true);

    Image1 = new Image(this, QStringLiteral("Image1"));
    Image1->setBorderStyle(1);
    Image1->setPicture(Picture(resources::bitmap(QStringLiteral("Nacitani")).toImage()));
    Image1->move(0, 0);

    Shape1 = new Shape(this, QStringLiteral("Shape1"));
    Shape1->setBackStyle(1);
    Shape1->setBackColor(kBarvaPruhu);
    Shape1->setFillStyle(0);
    Shape1->setFillColor(kBarvaPruhu);
    Shape1->setBorderColor(kBarvaPruhu);
    // These are starting values only: NactiObrazovky moves the bar onto Image1's bottom edge, and
    // Pruh changes only its width.
    Shape1->move(0, 1440, 2055, 105);

    Label1 = new Label(this, QStringLiteral("Label1"));
    Label1->setTransparent(true);
    Label1->setForeColor(kTmaveCervena);
    Label1->setFontName(QStringLiteral("Arial"));
    Label1->setFontBold(true);
    Label1->setFontSize(14.25);
    Label1->move(4440, 8280, 3855, 375);

    Picture1 = new PictureBox(this, QStringLiteral("Picture1"));
    Picture1->move(0, 0, 5790, 4350);

    imgPomPic = new Image(this, QStringLiteral("imgPomPic"));
    imgPomPic->setStretch(true);
    imgPomPic->move(1080, 600, 720, 720);
    imgPomPic->setVisible(false);

    Data1 = new platform::dao::DataControl(this);
    Data1->setObjectName(QStringLiteral("Data1"));
    MMControl1 = new platform::mci::MultimediaControl(this);
    MMControl1->setObjectName(QStringLiteral("MMControl1"));

    // The key code is passed by reference so that Form_KeyPress can clear it to 0.
    connect(this, &Control::keyPress, this, [this](int &k) { Form_KeyPress(k); });
    connect(this, &Control::click, this, [this] { Form_Click(); });
    connect(Image1, &Control::click, this, [this] { Image1_Click(); });
    connect(Label1, &Control::click, this, [this] { Label1_Click(); });
    connect(Picture1, &Control::click, this, [this] { Picture1_Click(); });
    // OtevriVideo turns notify off for the open and the play steps turn it on, so Skonceno runs
    // when a played video reports done.
    connect(MMControl1, &platform::mci::MultimediaControl::done, this,
        [this](int code) { MMControl1_Done(code); });
}

// The width is in twips. The steps pass growing values from 100 up to 2000.
void frmSplash::Pruh(int sirka)
{
    Shape1->setWidth(sirka);
}

void frmSplash::Slovo(const QString &slovo)
{
    Label1->setCaption(slovo);
}

void frmSplash::Vycentruj(Control *c)
{
    // Integer halves are used: a 5790-wide Picture1 on a 12000-twip-wide screen lands at 6000 −
    // 2895 = 3105.
    c->move(int(SirkaObrazovky) / 2 - int(c->width()) / 2, int(VyskaObrazovky) / 2 - int(c->height()) / 2);
}

bool frmSplash::Zobraz()
{
    UkazNacitani();
    // The picture database is opened a few steps on; its file is read meanwhile
    // on a core the steps between leave free (the window's first steps wait for
    // the display, which a reading beside them would slow down).
    platform::dao::readAhead(obrazky());
    NactiObrazovky();
    // If the user declines here, the start ends before the picture database is opened or any video
    // is played.
    if (!ZkontrolujObrazovku())
        return false;
    OtevriObrazky();
    UvodniVideo();
    PripravObrazovky();
    NactiNastaveni();
    // While the intro plays, the screens left for after the main screen's first
    // frame are built behind it: a key that skips it finds them ready.
    if (!VideoSkonceno)
        DokonciPripravy();
    // This must stay last. It waits in Cekej for the intro, then closes the player and Data1.
    UkonciNacitani();
    return true;
}

void frmSplash::UkazNacitani()
{
    // Clearing ZaverecneVideo makes a key during this run restore the loading picture and bar.
    VideoSkonceno = false;
    ZaverecneVideo = false;
    Screen::setMousePointer(PointerHourglass);

    // The form shrinks to the picture first, because the centring below uses width() and height().
    move(left(), top(), Image1->width(), Image1->height());
    Image1->setVisible(true);

    Picture1->setVisible(false);
    Picture1->canvas().setBackColor(kCerna);
    Picture1->setBorderStyle(0);
    Vycentruj(Picture1);

    // Centred on the screen when first shown.
    move(int(SirkaObrazovky - width()) / 2, int(VyskaObrazovky - height()) / 2);
    // The program's window is titled by the screen it shows.
    Screen::setTitle(caption());
    show();
    // Events run once here so the window paints before the slow screen loading starts.
    zpracuj();
    Pruh(100);
}

void frmSplash::NactiObrazovky()
{
    okna().NactiSit();
    zpracuj();
    Pruh(150);

    okna().NactiRecept();
    // Image1 is hidden while the form grows back to full screen and is recentred, then shown
    // again.
    Image1->setVisible(false);
    Vycentruj(Image1);
    move(0, 0, SirkaObrazovky, VyskaObrazovky);
    zOrder(0);
    setFocus();
    Image1->setVisible(true);

    // This relies on Image1's new position, so it must follow Vycentruj. It lines the bar's bottom
    // up with the picture's bottom edge.
    Shape1->move(Image1->left(), Image1->top() + Image1->height() - Shape1->height());
    Pruh(200);
    Shape1->zOrder(0);

    // The title is drawn on the form's canvas only after the form has reached full size.
    Titulek();
    Pruh(250);
    zpracuj();

    okna().NactiHlavni();
    Pruh(300);
    zpracuj();
}

void frmSplash::OtevriObrazky()
{
    Data1->setReadOnly(true); // only read: a write-protected copy must show its pictures too
    Data1->setDatabaseName(obrazky());
    // The first refresh has only the database set. The second follows the record source, and
    // moveFirst then makes the first row of TabObr current for NavazObrazek.
    Data1->refresh();
    Pruh(350);
    Data1->setRecordSource(QStringLiteral("TabObr"));
    zpracuj();
    Data1->refresh();
    Pruh(400);
    zpracuj();
    Data1->moveFirst();
    Pruh(450);
    zpracuj();
    NavazObrazek();
    zpracuj();
}

void frmSplash::PripravObrazovky()
{
    // Each screen is prepared with a different row current: the first row for the main screen, the
    // last for the grid, and the one before last for the recipe and the list. Every move reloads
    // imgPomPic through NavazObrazek's connection.
    Slovo(QStringLiteral("hlavni"));
    zpracuj();
    Pruh(500);
    okna().PripravHlavni();
    zpracuj();

    Data1->moveLast();
    Slovo(QStringLiteral("Sit"));
    zpracuj();
    Pruh(750);
    okna().PripravSit();
    zpracuj();

    Data1->movePrevious();
    Slovo(QStringLiteral("recept"));
    zpracuj();
    Pruh(1000);
    okna().PripravRecept();

    Slovo(QStringLiteral("seznam"));
    zpracuj();
    Pruh(1250);
    okna().PripravSeznam();
}

void frmSplash::UkonciNacitani()
{
    Slovo(QStringLiteral("video"));
    zpracuj();
    Pruh(1250);
    Slovo(QStringLiteral("konec"));
    Pruh(2000);

    Screen::setMousePointer(PointerDefault);
    // Blocks until the intro ends or is skipped. If it failed or never played, VideoSkonceno is
    // already true and this returns at once.
    Cekej();
    // The intro's player is not needed any more: its pipeline goes before the music's comes.
    if (MMControl1->mode() != platform::mci::Mode::NotOpen)
        MMControl1->setCommand(QStringLiteral("close"));

    // After Data1 closes, every connection from Data1 to this form is dropped and imgPomPic is
    // emptied, so no later row change reaches it.
    Data1->close();
    disconnect(Data1, nullptr, this, nullptr);
    imgPomPic->setPicture(Picture());
}

void frmSplash::Titulek()
{
    Canvas &c = canvas();
    // The title is printed twice: first in kBila, then in kTmaveCervena 30 twips left and 10 twips
    // up (2800→2770, 500→490). The first print therefore shows offset beside the second.
    c.setAutoRedraw(true);
    c.font().size = 30;
    const QString titulek = QStringLiteral("Morivale Vesky - Halun Pirs");
    c.setForeColor(kBila);
    c.setCurrentX(2800);
    c.setCurrentY(500);
    c.print(titulek);
    c.setForeColor(kTmaveCervena);
    c.setCurrentX(2770);
    c.setCurrentY(490);
    c.print(titulek);
}

void frmSplash::NavazObrazek()
{
    const auto nacti = [this] { imgPomPic->setPicture(obrazekZaznamu(*Data1, QStringLiteral("obr"))); };
    // The connection is made first, so every later row change reloads imgPomPic. The direct call
    // covers the row that moveFirst made current before the connection existed.
    connect(Data1, &platform::dao::DataControl::currentChanged, this, nacti);
    nacti();
}

void frmSplash::UvodniVideo()
{
    if (VideoSkonceno)
        return;
    OtevriVideo(QStringLiteral("video\\UVOD.AVI"));

    // Both an open error and a skip during the open are checked here; zpracuj runs inside
    // OtevriVideo.
    if (MMControl1->error() == 0 && !VideoSkonceno) {
        MMControl1->setNotify(true);
        MMControl1->setSilent(false);
        MMControl1->setCommand(QStringLiteral("play"));
        if (MMControl1->error() == 0) {
            // The loading picture is swapped for the video window only after play succeeds.
            Image1->setVisible(false);
            Shape1->setVisible(false);
            Picture1->setVisible(true);
        } else {
            platform::system::beep();
            platform::system::messageBox(MMControl1->errorMessage(), 16);
            VideoSkonceno = true;
        }
    } else {
        // Either failure beeps and marks the video ended, so Zobraz skips DokonciPripravy and
        // Cekej returns at once.
        platform::system::beep();
        RekniProcNelze(*MMControl1);
        VideoSkonceno = true;
    }
}

void frmSplash::OtevriVideo(const QString &soubor)
{
    // The path is CestaMedia followed by the given name. Picture1's client widget becomes the
    // display window, so the video shows inside Picture1.
    MMControl1->setFileName(CestaMedia + soubor);
    MMControl1->setDisplayWindow(Picture1->clientWidget());
    MMControl1->setNotify(false);
    MMControl1->setCommand(QStringLiteral("open"));
    Pruh(400);
    zpracuj();
}

void frmSplash::Cekej()
{
    // Sleeps of 500 ms with the events running, as before; a skip or the
    // video's end wakes the sleep at once instead of at its end.
    while (!VideoSkonceno) {
        QEventLoop spanek;
        // m_spanek points at the local loop only while it runs, so Skonceno can quit it. It is
        // reset before the loop goes out of scope.
        m_spanek = &spanek;
        QTimer::singleShot(500, &spanek, &QEventLoop::quit);
        spanek.exec();
        m_spanek = nullptr;
        zpracuj();
    }
}

void frmSplash::Skonceno()
{
    VideoSkonceno = true;
    // If no sleep is running, only the flag is set, and Cekej's next loop check sees it.
    if (m_spanek)
        m_spanek->quit();
}

QString frmSplash::NactiRozliseni()
{
    // A stored value is returned as it is, without being checked against the display.
    if (const std::optional<QString> ulozene = platform::system::registryValue(QStringLiteral("Resolution")))
        return *ulozene;
    return velikostVPixelech();
}

bool frmSplash::ZkontrolujObrazovku()
{
    const QString S = NactiRozliseni();
    // The real display size in twips is measured here, and PtatSeNaRozliseni compares it with
    // SirkaObrazovky and VyskaObrazovky.
    if (PtatSeNaRozliseni(S, sirkaObrazovky(), vyskaObrazovky())) {
        const int odpoved = platform::system::messageBox(
            QStringLiteral(
                "Program je koncipován pro spouštění v rozlišení 800 x 600, Váš počítač má nastaveno "
                "rozlišení ")
                + S + QStringLiteral("\r\nChcete dočasně změnit rozlišení na 800 x 600?"),
            19);
        // Answer 6 records the resolution to restore and switches to 800 × 600. If the stored
        // setting is already "800,600", the display's own pixel size is recorded instead.
        if (odpoved == 6) {
            QString puvodni = NactiRozliseni();
            if (puvodni == u"800,600")
                puvodni = velikostVPixelech();
            basVesk::ZapisBehu().puvodniRozliseni(puvodni);
            basWinVer::ZmenRozliseni(800, 600);
        } else if (odpoved == 2) {
            return false;
        } else if (odpoved == 7) {
            if (platform::system::messageBox(
                    QStringLiteral("Pokud program spustíte pod současným rozlišením, mohou být "
                                   "obrazovky deformovány. \r\n\r\nChcete přesto pokračovat?\r\n\r\n"),
                    20)
                == 7)
                return false;
        }
    }

    // This check is independent of the size: both axes must be 15 twips per pixel, or a box asks
    // and answer 7 ends the start.
    if (platform::system::twipsPerPixelX() != 15 || platform::system::twipsPerPixelY() != 15) {
        if (platform::system::messageBox(
                QStringLiteral("Pro správnou funkci programu je třeba, aby byl spuštěn "
                               "s nastavením malá písma. Jinak některé texty "
                               "mohou přesáhnout okraje obrazovky!\r\n\r\nChcete přesto pokračovat?"
                               "\r\n\r\n(Návod změny rozlišení je popsán v souboru ReadMe.txt)"),
                20)
            == 7)
            return false;
    }
    return true;
}

void frmSplash::NactiNastaveni()
{
    const std::optional<QList<basVesk::RadekNastaveni>> radky = basVesk::CtiNastaveni();
    // If no settings are read, Nastaveni is left untouched.
    if (!radky)
        return;
    // A sixth row has no element to go to; a value that is no Boolean leaves it.
    basVesk::ZapisBehu zapis;
    // Row i goes to element i + 1, stopping when i + 1 reaches Nastaveni's size. With a size of 6,
    // for example, rows 0 to 4 fill elements 1 to 5 and element 0 is never written.
    for (qsizetype i = 0; i < radky->size() && i + 1 < qsizetype(Nastaveni.size()); ++i)
        if (const std::optional<bool> hodnota = radky->at(i).Hodnota)
            zapis.nastaveni(std::size_t(i + 1), *hodnota);
}

void frmSplash::KonecVideo()
{
    // ZaverecneVideo makes a key skip this video without bringing the loading picture and bar
    // back.
    VideoSkonceno = false;
    ZaverecneVideo = true;

    Vycentruj(Image1);
    Image1->setVisible(true);
    Shape1->setVisible(false);

    Picture1->setVisible(false);
    Picture1->canvas().setBackColor(kCerna);
    Picture1->setBorderStyle(0);
    Vycentruj(Picture1);

    // The form is shown off-screen at full size first and is moved to 0,0 only after show().
    move(-sirkaObrazovky(), -vyskaObrazovky(), SirkaObrazovky, VyskaObrazovky);
    Screen::setTitle(caption());
    show();
    move(0, 0);
    zOrder(0);
    setFocus();
    zpracuj();

    // VideoSkonceno may already be true here if a key or click arrived during the zpracuj above.
    if (!VideoSkonceno) {
        OtevriVideo(QStringLiteral("video\\zaver.AVI"));
        if (MMControl1->error() == 0 && !VideoSkonceno) {
            MMControl1->setNotify(true);
            MMControl1->setSilent(false);
            // Unlike the intro, the loading picture is hidden before play is sent.
            Image1->setVisible(false);
            Image1->refresh();
            Picture1->setVisible(true);
            MMControl1->setCommand(QStringLiteral("play"));
            if (MMControl1->error() != 0) {
                platform::system::beep();
                platform::system::messageBox(MMControl1->errorMessage(), 16);
                VideoSkonceno = true;
            }
        } else {
            RekniProcNelze(*MMControl1);
            VideoSkonceno = true;
        }
    }
    Screen::setMousePointer(PointerDefault);
    Cekej();
}

void frmSplash::Form_KeyPress(int &KeyAscii)
{
    // During the intro, the loading picture and bar come back before the player closes. During the
    // closing video they stay hidden. Once the video has ended, a key only gets consumed.
    if (!VideoSkonceno) {
        if (!ZaverecneVideo) {
            Picture1->setVisible(false);
            Image1->setVisible(true);
            Shape1->setVisible(true);
            refresh();
        }
        MMControl1->setCommand(QStringLiteral("close"));
        Skonceno();
    }
    KeyAscii = 0;
}

void frmSplash::Form_Click()
{
    // A click is handled as the space key, code 32.
    int k = 32;
    Form_KeyPress(k);
}

void frmSplash::Image1_Click()
{
    Form_Click();
}

void frmSplash::Label1_Click()
{
    Form_Click();
}

void frmSplash::Picture1_Click()
{
    Form_Click();
}

void frmSplash::MMControl1_Done(int)
{
    Skonceno();
    // After done, Picture1's picture is cleared.
    Picture1->setPicture(Picture());
}

void frmSplash::onUnload(int &)
{
    // The player is closed on every unload, whatever state the video is in.
    MMControl1->setCommand(QStringLiteral("close"));
}
